// The order of one frame's work, and how many physics steps a frame runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace {

using Log = std::vector<std::string>;

// Writes each phase of the frame it sees.
class PhaseProbe : public eng::Component {
 public:
  explicit PhaseProbe(Log& log) : log_(log) {}
  eng::GameObject* destroyInUpdate = nullptr;
  void OnFixedUpdate() override { log_.push_back("fixed-update"); }
  void OnUpdate() override {
    log_.push_back("update");
    if (destroyInUpdate) world().Destroy(destroyInUpdate);
    destroyInUpdate = nullptr;
  }
  void OnLateUpdate() override { log_.push_back("late-update"); }
  eng::Sequence AfterStep() {
    co_await eng::NextPhysicsStep();
    log_.push_back("after-step");
  }
  eng::Sequence NextFrameThen() {
    co_await eng::NextFrame();
    log_.push_back("frame-wait");
  }
  eng::Sequence EndOfFrameThen() {
    co_await eng::EndOfFrame();
    log_.push_back("end-of-frame");
  }

 private:
  Log& log_;
};

class DestroyProbe : public eng::Component {
 public:
  explicit DestroyProbe(Log& log) : log_(log) {}
  void OnDestroy() override { log_.push_back("destroyed"); }
  // The launch force's kind of work: it runs at the end of the frame in which
  // its object was destroyed, before the object goes.
  eng::Sequence EndOfFrameThen() {
    co_await eng::EndOfFrame();
    log_.push_back("end-of-frame of the dying object");
  }

 private:
  Log& log_;
};

class RenderProbe : public eng::FrameSystem {
 public:
  explicit RenderProbe(Log& log) : log_(log) {}
  void AfterRender(eng::World&) override { log_.push_back("after-render"); }

 private:
  Log& log_;
};

// A frame at one physics step with a pressed button, a timer that is due, a
// sequence in each phase, and an object destroyed in the frame update.
TEST(FrameOrder, PhasesOfOneFrame) {
  eng::World world{eng::WorldOptions{1920, 1080, true}};
  Log log;
  world.AddSystem(std::make_unique<eng::UIEventSystem>(world));
  eng::TweenSystem::Of(world);
  world.AddSystem(std::make_unique<RenderProbe>(log));

  eng::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* buttonObject = world.CreateObject("Button", canvas);
  auto* rect = buttonObject->AddComponent<eng::UIRect>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};  // the whole screen
  buttonObject->AddComponent<eng::UIImage>();
  auto* button = buttonObject->AddComponent<eng::UIButton>();
  button->onPointerDown.Subscribe([&] { log.push_back("ui-pointer-down"); }, button);

  auto* probe = world.CreateObject("probe")->AddComponent<PhaseProbe>(log);
  auto* dying = world.CreateObject("dying")->AddComponent<DestroyProbe>(log);
  world.Frame(0.02f);  // everything started
  log.clear();

  probe->destroyInUpdate = &dying->gameObject();
  probe->StartSequence(probe->AfterStep());
  probe->StartSequence(probe->NextFrameThen());
  probe->StartSequence(probe->EndOfFrameThen());
  dying->StartSequence(dying->EndOfFrameThen());
  eng::Tweens::Delay(0.01f, [&] { log.push_back("tween"); }).SetOwner(probe);
  eng::InputEvent down;
  down.kind = eng::InputEvent::Kind::PointerDown;
  down.position = {960, 540};
  world.input.Push(down);
  world.Frame(0.02f);

  EXPECT_EQ(log, (Log{"fixed-update", "after-step", "ui-pointer-down", "tween", "update", "frame-wait",
                      "late-update", "after-render", "end-of-frame", "end-of-frame of the dying object",
                      "destroyed"}));
}

TEST(FrameOrder, StepsPerFrameAreCappedAndTheBacklogDropped) {
  struct Case {
    int cap;
    float frame;
    long steps;
  };
  for (Case c : {Case{8, 0.02f, 1}, Case{8, 0.1f, 5}, Case{8, 1.0f, 8}, Case{3, 0.1f, 3}}) {
    SCOPED_TRACE(testing::Message() << "cap " << c.cap << ", frame " << c.frame);
    eng::World world;
    world.time.maxStepsPerFrame = c.cap;
    world.Frame(c.frame);
    EXPECT_EQ(world.time.stepCount, c.steps);
    // A capped frame does not leave a debt that later frames pay off.
    world.Frame(0.02f);
    EXPECT_EQ(world.time.stepCount, c.steps + 1);
  }
}

// A write to the step length inside a step applies from the next step on.
TEST(FrameOrder, StepLengthWrittenDuringAStepAppliesToTheNext) {
  class Halver : public eng::Component {
   public:
    std::vector<float> seen;
    void OnFixedUpdate() override {
      seen.push_back(world().time.fixedDeltaTime);
      world().time.fixedDeltaTime = 0.01f;
    }
  };
  eng::World world;
  auto* halver = world.CreateObject("h")->AddComponent<Halver>();
  world.Frame(0);  // started
  world.Frame(0.04f);
  EXPECT_EQ(halver->seen, (std::vector<float>{0.02f, 0.01f, 0.01f}));
  EXPECT_EQ(world.time.lastStepLength, 0.01f);
}

}  // namespace
