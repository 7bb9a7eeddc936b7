// Contact events: delivered after the Box2D step, per collider pair, with the
// drop rule for objects switched off during delivery, trigger stay, exits on
// switch-off, and routing to the collider's and the body's objects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/edge_collider2d.h"
#include "engine/physics/polygon_collider2d.h"

#include "tests/engine/physics_scene.h"

namespace {

using namespace physics_test;
using eng::RigidbodyType2D;
using eng::Vec2;

struct PhysicsContacts : ::testing::Test {
  eng::World world;
  std::vector<std::string> log;
  Recorder* Record(eng::GameObject* o, const std::string& id) { return o->AddComponent<Recorder>(log, id); }
};

// Three parts hit a wall in the same step. The wall switches itself off in
// its first handler: it hears exactly one enter, the other parts' queued
// enters are dropped, and the exit reaches both sides of the pair that did
// enter, the wall included although it is now off.
TEST_F(PhysicsContacts, HandlerSwitchingOffDropsLaterEventsOfThatObject) {
  world.physics().SetGravity({0, 0});
  eng::GameObject* wall = StaticBox(world, "wall", {0, 0}, {10, 1});
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* part = Box(world, "part" + std::to_string(i), {-3.0f + 3.0f * i, 0.62f}, {0.2f, 0.2f},
                                RigidbodyType2D::Dynamic);
    part->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, -5});
    Record(part, "part" + std::to_string(i));
  }
  int explosions = 0;
  bool poseWasWritten = false;
  std::string hitter;
  Record(wall, "wall")->onCollisionEnter = [&](const eng::Collision2D& c) {
    ++explosions;
    hitter = c.gameObject->name;
    // After the step: the object already has the body's pose, and Box2D is
    // unlocked (a type change would assert inside the step).
    auto* rb = c.rigidbody;
    poseWasWritten = rb->gameObject().position() == rb->position();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    wall->SetActive(false);
  };
  Step(world, 3);

  EXPECT_EQ(explosions, 1);
  EXPECT_TRUE(poseWasWritten);
  for (int i = 0; i < 3; ++i) {
    std::string part = "part" + std::to_string(i);
    int expected = part == hitter ? 1 : 0;
    EXPECT_EQ(Count(log, part + ".enter:wall"), expected) << part;
    EXPECT_EQ(Count(log, part + ".exit:wall"), expected) << part;
    EXPECT_EQ(Count(log, "wall.exit:" + part), expected) << part;
  }
  EXPECT_EQ(log.size(), 4u);
}

// Destroying objects and bodies from inside handlers is deferred or safe, and
// the destroyed object's queued events of that step are dropped.
TEST_F(PhysicsContacts, HandlerDestroyingObjectsAndBodiesIsSafe) {
  world.physics().SetGravity({0, 0});
  eng::GameObject* ground = StaticBox(world, "ground", {0, 0}, {20, 1});
  Record(ground, "ground");
  eng::GameObject* parts[2] = {Box(world, "a", {-2, 0.62f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic),
                               Box(world, "b", {2, 0.62f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic)};
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* self = parts[i];
    eng::GameObject* other = parts[1 - i];
    self->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, -5});
    // Whichever is told first destroys the other (and its body), then itself.
    Record(self, self->name)->onCollisionEnter = [this, self, other](const eng::Collision2D&) {
      world.Destroy(other);
      other->DestroyComponent(other->GetComponent<eng::Rigidbody2D>());
      world.Destroy(self);
    };
  }
  eng::Ref<eng::GameObject> refs[2] = {parts[0]->ref(), parts[1]->ref()};
  Step(world, 3);
  EXPECT_FALSE(refs[0]);
  EXPECT_FALSE(refs[1]);
  int enteredA = Count(log, "a.enter:ground"), enteredB = Count(log, "b.enter:ground");
  ASSERT_EQ(enteredA + enteredB, 1);
  std::string first = enteredA ? "a" : "b", second = enteredA ? "b" : "a";
  EXPECT_EQ(Count(log, "ground.enter:" + first), 1);
  EXPECT_EQ(Count(log, "ground.enter:" + second), 0);
  // The pair that did enter ends with exits when its object is destroyed;
  // the dropped one ends silently.
  EXPECT_EQ(Count(log, "ground.exit:" + first), 1);
  EXPECT_EQ(Count(log, first + ".exit:ground"), 1);
  EXPECT_EQ(Count(log, "ground.exit:" + second), 0);
}

