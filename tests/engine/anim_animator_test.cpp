// Animator: clip timing at a fixed frame time, events and their receivers,
// triggers, bools and exit-time transitions, loops, time modes, Rebind, and
// handlers that change the animator in the middle of a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// A power of two, so summed frame times are exact in binary: 32 frames are precisely 0.5 s and the
// expected frame numbers below do not hang on rounding.
constexpr float kDt = 1 / 64.0f;

struct Heard {
  std::string receiver;
  std::string message;
  long frame;
};

// Stands in for a game component that hears animation events. It keeps a reference to the caller's
// vector, so several receivers can share one log and their order can be compared.
class Receiver : public eng::Component {
 public:
  Receiver(std::string id, std::vector<Heard>& heard) : id_(std::move(id)), heard_(heard) {}
  std::function<void(const std::string&)> reaction;
  // The message is recorded before the reaction runs, so it stays in the log even if the reaction
  // disables or rebinds the animator. Returning true reports the message as handled, which the
  // animator's own log keeps.
  bool HandleMessage(const std::string& name) override {
    heard_.push_back({id_, name, world().time.frameCount});
    if (reaction) reaction(name);
    return true;
  }

 private:
  std::string id_;
  std::vector<Heard>& heard_;
};

// Hidden --"On"--> Cover (1 s) --end--> Covered --"Off"--> Hidden
eng::AnimatorController OverlayController(float eventTime, float laterEventTime = -1) {
  eng::AnimatorController c;
  c.AddState("Hidden", 0);
  auto& cover = c.AddState("Cover", 1.0f).AddEvent(eventTime, "AMark");
  // The negative default means no second event; zero would be a valid event time.
  if (laterEventTime >= 0) cover.AddEvent(laterEventTime, "ALater");
  c.AddState("Covered", 0);
  c.AddTransition("Hidden", "Cover").OnTrigger("On");
  c.AddTransition("Cover", "Covered").AtExitTime();
  c.AddTransition("Covered", "Hidden").OnTrigger("Off");
  return c;
}

// `world` must stay declared before `object`, because members are initialised in declaration order
// and `object` is created through it.
struct AnimatorTest : ::testing::Test {
  eng::World world;
  std::vector<Heard> heard;
  eng::GameObject* object = world.CreateObject("overlay");

  eng::Animator* Make(eng::AnimatorController c) { return object->AddComponent<eng::Animator>(std::move(c)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kDt);
  }
  // Gives one entry for each receipt, so two receivers on the object would list the same frame
  // twice.
  std::vector<long> FramesOf(const std::string& message) const {
    std::vector<long> out;
    for (auto& h : heard)
      if (h.message == message) out.push_back(h.frame);
    return out;
  }
};

TEST_F(AnimatorTest, EventFiresOnceInTheFirstFrameThatReachesItsTime) {
  struct Case {
    float time;
    long frame;  // counted from the frame that consumes the trigger
  };
  // An event falls in the frame whose end reaches its time: 0.3 s * 64 = 19.2 frames, hence frame
  // 20, while 0.5 s is exactly 32. Time 0 belongs to the frame that enters the clip, and 1.0 s
  // lies on the clip's end, so that event must fire before the exit transition is taken.
  for (Case c : {Case{0, 1}, Case{0.3f, 20}, Case{0.5f, 32}, Case{1.0f, 64}}) {
    SCOPED_TRACE(c.time);
    // A world for each case restarts the frame count at zero, which the absolute frame numbers
    // rely on.
    eng::World w;
    std::vector<Heard> log;
    eng::GameObject* o = w.CreateObject("overlay");
    o->AddComponent<Receiver>("r", log);
    auto* anim = o->AddComponent<eng::Animator>(OverlayController(c.time));
    w.Frame(kDt);  // idles in "Hidden"
    anim->SetTrigger("On");
    // Far more frames than the 64 the clip needs, so an event raised twice would show in the log
    // size.
    for (int i = 0; i < 200; ++i) w.Frame(kDt);
    ASSERT_EQ(log.size(), 1u);
    // The added 1 is the idle frame: for 0.3 s the event is heard in frame 21.
    EXPECT_EQ(log[0].frame, 1 + c.frame);
    EXPECT_TRUE(anim->IsInState("Covered"));
  }
}

