// Timed sequences: waits in scaled and real time under several time scales,
// the frame phases they resume in, nesting, and ownership by their object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// A power of two, so frame times add up without rounding: 64 frames make exactly 1 second, and the
// tests can name the exact frame in which a wait ends.
constexpr float kDt = 1 / 64.0f;

// A component whose sequences write each step they reach to a log, so that the tests can compare
// the order of events.
class Runner : public eng::Component {
 public:
  std::vector<std::string> log;
  // Stays -1 until a wait has ended, which is also how a test sees that it never did.
  long resumedFrame = -1;
  eng::Sequence WaitScaled(float s) {
    co_await eng::WaitSeconds(s);
    resumedFrame = world().time.frameCount;
    log.push_back("scaled");
  }
  eng::Sequence WaitReal(float s) {
    co_await eng::WaitRealSeconds(s);
    resumedFrame = world().time.frameCount;
    log.push_back("real");
  }
  // The part before the first wait runs inside StartSequence. Each later entry shows the phase in
  // which its wait resumed.
  eng::Sequence Phases() {
    log.push_back("begin");
    co_await eng::NextFrame();
    log.push_back("frame");
    co_await eng::EndOfFrame();
    log.push_back("end-of-frame");
    co_await eng::NextPhysicsStep();
    log.push_back("step");
  }
  eng::Sequence Inner() {
    log.push_back("inner-begin");
    co_await eng::NextFrame();
    log.push_back("inner-end");
  }
  eng::Sequence Outer() {
    co_await Inner();
    log.push_back("outer-after");
  }
  eng::Sequence DisableSelf() {
    co_await eng::NextFrame();
    gameObject().SetActive(false);
    log.push_back("after-disable");  // runs to the next wait, then the sequence ends
    co_await eng::NextFrame();
    log.push_back("never");
  }
  // Logged every frame while the component gets late updates. It marks where that phase falls
  // among the sequence's own entries.
  void OnLateUpdate() override { log.push_back("late"); }
};

struct SequenceTest : ::testing::Test {
  eng::World world;
  // Must stay below world, since members are initialised in order of declaration and this one uses
  // it.
  Runner* runner = world.CreateObject("r")->AddComponent<Runner>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kDt);
  }
};

TEST_F(SequenceTest, WaitsUnderTimeScales) {
  struct Case {
    float timeScale;
    bool real;
    float seconds;
    long frame;  // frame in which it resumes (-1: never within 200 frames)
  };
  // At scale 0.5 each frame adds 1/128 s of game time, so one scaled second takes 128 frames. Real
  // waits take 64 at any scale.
  const Case cases[] = {
      {1.0f, false, 1.0f, 64}, {0.5f, false, 1.0f, 128}, {0.0f, false, 1.0f, -1},
      {1.0f, true, 1.0f, 64},  {0.5f, true, 1.0f, 64},   {0.0f, true, 1.0f, 64},
      {1.0f, false, 0.0f, 1},  // a zero wait still waits for the next frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << (c.real ? " real " : " scaled ") << c.seconds);
    eng::World w;
    auto* r = w.CreateObject("r")->AddComponent<Runner>();
    w.time.timeScale = c.timeScale;
    r->StartSequence(c.real ? r->WaitReal(c.seconds) : r->WaitScaled(c.seconds));
    // Ends at the first resume. The cap of 200 frames is what lets the case at scale 0 finish.
    for (int i = 0; i < 200 && r->resumedFrame < 0; ++i) w.Frame(kDt);
    EXPECT_EQ(r->resumedFrame, c.frame);
  }
}

TEST_F(SequenceTest, ResumesInItsFramePhase) {
  runner->StartSequence(runner->Phases());
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
  runner->log.clear();
  Frames(1);  // first frame: Start, update… the sequence resumes before late update
  EXPECT_EQ(runner->log, (std::vector<std::string>{"frame", "late", "end-of-frame"}));
  runner->log.clear();
  // Only the first entry is compared, as this frame's late update logs as well.
  Frames(1);  // the next physics step comes at the start of a frame
  EXPECT_EQ(runner->log.front(), "step");
}

TEST_F(SequenceTest, NestedSequenceRunsToItsEndFirst) {
  runner->StartSequence(runner->Outer());
  Frames(1);
  EXPECT_EQ(runner->log[0], "inner-begin");
  EXPECT_EQ(runner->log[1], "inner-end");
  EXPECT_EQ(runner->log[2], "outer-after");
}

// Switching the object back on does not revive the sequence. The wait was due after 32 frames, so
// 100 would have shown it.
TEST_F(SequenceTest, StopsWhenItsObjectIsSwitchedOff) {
  runner->StartSequence(runner->WaitScaled(0.5f));
  runner->gameObject().SetActive(false);
  runner->gameObject().SetActive(true);
  Frames(100);
  EXPECT_EQ(runner->resumedFrame, -1);
  EXPECT_EQ(world.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, KeepsRunningWhenOnlyTheComponentIsDisabled) {
  runner->StartSequence(runner->WaitScaled(0.5f));
  runner->SetEnabled(false);
  Frames(40);
  // 0.5 s at 64 frames a second is frame 32, so disabling the component has not delayed the wait.
  EXPECT_EQ(runner->resumedFrame, 32);
}

TEST_F(SequenceTest, SwitchingOffItsOwnObjectFromInsideEndsIt) {
  runner->StartSequence(runner->DisableSelf());
  // The first frame reaches the switch-off. Two more give the sequence time to go on to "never" if
  // it were still alive.
  Frames(3);
  EXPECT_NE(std::find(runner->log.begin(), runner->log.end(), "after-disable"), runner->log.end());
  EXPECT_EQ(std::find(runner->log.begin(), runner->log.end(), "never"), runner->log.end());
}

// A wait of 0.1 s would be due in frame 7, well within the 20 frames run here.
TEST_F(SequenceTest, DestroyedObjectTakesItsSequencesWithIt) {
  runner->StartSequence(runner->WaitScaled(0.1f));
  world.Destroy(&runner->gameObject());
  Frames(20);  // would resume into a freed component if it were kept
  EXPECT_EQ(world.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, WaitUntilChecksOncePerFrame) {
  struct Watcher : eng::Component {
    int checks = 0;
    bool done = false;
    eng::Sequence Watch() {
      // The condition counts its own calls and holds on the third. Still being unfinished after
      // two frames shows that it is not checked when the sequence starts.
      co_await eng::WaitUntil([this] { return ++checks >= 3; });
      done = true;
    }
  };
  auto* w = world.CreateObject("w")->AddComponent<Watcher>();
  w->StartSequence(w->Watch());
  Frames(2);
  EXPECT_FALSE(w->done);
  Frames(1);
  EXPECT_TRUE(w->done);
}

TEST_F(SequenceTest, PhysicsStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    long stepsPerRealSecond;
  };
  for (Case c : {Case{1.0f, 50}, Case{0.5f, 50}, Case{0.0f, 0}}) {
    eng::World w;
    w.time.timeScale = c.timeScale;
    // The step length shrinks along with the time scale, so half speed still gives 0.5 / 0.01 = 50
    // steps in a real second. At scale 0 the step length is 0 too, and no step may be taken.
    w.time.fixedDeltaTime = 0.02f * c.timeScale;
    for (int i = 0; i < 64; ++i) w.Frame(kDt);
    EXPECT_NEAR(w.time.stepCount, c.stepsPerRealSecond, 1) << "scale " << c.timeScale;
  }
}

}  // namespace