TEST_F(PhysicsContacts, TriggerEnterStayExitAndExitOnSwitchOff) {
  world.physics().SetGravity({0, 0});
  eng::GameObject* zone = StaticBox(world, "zone", {0, 0}, {2, 2});
  zone->GetComponent<eng::BoxCollider2D>()->SetTrigger(true);
  eng::GameObject* ball = Box(world, "ball", {-1.5f, 0}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic);
  auto* rb = ball->GetComponent<eng::Rigidbody2D>();
  rb->SetVelocity({5, 0});  // 0.1 per step: through the zone in ~25 steps
  Record(zone, "zone");
  Record(ball, "ball");

  Step(world, 40);
  EXPECT_EQ(Count(log, "zone.tenter:ball"), 1);
  EXPECT_EQ(Count(log, "ball.tenter:zone"), 1);
  EXPECT_EQ(Count(log, "zone.texit:ball"), 1);
  int stays = Count(log, "zone.tstay:ball");
  EXPECT_GE(stays, 18);
  EXPECT_LE(stays, 24);
  EXPECT_EQ(Count(log, "ball.tstay:zone"), stays);
  EXPECT_EQ(Count(log, "zone.enter:ball") + Count(log, "zone.stay:ball"), 0) << "triggers use the trigger hooks";
  // Enter, stays, exit, in that order.
  auto first = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) - log.begin(); };
  EXPECT_LT(first("zone.tenter:ball"), first("zone.tstay:ball"));
  EXPECT_LT(first("zone.tstay:ball"), first("zone.texit:ball"));

  // Resting inside, then switched off: both sides hear the exit at once.
  log.clear();
  rb->SetVelocity({});
  ball->SetPosition({0, 0});
  Step(world, 3);
  EXPECT_EQ(Count(log, "zone.tenter:ball"), 1);
  EXPECT_EQ(Count(log, "zone.tstay:ball"), 2) << "stay keeps coming while resting";
  log.clear();
  ball->SetActive(false);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(Count(log, "zone.texit:ball"), 1);
  EXPECT_EQ(Count(log, "ball.texit:zone"), 1) << "also to the object being switched off";
  log.clear();
  Step(world, 2);
  EXPECT_TRUE(log.empty());
  ball->SetActive(true);
  Step(world, 1);
  EXPECT_EQ(Count(log, "zone.tenter:ball"), 1);
}

// A trigger that switches itself off in its own enter handler (a rocket that
// explodes) hears its exit in the same delivery and can enter again later.
TEST_F(PhysicsContacts, TriggerSwitchingItselfOffHearsItsExit) {
  world.physics().SetGravity({0, 0});
  StaticBox(world, "target", {0, 0}, {1, 1});
  eng::GameObject* rocket = Box(world, "rocket", {-1, 0}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic);
  rocket->GetComponent<eng::BoxCollider2D>()->SetTrigger(true);
  rocket->GetComponent<eng::Rigidbody2D>()->SetVelocity({10, 0});
  Recorder* r = Record(rocket, "rocket");
  r->onTriggerEnter = [&](eng::Collider2D&) { rocket->SetActive(false); };
  Step(world, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"rocket.tenter:target", "rocket.texit:target"}));
}