TEST_F(AnimatorTest, EveryComponentHearsTheEventByNameThenTheCallbackRuns) {
  std::vector<std::string> order;
  object->AddComponent<Receiver>("first", heard);
  eng::AnimatorController c;
  c.AddState("Cover", 0.5f).AddEvent(0.5f, "ALoadingMain", [&] { order.push_back("callback"); });
  auto* anim = Make(std::move(c));
  // Added after the animator, so the event must reach components that did not exist when the
  // animator was made. Only this receiver has a reaction, so `order` holds its entry and the
  // callback's.
  object->AddComponent<Receiver>("second", heard)->reaction = [&](const std::string& m) { order.push_back(m); };
  Frames(32);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].receiver, "first");
  EXPECT_EQ(heard[1].receiver, "second");
  EXPECT_EQ(heard[1].message, "ALoadingMain");
  EXPECT_EQ(order, (std::vector<std::string>{"ALoadingMain", "callback"}));
  // One event counts once however many components hear it. The assertion also stops the test
  // before back() could be called on an empty log.
  ASSERT_EQ(anim->log().EventCount("ALoadingMain"), 1);
  EXPECT_TRUE(anim->log().entries().back().value);  // handled
}

TEST_F(AnimatorTest, FrameCrossingClipEndFinishesOldClipThenSpendsTheRestInTheNext) {
  float alpha = 0;
  object->AddComponent<Receiver>("r", heard);
  eng::AnimatorController c;
  c.AddState("Hidden", 0);
  c.AddState("Cover", 0.3f)  // 19.2 frames: frame 20 crosses the end
      .AddEvent(0.3f, "ACovered")
      .SetPose([&](float n, float) { alpha = n; });
  c.AddState("Covered", 1.0f).AddEvent(0, "AEnterCovered");  // fires though "Covered" is left at once
  c.AddTransition("Hidden", "Cover").OnTrigger("On");
  c.AddTransition("Cover", "Covered").AtExitTime();
  c.AddTransition("Covered", "Hidden").OnTrigger("Off");
  auto* anim = Make(std::move(c));

  // Both triggers are set before the first frame, so "Hidden" uses up no time and "Cover" starts
  // at time 0.
  anim->SetTrigger("On");
  anim->SetTrigger("Off");  // no use in "Hidden" or "Cover": stays set until "Covered"
  // 19 frames are 0.296875 s, just short of the clip's 0.3 s.
  Frames(19);
  EXPECT_TRUE(anim->IsInState("Cover"));
  EXPECT_TRUE(anim->IsTriggerSet("Off"));
  EXPECT_FALSE(anim->IsTriggerSet("On"));
  EXPECT_LT(alpha, 1.0f);

  Frames(1);
  // Frame 20 ends at 0.3125 s, so both the old clip's last event and the new clip's first one
  // belong to it, in that order.
  EXPECT_EQ(FramesOf("ACovered"), std::vector<long>{20});
  EXPECT_EQ(FramesOf("AEnterCovered"), std::vector<long>{20});
  EXPECT_EQ(heard.front().message, "ACovered");
  EXPECT_EQ(alpha, 1.0f);  // the cover clip ended on its final pose
  // "Off" was waiting, so "Covered" passed straight on to "Hidden".
  EXPECT_TRUE(anim->IsInState("Hidden"));
  EXPECT_FALSE(anim->IsTriggerSet("Off"));

  auto states = anim->log().Names(eng::AnimatorLogEntry::Kind::State);
  // Starting in the default state leaves no entry, so the list begins with the first transition's
  // target.
  EXPECT_EQ(states, (std::vector<std::string>{"Cover", "Covered", "Hidden"}));
  for (auto& e : anim->log().entries()) {
    if (e.kind == eng::AnimatorLogEntry::Kind::State && e.name == "Covered") {
      // The entry carries the moment the clip ended, 0.3 s, and not the end of the frame at 0.3125
      // s.
      EXPECT_NEAR(e.time, 0.3f, 1e-9);
    }
  }
}

