// The circle and the triangle: shapes of the same pattern as the block that
// no draw mode leads to.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "game/editor/draw_circle.h"
#include "game/editor/draw_triangle.h"
#include "game/editor/triangulator.h"
#include "game/editor/util_shape.h"

namespace {

// An object without a body is left alone, so the shapes can call this whatever parts they have.
void SetBodyType(eng::GameObject& o, bool dynamic) {
  if (auto* body = o.GetComponent<eng::Rigidbody2D>())
    body->SetBodyType(dynamic ? eng::RigidbodyType2D::Dynamic : eng::RigidbodyType2D::Static);
}

void ShowMesh(eng::GameObject& o, std::shared_ptr<eng::Mesh> mesh) {
  // The outline copies the vertices before the filter takes the mesh; after the move the pointer
  // would be null.
  if (auto* line = o.GetComponent<eng::LineRenderer>()) line->points = mesh->vertices;
  if (auto* filter = o.GetComponent<eng::MeshFilter>()) filter->mesh = std::move(mesh);
}

}  // namespace

// --- circle -----------------------------------------------------------------------

void DrawCircle::OnCreate() {
  // A body the object already has is kept. An added one is static, so the shape stays put until
  // SimulatingPhysics(true) makes it dynamic.
  if (!gameObject().GetComponent<eng::Rigidbody2D>())
    gameObject().AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Static);
}

void DrawCircle::SimulatingPhysics(bool on) {
  simulating_ = on;
  SetBodyType(gameObject(), on);
}

// The first call only stores the centre, as UpdateShape needs two points. The second stores the
// rim point and builds the circle; further calls change nothing.
void DrawCircle::AddVertex(eng::Vec2 vertex) {
  if (ShapeFinished()) return;
  _vertices.push_back(vertex);
  UpdateShape(vertex);
}

void DrawCircle::UpdateShape(eng::Vec2 vertex) {
  if (_vertices.size() < 2) return;
  _vertices.back() = vertex;
  eng::GameObject& o = gameObject();
  // The object stands on the centre, so the mesh is built about the local origin and the rim point
  // is passed as an offset.
  o.SetPosition(_vertices[0]);
  ShowMesh(o, CircleMesh({}, _vertices[1] - _vertices[0], FillColor));
  if (auto* c = o.GetComponent<eng::CircleCollider2D>()) c->SetRadius(eng::Vec2::Distance(_vertices[0], _vertices[1]));
}

std::shared_ptr<eng::Mesh> DrawCircle::CircleMesh(eng::Vec2 centre, eng::Vec2 offset, eng::Color fill) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "Circle";
  const float r = offset.Length();
  // The product is cut to a whole number: a radius of 1.5 gives 47.5, so 47 points. The 40 keeps a
  // tiny circle round, and keeps s above zero when the radius is 0. The points stop one step short
  // of the full turn, so the first is not repeated.
  const int s = int(r * 5 + 40);
  for (int i = 0; i < s; ++i) {
    float a = 2 * eng::kPi * float(i) / float(s);
    mesh->vertices.push_back(centre + eng::Vec2{r * std::cos(a), r * std::sin(a)});
  }
  mesh->triangles = Triangulator(mesh->vertices).Triangulate();
  mesh->colors.assign(mesh->vertices.size(), fill);
  mesh->RecalculateBounds();
  return mesh;
}

// --- triangle ---------------------------------------------------------------------

void DrawTriangle::OnCreate() {
  if (!gameObject().GetComponent<eng::Rigidbody2D>())
    gameObject().AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Static);
}

void DrawTriangle::SimulatingPhysics(bool on) {
  simulating_ = on;
  SetBodyType(gameObject(), on);
}

void DrawTriangle::AddVertex(eng::Vec2 vertex) {
  if (ShapeFinished()) return;
  _vertices.push_back(vertex);
  UpdateShape(vertex);
}

// Moves the newest point, which is the second until a third is added. Every call rebuilds the mesh
// and moves the object, because the centroid shifts with the point.
void DrawTriangle::UpdateShape(eng::Vec2 vertex) {
  if (_vertices.size() < 2) return;
  _vertices.back() = vertex;
  eng::Vec2 c = UtilShape::Centroid(_vertices);
  eng::GameObject& o = gameObject();
  o.SetPosition(c);
  std::vector<eng::Vec2> local;
  // Mesh, outline and collider all take these centroid-relative points, so the three coincide
  // wherever the object stands.
  for (eng::Vec2 p : _vertices) local.push_back(p - c);
  ShowMesh(o, PolygonMesh(local, FillColor));
  if (auto* poly = o.GetComponent<eng::PolygonCollider2D>()) poly->SetPoints(local);
}

std::shared_ptr<eng::Mesh> DrawTriangle::PolygonMesh(const std::vector<eng::Vec2>& points, eng::Color fill) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "Triangle";
  mesh->vertices = points;
  // The triangles are indices into the vertices, so both must come from the same list in the same
  // order.
  mesh->triangles = Triangulator(points).Triangulate();
  mesh->colors.assign(points.size(), fill);
  mesh->RecalculateBounds();
  return mesh;
}