// The tag and layer an event reports are the other collider's object's; the
// collider's object and its body's object each hear the event once; a
// collider on a child sits where the child's transform (with its scale) puts it.
TEST_F(PhysicsContacts, RoutingByColliderObjectWithChildColliders) {
  eng::GameObject* ground = StaticBox(world, "ground", {0, -0.5f}, {20, 1});
  ground->tag = "PLATFORM";
  eng::GameObject* body = world.Build("body", [](eng::GameObject& g) {
    g.localPosition = {0, 3};
    g.AddComponent<eng::Rigidbody2D>();
  });
  eng::GameObject* foot = world.Build("foot", [](eng::GameObject& g) {
    g.tag = "Foot";
    g.layer = 8;
    g.localPosition = {0, -1};
    g.localScale = {2, 2};
    g.AddComponent<eng::BoxCollider2D>(Vec2{1, 1});
  }, body);
  // Contact hooks run on switched-off components too; only the object must be active.
  Record(body, "body")->SetEnabled(false);
  Record(foot, "foot");
  std::string seenTag;
  int seenLayer = -1;
  eng::Rigidbody2D* seenBody = nullptr;
  Record(ground, "ground")->onCollisionEnter = [&](const eng::Collision2D& c) {
    seenTag = c.gameObject->tag;
    seenLayer = c.gameObject->layer;
    seenBody = c.rigidbody;
    EXPECT_EQ(&c.collider->gameObject(), foot);
    EXPECT_EQ(c.otherRigidbody, nullptr);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.GetContact(0).point.y, 0, 0.05f);
    EXPECT_LT(c.GetContact(0).normal.y, -0.9f) << "points from the other collider towards this one";
    EXPECT_LT(c.relativeVelocity.y, -1) << "approach speed taken before the solve";
  };
  EXPECT_EQ(foot->GetComponent<eng::Collider2D>()->attachedRigidbody(), body->GetComponent<eng::Rigidbody2D>());

  Step(world, 150);
  EXPECT_EQ(seenTag, "Foot");
  EXPECT_EQ(seenLayer, 8);
  EXPECT_EQ(seenBody, body->GetComponent<eng::Rigidbody2D>());
  EXPECT_EQ(Count(log, "ground.enter:foot"), 1);
  EXPECT_EQ(Count(log, "foot.enter:ground"), 1);
  EXPECT_EQ(Count(log, "body.enter:ground"), 1);
  EXPECT_GT(Count(log, "body.stay:ground"), 100) << "collision stay once per step";
  EXPECT_EQ(Count(log, "body.stay:ground"), Count(log, "foot.stay:ground"));
  // The scaled child box is 2 high and its centre 1 below the body.
  EXPECT_NEAR(body->position().y, 2.0f, 0.03f);
}

