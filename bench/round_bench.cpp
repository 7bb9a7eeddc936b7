// A whole scored round, headless: the full-power launch of the wall scenario
// from the release of the power button to the end panel (flight, crash,
// scoring, coins, the panel), against bare Box2D stepping a copy of the same
// bodies and joints (taken just after the launch) through the same steps.
// The round's frame count is found once by playing the script; the timed
// rounds then run that many frames without the script's per-frame condition
// checks (which read the whole state dump), and must end the same way. Times
// are the thread's CPU time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "bench/box2d_copy.h"
#include "bench/headless_game.h"
#include "bench/thread_clock.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// Notes each frame's physics steps and their length, to replay them bare.
class StepLog : public eng::FrameSystem {
 public:
  std::vector<std::pair<long, float>> frames;  // steps, step length
  void BeforeUpdate(eng::World& w) override {
    long steps = w.physics().stepCount();
    frames.push_back({steps - lastCount_, w.physics().lastStepLength()});
    lastCount_ = steps;
  }
  void Start(eng::World& w) {
    frames.clear();
    lastCount_ = w.physics().stepCount();
  }

 private:
  long lastCount_ = 0;
};

const b2World& Box2DOf(eng::World& w) {
  for (eng::Rigidbody2D* rb : w.physics().rigidbodies())
    if (rb->body()) return *rb->body()->GetWorld();
  std::fprintf(stderr, "no body at the launch\n");
  std::exit(1);
}

// Frames from just after the launch to the end of the script.
long RoundFrames(const bench::ScriptParts& script) {
  bench::HeadlessGame game(1280, 720);
  game.Play(script.before);
  long start = game.world().time.frameCount;
  game.Play(script.from);
  return game.world().time.frameCount - start;
}

void BM_RoundFullPowerWall(benchmark::State& state) {
  static const bench::ScriptParts script = bench::LoadScenario("full_power_wall.script", "expect", "/state/round/fill");
  static const long roundFrames = RoundFrames(script);
  static const eng::ParsedScript ended = eng::ParseScript("expect /state/round/endGames == 1\n");
  double roundSeconds = 0, bareSeconds = 0;
  long frames = 0, steps = 0;
  bench::Box2DCopy shape;
  for (auto _ : state) {
    bench::HeadlessGame game(1280, 720);
    game.Play(script.before);
    eng::World& w = game.world();
    auto* log = w.AddSystem(std::make_unique<StepLog>());
    log->Start(w);
    bench::Box2DCopy bare = bench::CopyBox2DWorld(Box2DOf(w));
    long frame0 = w.time.frameCount;
    int velocityIterations = w.physics().velocityIterations, positionIterations = w.physics().positionIterations;

    double t0 = bench::ThreadSeconds();
    game.Frames(roundFrames);
    double t1 = bench::ThreadSeconds();
    long roundSteps = 0;
    for (auto [count, length] : log->frames)
      for (long i = 0; i < count; ++i, ++roundSteps) bare.world->Step(length, velocityIterations, positionIterations);
    double t2 = bench::ThreadSeconds();

    game.Play(ended);  // the same round as the script's
    double round = t1 - t0;
    roundSeconds += round;
    bareSeconds += t2 - t1;
    frames += w.time.frameCount - frame0;
    steps += roundSteps;
    state.SetIterationTime(round);
    shape = std::move(bare);
  }
  double n = double(state.iterations());
  state.counters["frames"] = double(frames) / n;
  state.counters["steps"] = double(steps) / n;
  state.counters["bodies"] = shape.bodies;
  state.counters["joints"] = shape.joints + shape.skippedJoints;
  state.counters["frame_us"] = roundSeconds / double(frames) * 1e6;
  state.counters["step_us"] = roundSeconds / double(steps) * 1e6;
  state.counters["bare_step_us"] = bareSeconds / double(steps) * 1e6;
  state.counters["ratio"] = roundSeconds / bareSeconds;
}

BENCHMARK(BM_RoundFullPowerWall)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
