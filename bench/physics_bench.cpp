// The physics step through the engine (components, transform sync both ways,
// contact events delivered to components) against the same scene in bare
// Box2D: a ragdoll of 11 hinged parts and a pile of 36 loose boxes falling on
// the ground. Each iteration builds the scene (untimed) and runs 300 steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "bench/thread_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// 300 steps of 0.02 s are 6 simulated seconds. kDt drives only the bare scene; the engine scene
// uses its world's own fixedDeltaTime, so the two must agree for a fair ratio.
constexpr int kSteps = 300;
constexpr float kDt = 0.02f;
constexpr int kBoxColumns = 6, kBoxRows = 6;

// Both scenes are built from these, so a change here alters both alike. `parent` is a position in
// the list, so inserting a part in the middle means renumbering the references to those after it.
struct PartSpec {
  const char* name;
  eng::Vec2 center, size;
  int parent;           // index of the part it hangs from, -1 for the pelvis
  eng::Vec2 jointPoint; // world point of the hinge
};

// A standing figure, pelvis at (0, 6); the whole thing is thrown sideways.
const std::vector<PartSpec>& Ragdoll() {
  static const std::vector<PartSpec> parts = {
      {"pelvis", {0, 6}, {0.5f, 0.3f}, -1, {}},
      {"spine", {0, 6.4f}, {0.45f, 0.5f}, 0, {0, 6.15f}},
      {"chest", {0, 6.95f}, {0.55f, 0.6f}, 1, {0, 6.65f}},
      {"head", {0, 7.5f}, {0.4f, 0.4f}, 2, {0, 7.25f}},
      {"upperArmL", {-0.45f, 6.95f}, {0.35f, 0.15f}, 2, {-0.28f, 6.95f}},
      {"lowerArmL", {-0.8f, 6.95f}, {0.35f, 0.12f}, 4, {-0.62f, 6.95f}},
      {"upperArmR", {0.45f, 6.95f}, {0.35f, 0.15f}, 2, {0.28f, 6.95f}},
      {"lowerArmR", {0.8f, 6.95f}, {0.35f, 0.12f}, 6, {0.62f, 6.95f}},
      {"upperLegL", {-0.15f, 5.6f}, {0.18f, 0.5f}, 0, {-0.15f, 5.85f}},
      {"lowerLegL", {-0.15f, 5.1f}, {0.15f, 0.5f}, 8, {-0.15f, 5.35f}},
      {"upperLegR", {0.15f, 5.6f}, {0.18f, 0.5f}, 0, {0.15f, 5.85f}},
  };
  return parts;
}

// Centres lie 0.7 by 0.65 apart for boxes of 0.6, leaving gaps of 0.1 and 0.05, so none overlap at
// the start. The lowest row's undersides are at 0.5 - 0.3 = 0.2, above the ground's top at 0.
eng::Vec2 BoxPosition(int column, int row) { return {2.0f + 0.7f * column, 0.5f + 0.65f * row}; }

// Counts the contact events its object hears, as a game component would.
class HitCounter : public eng::Component {
 public:
  long hits = 0;
  void OnCollisionEnter(const eng::Collision2D&) override { ++hits; }
  void OnCollisionStay(const eng::Collision2D&) override { ++hits; }
};

struct EngineScene {
  eng::World world;
  EngineScene() {
    world.Build("ground", [](eng::GameObject& g) {
      g.localPosition = {0, -0.5f};
      g.AddComponent<eng::BoxCollider2D>(eng::Vec2{60, 1});
    });
    eng::GameObject* root = world.CreateObject("ragdoll");
    std::vector<eng::GameObject*> parts;
    for (const PartSpec& p : Ragdoll()) {
      parts.push_back(world.Build(p.name, [&](eng::GameObject& g) {
        g.localPosition = p.center;
        auto* rb = g.AddComponent<eng::Rigidbody2D>();
        rb->SetVelocity({6, 4});
        g.AddComponent<eng::BoxCollider2D>(p.size);
        g.AddComponent<HitCounter>();
      }, root));
    }
    // Hinges come in a second pass, when all parts exist and each parent index can be resolved.
    for (size_t i = 0; i < parts.size(); ++i) {
      const PartSpec& p = Ragdoll()[i];
      if (p.parent < 0) continue;
      auto* hinge = parts[i]->AddComponent<eng::HingeJoint2D>();
      // The anchor is local to the part: the spine at (0, 6.4) with its hinge at (0, 6.15) gets
      // (0, -0.25).
      hinge->SetAnchor(parts[i]->InverseTransformPoint(p.jointPoint));
      hinge->SetConnectedBody(parts[p.parent]->GetComponent<eng::Rigidbody2D>());
      hinge->SetLimits(-40, 40);
      hinge->SetUseLimits(true);
    }
    for (int c = 0; c < kBoxColumns; ++c)
      for (int r = 0; r < kBoxRows; ++r)
        world.Build("box", [&](eng::GameObject& g) {
          g.localPosition = BoxPosition(c, r);
          g.AddComponent<eng::Rigidbody2D>();
          g.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.6f, 0.6f});
        });
  }
  void Step() {
    // Adds the length of one fixed step, so that RunPhysicsSteps finds a step due without a frame
    // loop feeding it time.
    world.time.stepAccumulator += world.time.fixedDeltaTime;
    world.RunPhysicsSteps();
  }
};