// A collider of several fixtures (a ground line of two edges, a concave
// trigger split into convex pieces) is one party to a contact: a box sliding
// across the pieces enters once and leaves once.
TEST_F(PhysicsContacts, ColliderOfSeveralPiecesEntersAndLeavesOnce) {
  struct Case {
    const char* name;
    std::function<eng::Collider2D*(eng::GameObject&)> add;
    bool trigger;
    float gravityScale;
    Vec2 start;
  };
  const Case cases[] = {
      {"two edges in a line",
       [](eng::GameObject& g) {
         return g.AddComponent<eng::EdgeCollider2D>(std::vector<Vec2>{{-5, 0}, {0, 0}, {5, 0}});
       },
       false, 1, {-1, 0.25f}},
      {"a U-shaped trigger",
       [](eng::GameObject& g) {
         auto* u = g.AddComponent<eng::PolygonCollider2D>(
             std::vector<Vec2>{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}});
         u->SetTrigger(true);
         return u;
       },
       true, 0, {-1, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    std::vector<std::string> events;
    eng::Collider2D* pieces = nullptr;
    eng::GameObject* ground = w.Build("ground", [&](eng::GameObject& g) { pieces = c.add(g); });
    ASSERT_GE(pieces->fixtures().size(), 2u);
    ground->AddComponent<Recorder>(events, "ground");
    eng::GameObject* box = Box(w, "box", c.start, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    box->AddComponent<Recorder>(events, "box");
    auto* rb = box->GetComponent<eng::Rigidbody2D>();
    rb->SetGravityScale(c.gravityScale);
    box->GetComponent<eng::Collider2D>()->SetFriction(0);
    rb->SetVelocity({3, 0});
    Step(w, 80);  // from x = -1 to x = 3.8: across the pieces
    EXPECT_GT(box->position().x, 3.5f);
    const std::string enter = c.trigger ? "tenter" : "enter", exit = c.trigger ? "texit" : "exit";
    EXPECT_EQ(Count(events, "box." + enter + ":ground"), 1);
    EXPECT_EQ(Count(events, "ground." + enter + ":box"), 1);
    EXPECT_EQ(Count(events, "box." + exit + ":ground"), c.trigger ? 1 : 0);
    if (!c.trigger) {  // lifted off the line
      rb->SetGravityScale(0);
      rb->SetVelocity({});
      box->SetPosition({0, 5});
      Step(w, 2);
      EXPECT_EQ(Count(events, "box.exit:ground"), 1);
    }
    EXPECT_EQ(Count(events, "ground." + exit + ":box"), 1);
  }
}

// Box2D never pairs two non-dynamic bodies; the flag makes the overlap
// events up, with no collision response.
TEST_F(PhysicsContacts, FullKinematicContactsReportStaticOverlaps) {
  eng::GameObject* zone = StaticBox(world, "zone", {0, 0}, {1, 1});
  Record(zone, "zone");
  eng::GameObject* mover = Box(world, "mover", {-2, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
  auto* rb = mover->GetComponent<eng::Rigidbody2D>();
  rb->SetVelocity({5, 0});
  Step(world, 40);
  EXPECT_TRUE(log.empty()) << "no kinematic-static contacts by default";

  log.clear();
  mover->SetPosition({-2, 0});
  rb->SetUseFullKinematicContacts(true);
  Step(world, 40);
  EXPECT_EQ(Count(log, "zone.enter:mover"), 1);
  EXPECT_EQ(Count(log, "zone.exit:mover"), 1);
  EXPECT_GT(Count(log, "zone.stay:mover"), 5);
  EXPECT_NEAR(rb->velocity().x, 5, 1e-4f) << "no response";
}

}  // namespace

// Contact events skip components without a contact hook, and a stay queued
// while neither side had a listener still reaches one added, during the same
// delivery, before that stay: with the contact's points.
class StayWatcher : public eng::Component {
 public:
  std::function<void(const eng::Collision2D&)> onStay;
  void OnCollisionStay(const eng::Collision2D& c) override { onStay(c); }
};
class QuietStayWatcher : public eng::Component {
  void OnCollisionStay(const eng::Collision2D&) override {}  // private, still a hook
};
struct DerivedWatcher : StayWatcher {};
static_assert(eng::KeepsContactHooks<eng::Rigidbody2D> && eng::KeepsContactHooks<eng::BoxCollider2D>);
static_assert(!eng::KeepsContactHooks<StayWatcher> && !eng::KeepsContactHooks<DerivedWatcher>);
static_assert(!eng::KeepsContactHooks<QuietStayWatcher> && !eng::KeepsContactHooks<Recorder>);

TEST_F(PhysicsContacts, StayReachesListenerAddedDuringDelivery) {
  StaticBox(world, "ground", {0, -0.5f}, {20, 1});
  eng::GameObject* watched = Box(world, "watched", {-3, 0.25f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  Step(world, 5);  // the quiet pair touches first, so its stays come first
  eng::GameObject* quiet = Box(world, "quiet", {3, 0.25f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  Step(world, 5);
  ASSERT_FALSE(quiet->hasContactListeners());

  Recorder* late = nullptr;
  std::vector<eng::Collision2D> lateStays;
  auto* watcher = watched->AddComponent<StayWatcher>();
  watcher->onStay = [&](const eng::Collision2D&) {
    if (late) return;
    late = Record(quiet, "quiet");
    quiet->AddComponent<StayWatcher>()->onStay = [&](const eng::Collision2D& c) { lateStays.push_back(c); };
  };
  Step(world);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(Count(log, "quiet.stay:ground"), 1);
  ASSERT_EQ(lateStays.size(), 1u);
  const eng::Collision2D& c = lateStays[0];
  EXPECT_EQ(c.gameObject->name, "ground");
  ASSERT_EQ(c.contactCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(c.contacts[i].point.y, 0, 0.05f);
    EXPECT_NEAR(c.contacts[i].normal.y, 1, 1e-3f);  // from the ground towards the box
  }
  // Without the listeners the box is quiet again.
  quiet->DestroyComponent(late);
  for (auto& comp : quiet->components())
    if (dynamic_cast<StayWatcher*>(comp.get())) quiet->DestroyComponent(comp.get());
  Step(world);
  EXPECT_FALSE(quiet->hasContactListeners());
}
