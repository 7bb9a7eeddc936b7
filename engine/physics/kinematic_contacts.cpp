/*
 * Compares the fixture pairs that overlap after a step with those that overlapped before, and
 * reports the differences to the contact router. Update rebuilds scratch_ with bounding-box
 * queries around the flagged bodies, diffs it against pairs_, and replaces pairs_ before it
 * reports ends and then begins. Begin works out contact points for a new pair, with Box2D's own
 * collide functions when both fixtures are solid. ForgetFixture and ForgetBody end pairs between
 * updates, and must run while the stored fixture pointers are still valid.
 */
#include "engine/physics/kinematic_contacts.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

namespace {


// The manifold Box2D would compute for a contact between the two shapes.
bool Collide(b2Manifold& m, const b2Fixture* fa, const b2Fixture* fb) {
  const b2Shape* a = fa->GetShape();
  const b2Shape* b = fb->GetShape();
  const b2Transform& xa = fa->GetBody()->GetTransform();
  const b2Transform& xb = fb->GetBody()->GetTransform();
  using T = b2Shape::Type;
  auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
  auto polygon = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
  auto edge = [](const b2Shape* s) { return static_cast<const b2EdgeShape*>(s); };
  T ta = a->GetType(), tb = b->GetType();
  if (ta == T::e_circle && tb == T::e_circle) b2CollideCircles(&m, circle(a), xa, circle(b), xb);
  else if (ta == T::e_polygon && tb == T::e_circle) b2CollidePolygonAndCircle(&m, polygon(a), xa, circle(b), xb);
  else if (ta == T::e_polygon && tb == T::e_polygon) b2CollidePolygons(&m, polygon(a), xa, polygon(b), xb);
  else if (ta == T::e_edge && tb == T::e_circle) b2CollideEdgeAndCircle(&m, edge(a), xa, circle(b), xb);
  else if (ta == T::e_edge && tb == T::e_polygon) b2CollideEdgeAndPolygon(&m, edge(a), xa, polygon(b), xb);
  else return false;
  return true;
}

}  // namespace

void KinematicContacts::Begin(const Pair& p) {
  std::array<Vec2, 2> points{};
  Vec2 normal;
  int count = 0;
  // A pair with a sensor is reported with a count of 0 and the default normal.
  if (!p.a->IsSensor() && !p.b->IsSensor()) {
    b2Manifold m;
    // Box2D has one collide function per unordered pair of shape types.
    const b2Fixture* fa = p.a;
    const b2Fixture* fb = p.b;
    bool swapped = false;
    bool ok = Collide(m, fa, fb);
    // Collide handles a mixed pair in one order. With a circle in p.a and a polygon in p.b the
    // first call returns false and the swapped call succeeds. Two edges fail both ways, and the
    // pair is then reported without points.
    if (!ok) {
      std::swap(fa, fb);
      swapped = true;
      ok = Collide(m, fa, fb);
    }
    if (ok && m.pointCount > 0) {
      b2WorldManifold wm;
      wm.Initialize(&m, fa->GetBody()->GetTransform(), fa->GetShape()->m_radius, fb->GetBody()->GetTransform(),
                    fb->GetShape()->m_radius);
      count = m.pointCount;
      for (int i = 0; i < count; ++i) points[i] = FromB2(wm.points[i]);
      // Box2D's world normal points from the first shape to the second, so after a swap it is
      // negated to run from p.a to p.b again.
      normal = swapped ? -FromB2(wm.normal) : FromB2(wm.normal);
    }
  }
  physics_.router().OnSyntheticBegin(p.a, p.b, count, points, normal);
}

void KinematicContacts::Update() {
  scratch_.clear();
  for (Rigidbody2D* rb : physics_.rigidbodies()) {
    b2Body* body = rb->body();
    // The enabled test also protects GetAABB(0) below: a disabled body's fixtures have no
    // broad-phase proxy, and so no box to read.
    if (!rb->useFullKinematicContacts() || !body || !body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      const Collider2D* cf = ColliderOf(f);
      if (!cf) continue;
      struct Query : b2QueryCallback {
        b2Fixture* f;
        const Collider2D* cf;
        std::vector<Pair>* out;
        bool ReportFixture(b2Fixture* g) override {
          const b2Body* gb = g->GetBody();
          // Pairs with a dynamic body are Box2D's own contacts.
          if (gb == f->GetBody() || gb->GetType() == b2_dynamicBody) return true;
          const Collider2D* cg = ColliderOf(g);
          if (!cg || !Physics2D::LayersCollide(cf->gameObject().layer, cg->gameObject().layer)) return true;
          // When both bodies are flagged, the second one's query meets a pair the first has
          // already stored, and the stored order of a and b is kept.
          if (std::find(out->begin(), out->end(), Pair{g, f}) != out->end()) return true;  // both flagged
          if (std::find(out->begin(), out->end(), Pair{f, g}) != out->end()) return true;
          // The query compares bounding boxes, which can overlap while the shapes are apart, so
          // the shapes themselves decide.
          if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(), gb->GetTransform()))
            out->push_back({f, g});
          return true;
        }
      } q;
      q.f = f;
      q.cf = cf;
      q.out = &scratch_;
      physics_.b2world_->QueryAABB(&q, f->GetAABB(0));
    }
  }
  std::vector<Pair> ended;
  for (const Pair& p : pairs_)
    if (std::find(scratch_.begin(), scratch_.end(), p) == scratch_.end()) ended.push_back(p);
  std::vector<Pair> begun;
  for (const Pair& p : scratch_)
    if (std::find(pairs_.begin(), pairs_.end(), p) == pairs_.end()) begun.push_back(p);
  // With pairs_ {A, B} and scratch_ {B, C}, A ends, C begins and B stays silent. The new list is
  // stored first, and the loops below run over local copies, so they don't depend on pairs_ while
  // the router is called.
  pairs_ = scratch_;
  for (const Pair& p : ended) physics_.router().OnSyntheticEnd(p.a, p.b);
  for (const Pair& p : begun) Begin(p);
}

void KinematicContacts::ForgetFixture(b2Fixture* fixture) {
  if (pairs_.empty()) return;
  std::vector<Pair> gone;
  // The pairs leave pairs_ before the router hears of them, so the next Update can't find them
  // there and end them a second time.
  std::erase_if(pairs_, [&](const Pair& p) {
    bool hit = p.a == fixture || p.b == fixture;
    if (hit) gone.push_back(p);
    return hit;
  });
  for (const Pair& p : gone) physics_.router().OnSyntheticEnd(p.a, p.b);
}

void KinematicContacts::ForgetBody(b2Body* body) {
  if (pairs_.empty()) return;
  std::vector<Pair> gone;
  std::erase_if(pairs_, [&](const Pair& p) {
    // This reads the body through both fixtures of each stored pair, so a fixture has to be
    // forgotten before it is freed.
    bool hit = p.a->GetBody() == body || p.b->GetBody() == body;
    if (hit) gone.push_back(p);
    return hit;
  });
  for (const Pair& p : gone) physics_.router().OnSyntheticEnd(p.a, p.b);
}

}  // namespace eng