TEST_F(AnimatorTest, LeftoverTimeCarriesIntoTheNextState) {
  eng::AnimatorController c;
  c.AddState("Start", 0).AddEvent(0, "AStart");  // zero length: passes through at once
  c.AddState("Cover", 0.3f);
  c.AddState("Covered", 1.0f);
  c.AddTransition("Start", "Cover").AtExitTime();
  c.AddTransition("Cover", "Covered").AtExitTime();
  object->AddComponent<Receiver>("r", heard);
  auto* anim = Make(std::move(c));
  Frames(1);
  EXPECT_EQ(FramesOf("AStart"), std::vector<long>{1});
  EXPECT_TRUE(anim->IsInState("Cover"));
  // "Start" has no length and takes nothing from the frame, so all of it goes to "Cover".
  EXPECT_DOUBLE_EQ(anim->stateTime(), kDt);
  Frames(19);
  EXPECT_TRUE(anim->IsInState("Covered"));
  // 20 frames make 0.3125 s; "Cover" takes 0.3 s of that and 0.0125 s is left for "Covered".
  // Dropping the remainder at each transition would make chained clips drift later.
  EXPECT_NEAR(anim->stateTime(), 20 * double(kDt) - 0.3, 1e-6);
}

TEST_F(AnimatorTest, LoopingClipRaisesItsEventsEveryCycle) {
  eng::AnimatorController c;
  c.AddState("Idle", 0.5f, true).AddEvent(0, "ACycle").AddEvent(0.25f, "AMiddle");
  object->AddComponent<Receiver>("r", heard);
  auto* anim = Make(std::move(c));
  Frames(128);  // 2 s: four cycles, the fifth begins in frame 128
  // Cycles begin at 0, 0.5, 1.0, 1.5 and 2.0 s. The one at 0 is heard in frame 1, the first
  // update, and the others in the frame that ends exactly on them.
  EXPECT_EQ(FramesOf("ACycle"), (std::vector<long>{1, 32, 64, 96, 128}));
  EXPECT_EQ(FramesOf("AMiddle"), (std::vector<long>{16, 48, 80, 112}));
  // The value counts whole cycles and does not wrap to 0..1: 2 s / 0.5 s = 4.
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 4.0f);
}

