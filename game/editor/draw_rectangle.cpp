/*
 * Keeps a block as two opposite corners and derives its centre, mesh, outline and box size from
 * them. A drawn block gets its corners from DrawController, and SavePos records colliderSize and
 * sorts the corners once the tool is off. A restored one goes the other way in RefreshShape, from
 * colliderSize to corners. In a played level OnStart swaps the mesh for the sprite and switches
 * the editing parts off.
 */
#include "game/editor/draw_rectangle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_renderer.h"
#include "game/content/layers.h"
#include "game/editor/delete_block.h"
#include "game/editor/rotate_scale_control.h"
#include "game/editor/triangulator.h"
#include "game/editor/util_shape.h"
#include "game/state/bad_logic.h"
#include "game/state/stored_keys.h"

namespace {
eng::Vec2 Abs(eng::Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
}  // namespace

eng::Color DrawRectangle::FillColor() const {
  // Also guarantees that the fallback to index 0 below has an entry to return.
  if (CorlorShape.empty()) return eng::Color::White();
  int index = world().store().GetInt(stored_keys::GetPlatformColor, 0);
  // The key comes from the store file: an unknown colour number is colour 0.
  if (index < 0 || size_t(index) >= CorlorShape.size()) index = 0;
  return CorlorShape[size_t(index)];
}

std::shared_ptr<eng::Mesh> DrawRectangle::RectangleMesh(eng::Vec2 a, eng::Vec2 b, eng::Color fill) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "Rectangle";
  // The corners run round the edge in order, so SetMeshAndOutline can use the same list as the
  // outline.
  mesh->vertices = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
  mesh->triangles = Triangulator(mesh->vertices).Triangulate();
  mesh->colors.assign(4, fill);
  mesh->RecalculateBounds();
  return mesh;
}

void DrawRectangle::SetMeshAndOutline(eng::Vec2 a, eng::Vec2 b) {
  auto mesh = RectangleMesh(a, b, FillColor());
  if (auto* line = _lineRenderer.Get()) line->points = mesh->vertices;
  if (auto* f = _meshFilter.Get()) f->mesh = std::move(mesh);
}

void DrawRectangle::AddVertex(eng::Vec2 vertex) {
  if (ShapeFinished()) return;
  _vertices.push_back(vertex);
  // Does nothing after the first point, since UpdateShape needs two; the second point builds the
  // block.
  UpdateShape(vertex);
}

void DrawRectangle::UpdateShape(eng::Vec2 vertex) {
  if (_vertices.size() < 2) return;
  _vertices.back() = vertex;
  eng::Vec2 c = UtilShape::Centroid(_vertices);
  gameObject().SetPosition(c);
  SetMeshAndOutline(_vertices[0] - c, _vertices[1] - c);
  if (auto* box = _boxCollider2D.Get()) box->SetSize(Abs(_vertices[1] - _vertices[0]));
}

void DrawRectangle::ScaleShape(eng::Vec2 delta, eng::Vec2 direction) {
  if (_vertices.size() < 2) return;
  // Relies on OrderCorners having put the larger corner last: otherwise a positive delta would
  // shrink the block.
  _vertices.back() += delta;
  eng::Vec2 c = UtilShape::Centroid(_vertices);
  eng::GameObject& o = gameObject();
  // Half the growth keeps the far side still: with delta (1, 0) and direction (1, 1) a width of 4
  // becomes 5 and the centre moves 0.5 to the right, so the left edge stays.
  eng::Vec2 move{direction.x * delta.x * 0.5f, direction.y * delta.y * 0.5f};
  // Along the block's own rotated axes.
  o.SetPosition(o.position() + move.Rotated(o.rotation()));
  SetMeshAndOutline(_vertices[0] - c, _vertices[1] - c);
  eng::Vec2 size = Abs(_vertices[1] - _vertices[0]);
  if (auto* box = _boxCollider2D.Get()) box->SetSize(size);
  colliderSize = size;
}

void DrawRectangle::OrderCorners() {
  if (_vertices.size() < 2) return;
  eng::Vec2 a = _vertices[0], b = _vertices[1];
  _vertices[0] = {std::min(a.x, b.x), std::min(a.y, b.y)};
  _vertices[1] = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

void DrawRectangle::RefreshShape() {
  eng::Vec2 p = gameObject().position();
  AddVertex(p);
  AddVertex(p - colliderSize);
  OrderCorners();
  // Building from p and p - colliderSize moves the object half a size away: p (5, 5) and size (4,
  // 2) give centre (3, 4). The mesh is relative to the centre, so setting the position back to p
  // is enough.
  gameObject().SetPosition(p);
}

eng::Sequence DrawRectangle::SavePos() {
  co_await eng::WaitUntil([] { return BadLogic::FinishDraw; });
  if (auto* box = _boxCollider2D.Get()) {
    colliderSize = box->size();
    box->SetEnabled(true);
  }
  // Sorting has to wait until drawing is over: UpdateShape moves the last corner, and a swap in
  // mid-stroke would make it move the fixed one.
  OrderCorners();
}

void DrawRectangle::OnEnable() {
  _meshFilter = gameObject().GetComponent<eng::MeshFilter>();
  _boxCollider2D = gameObject().GetComponent<eng::BoxCollider2D>();
  _lineRenderer = gameObject().GetComponent<eng::LineRenderer>();
  StartSequence(SavePos());
}

void DrawRectangle::OnStart() {
  auto* box = _boxCollider2D.Get();
  if (box) box->SetSize(colliderSize);
  // In the editor a block is rebuilt only if its box is enabled, which SavePos does after
  // recording the size.
  if (!BadLogic::isPlayCustomize && box && box->enabled()) RefreshShape();
  eng::GameObject& o = gameObject();
  if (!BadLogic::isPlayCustomize) {
    o.layer = content::kLayerCustomize;
    // The mesh shows the block while editing; the play look stays hidden.
    if (auto* s = sprite.Get()) s->SetEnabled(false);
    return;
  }
  o.layer = 0;
  if (auto* mesh = o.GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
  if (auto* s = sprite.Get()) {
    s->SetEnabled(true);
    s->gameObject().localScale = {colliderSize.x * 100, colliderSize.y * 100};
    s->color = FillColor();
  }
  // Selecting, scaling and deleting belong to the editor, so the control and the icon go off in
  // play.
  if (auto* rsc = o.GetComponent<RotateScaleControl>()) rsc->SetEnabled(false);
  if (auto* icon = o.GetComponentInChildren<DeleteBlock>(true)) icon->gameObject().SetActive(false);
}