struct BareScene {
  b2World world{b2Vec2(0, -9.81f)};
  static b2Body* AddBox(b2World& w, b2BodyType type, eng::Vec2 center, eng::Vec2 size, b2Vec2 velocity = {0, 0}) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(center.x, center.y);
    def.linearVelocity = velocity;
    b2Body* body = w.CreateBody(&def);
    b2PolygonShape shape;
    // SetAsBox takes half extents: the 0.5 by 0.3 pelvis passes 0.25 and 0.15.
    shape.SetAsBox(size.x / 2, size.y / 2);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
    return body;
  }
  BareScene() {
    AddBox(world, b2_staticBody, {0, -0.5f}, {60, 1});
    std::vector<b2Body*> parts;
    for (const PartSpec& p : Ragdoll()) parts.push_back(AddBox(world, b2_dynamicBody, p.center, p.size, {6, 4}));
    for (size_t i = 0; i < parts.size(); ++i) {
      const PartSpec& p = Ragdoll()[i];
      if (p.parent < 0) continue;
      b2RevoluteJointDef def;
      // Initialize derives both local anchors from the world point and takes the current angles as
      // zero, so it must run while the parts stand in their starting pose.
      def.Initialize(parts[p.parent], parts[i], b2Vec2(p.jointPoint.x, p.jointPoint.y));
      def.enableLimit = true;
      // Box2D wants radians: 40 degrees is about 0.698. The engine scene passes the same limits in
      // degrees.
      def.lowerAngle = -40 * b2_pi / 180;
      def.upperAngle = 40 * b2_pi / 180;
      world.CreateJoint(&def);
    }
    for (int c = 0; c < kBoxColumns; ++c)
      for (int r = 0; r < kBoxRows; ++r) AddBox(world, b2_dynamicBody, BoxPosition(c, r), {0.6f, 0.6f});
  }
  // 8 velocity and 3 position iterations; the comparison is like for like only while the engine's
  // world uses the same counts.
  void Step() { world.Step(kDt, 8, 3); }
};

// Building and destroying the scene fall in paused stretches, so only the steps are timed. A fresh
// scene each iteration keeps the workload the same, as a pile already at rest would cost less than
// a falling one.
template <class Scene>
void RunSteps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) scene->Step();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);  // items: steps
}

void BM_PhysicsThroughEngine(benchmark::State& state) { RunSteps<EngineScene>(state); }
void BM_PhysicsBareBox2D(benchmark::State& state) { RunSteps<BareScene>(state); }

// Both, interleaved in one run so they share the machine's state; reports
// the time per step of each (the thread's CPU time) and their ratio.
void BM_PhysicsEngineOverBare(benchmark::State& state) {
  // Only the stretches between clock readings are summed, so building the scenes stays out of
  // these figures although it is in the benchmark's own reported time.
  double engineSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    auto engine = std::make_unique<EngineScene>();
    auto bare = std::make_unique<BareScene>();
    double t0 = bench::ThreadSeconds();
    for (int i = 0; i < kSteps; ++i) engine->Step();
    double t1 = bench::ThreadSeconds();
    for (int i = 0; i < kSteps; ++i) bare->Step();
    double t2 = bench::ThreadSeconds();
    engineSeconds += t1 - t0;
    bareSeconds += t2 - t1;
  }
  double steps = double(state.iterations()) * kSteps;
  // Microseconds per step: 0.006 s over one iteration's 300 steps gives 20.
  state.counters["engine_us"] = engineSeconds / steps * 1e6;
  state.counters["bare_us"] = bareSeconds / steps * 1e6;
  // Both sides ran the same number of steps, so the totals divide directly; 1 means the engine
  // costs no more than bare Box2D.
  state.counters["ratio"] = engineSeconds / bareSeconds;
}

BENCHMARK(BM_PhysicsThroughEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsBareBox2D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsEngineOverBare)->Unit(benchmark::kMillisecond);

}  // namespace