TEST_F(AnimatorTest, LoopingClipLeavesAtTheNextCycleEndOnceItsConditionHolds) {
  eng::AnimatorController c;
  c.AddState("Idle", 0.5f, true).AddEvent(0, "ACycle");
  c.AddState("Out", 1.0f);
  c.AddTransition("Idle", "Out").AtExitTime().WhenBool("done");
  object->AddComponent<Receiver>("r", heard);
  auto* anim = Make(std::move(c));
  Frames(48);  // 0.75 s, half way through the second cycle
  anim->SetBool("done", true);
  // 63 frames are 0.984375 s. The bool already holds, but the exit-time condition still keeps the
  // clip until its cycle ends.
  Frames(15);
  EXPECT_TRUE(anim->IsInState("Idle"));
  Frames(1);  // 1.0 s: the second cycle ends and the clip leaves without starting a third
  EXPECT_TRUE(anim->IsInState("Out"));
  // No entry at 64: leaving at the cycle's end takes precedence over raising the event at time 0
  // of a new cycle.
  EXPECT_EQ(FramesOf("ACycle"), (std::vector<long>{1, 32}));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsAtTimeScaleZeroAndScaledOneWaits) {
  for (auto mode : {eng::TimeMode::Scaled, eng::TimeMode::Unscaled}) {
    const bool unscaled = mode == eng::TimeMode::Unscaled;
    SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
    eng::World w;
    std::vector<Heard> log;
    eng::GameObject* o = w.CreateObject("overlay");
    o->AddComponent<Receiver>("r", log);
    auto* anim = o->AddComponent<eng::Animator>(OverlayController(0.5f));
    anim->updateMode = mode;
    w.time.timeScale = 0;
    // A trigger needs no time to pass, so even the scaled animator enters "Cover" at time scale
    // zero; it then stays at the clip's start.
    anim->SetTrigger("On");
    for (int i = 0; i < 64; ++i) w.Frame(kDt);
    EXPECT_EQ(log.size(), unscaled ? 1u : 0u);
    EXPECT_EQ(anim->currentStateName(), unscaled ? "Covered" : "Cover");
    // Zero in both modes for different reasons: the scaled clip never advances, while the unscaled
    // one ends exactly after 64 frames and leaves no remainder for "Covered".
    EXPECT_EQ(anim->stateTime(), 0.0);
  }
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValue) {
  eng::AnimatorController c;
  c.AddState("Idle", 0);
  c.AddState("Locked", 0);
  c.AddAnyStateTransition("Locked").WhenBool("lockon", true);
  c.AddTransition("Locked", "Idle").WhenBool("lockon", false);
  auto* anim = Make(std::move(c));
  anim->SetBool("lockon", true);
  Frames(1);
  EXPECT_TRUE(anim->GetBool("lockon"));
  EXPECT_TRUE(anim->IsInState("Locked"));
  Frames(5);
  // The bool stays true, yet the any-state transition does not restart "Locked".
  EXPECT_EQ(anim->log().Names(eng::AnimatorLogEntry::Kind::State).size(), 1u);
  // Clearing the bool opens the way to "Idle" and also closes the any-state transition, which
  // would otherwise lead back to "Locked".
  anim->SetBool("lockon", false);
  Frames(1);
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, RebindRestoresDefaultStateAndParameters) {
  eng::AnimatorController c = OverlayController(0.5f);
  c.AddTrigger("Finish");
  // The declared default is true so that the later change to false makes the reset visible.
  c.AddBool("lockon", true);
  auto* anim = Make(std::move(c));
  anim->SetTrigger("On");
  Frames(10);
  ASSERT_TRUE(anim->IsInState("Cover"));
  // Set again because the first "On" was consumed on entering "Cover"; this one is still pending
  // when Rebind runs.
  anim->SetTrigger("On");  // no use in "Cover": waits
  anim->SetTrigger("Finish");
  anim->SetBool("lockon", false);

  anim->Rebind();
  EXPECT_TRUE(anim->IsInState("Hidden"));
  EXPECT_EQ(anim->stateTime(), 0.0);
  EXPECT_FALSE(anim->IsTriggerSet("Finish"));
  EXPECT_TRUE(anim->GetBool("lockon"));  // back to its declared default
  // A surviving "On" would have played the 1 s clip in 64 of these frames and ended in "Covered",
  // with no "Off" set to lead back.
  Frames(100);
  EXPECT_TRUE(anim->IsInState("Hidden"));  // the waiting "On" went too
}

TEST_F(AnimatorTest, DisabledAnimatorPausesAndReactivatedObjectStartsOver) {
  auto* anim = Make(OverlayController(0.5f));
  anim->SetTrigger("On");
  Frames(10);
  anim->SetEnabled(false);
  // These frames are not caught up later: the next enabled frame adds a single step, from 10 to
  // 11.
  Frames(50);
  EXPECT_DOUBLE_EQ(anim->stateTime(), 10 * double(kDt));
  anim->SetEnabled(true);
  Frames(1);
  EXPECT_DOUBLE_EQ(anim->stateTime(), 11 * double(kDt));

  object->SetActive(false);
  Frames(5);
  object->SetActive(true);
  // Checked without running a frame, so the return to the default state happens during activation
  // itself.
  EXPECT_TRUE(anim->IsInState("Hidden"));
}

TEST_F(AnimatorTest, HandlerThatChangesTheAnimatorStopsTheRestOfTheClip) {
  struct Case {
    const char* action;
    const char* stateAfter;
  };
  for (Case c : {Case{"play", "Covered"}, Case{"rebind", "Hidden"}, Case{"disable", "Cover"},
                 Case{"deactivate", "Cover"}}) {
    SCOPED_TRACE(c.action);
    eng::World w;
    std::vector<Heard> log;
    eng::GameObject* o = w.CreateObject("overlay");
    auto* r = o->AddComponent<Receiver>("r", log);
    // The second event, at 0.5 s, is the probe: it lies in the same long frame and must stay
    // unheard once the first event's handler has changed the animator.
    auto* anim = o->AddComponent<eng::Animator>(OverlayController(0.25f, 0.5f));
    std::string action = c.action;
    r->reaction = [&](const std::string& m) {
      // Reacting to the first mark alone leaves a wrongly raised "ALater" in the log without a
      // second change to the animator.
      if (m != "AMark") return;
      if (action == "play") anim->Play("Covered");
      if (action == "rebind") anim->Rebind();
      if (action == "disable") anim->SetEnabled(false);
      if (action == "deactivate") o->SetActive(false);
    };
    anim->SetTrigger("On");
    w.Frame(2.0f);  // one frame spans the whole clip
    std::vector<std::string> messages;
    for (auto& h : log) messages.push_back(h.message);
    EXPECT_EQ(messages, std::vector<std::string>{"AMark"});
    // "disable" and "deactivate" stay in "Cover" although the 2 s frame outlasts the 1 s clip. A
    // deactivated object still reports its old state; the reset comes when it is activated again.
    EXPECT_EQ(anim->currentStateName(), c.stateAfter);
  }
}

TEST_F(AnimatorTest, StatesThatPassToEachOtherForeverDoNotHangTheFrame) {
  eng::AnimatorController c;
  c.AddState("A", 0);
  c.AddState("B", 0);
  // Neither state has length, so the exits use up no frame time and time running out cannot end
  // the chain; the update needs a bound of its own.
  c.AddTransition("A", "B").AtExitTime();
  c.AddTransition("B", "A").AtExitTime();
  auto* anim = Make(std::move(c));
  Frames(3);
  // Where the chain is cut is left open, so either state passes.
  EXPECT_TRUE(anim->IsInState("A") || anim->IsInState("B"));
}

TEST_F(AnimatorTest, PlayJumpsToANamedStateAndRejectsUnknownOnes) {
  auto* anim = Make(OverlayController(0.5f));
  Frames(1);
  // The jump takes effect inside the call, without waiting for a frame.
  EXPECT_TRUE(anim->Play("Cover"));
  EXPECT_TRUE(anim->IsInState("Cover"));
  EXPECT_FALSE(anim->Play("pressed"));
  EXPECT_TRUE(anim->IsInState("Cover"));
}

TEST(AnimatorControllerTest, FaultyControllersAreRejected) {
  struct Case {
    const char* fault;
    std::function<void(eng::AnimatorController&)> build;
  };
  // "never waits" has a transition with no trigger, bool or exit time to hold it back. "trigger
  // and bool" uses one name as both kinds of parameter.
  const Case cases[] = {
      {"no states", [](eng::AnimatorController&) {}},
      {"duplicate state", [](auto& c) { c.AddState("A", 0), c.AddState("A", 1); }},
      {"unknown default", [](auto& c) { c.AddState("A", 0), c.SetDefaultState("B"); }},
      {"unknown target", [](auto& c) { c.AddState("A", 0), c.AddTransition("A", "B").OnTrigger("t"); }},
      {"never waits", [](auto& c) { c.AddState("A", 0), c.AddState("B", 0), c.AddTransition("A", "B"); }},
      {"any-state exit", [](auto& c) { c.AddState("A", 1), c.AddAnyStateTransition("A").AtExitTime(); }},
      {"trigger and bool",
       [](auto& c) { c.AddState("A", 0), c.AddTrigger("x"), c.AddAnyStateTransition("A").WhenBool("x"); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    eng::AnimatorController ctl;
    // Building stands outside the expectation: a faulty controller can be put together freely, and
    // the check comes when an Animator is constructed from it.
    c.build(ctl);
    EXPECT_THROW(eng::Animator{std::move(ctl)}, std::invalid_argument);
  }
}

}  // namespace
