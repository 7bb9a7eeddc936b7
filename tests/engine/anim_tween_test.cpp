// Tweens and tween sequences: exact ends, callbacks once and in order, the
// minimum duration, time modes, and tweens that end with their owner or scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Exact in binary, so half a second is reached in frame 32 and not one frame later through
// rounding.
constexpr float kDt = 1 / 64.0f;

struct TweenTest : ::testing::Test {
  eng::World world;
  eng::GameObject* values = world.CreateObject("values");  // owns the tests' local floats
  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  // Tests subtract the count at creation, since several tweens are run one after another in the
  // same world.
  long frame() const { return world.time.frameCount; }
};

TEST(TweenEaseTest, CurvesHaveTheirShape) {
  struct Case {
    eng::Ease ease;
    float atHalf;
  };
  // OutBack is above 1 at half time because it overshoots its target before settling on it, so
  // eased values may leave the range 0 to 1.
  const Case cases[] = {
      {eng::Ease::Linear, 0.5f},    {eng::Ease::InQuad, 0.25f},       {eng::Ease::OutQuad, 0.75f},
      {eng::Ease::InOutQuad, 0.5f}, {eng::Ease::OutBack, 1.0876975f}, {eng::Ease::InSine, 0.29289322f},
      {eng::Ease::OutSine, 0.70710677f}, {eng::Ease::InOutSine, 0.5f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(int(c.ease));
    EXPECT_NEAR(eng::Evaluate(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(eng::Evaluate(c.ease, 1), 1, 1e-6);
    EXPECT_NEAR(eng::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5);
  }
  // At one half InOutQuad equals Linear, so a quarter tells them apart: 2 * 0.25 * 0.25 = 0.125.
  EXPECT_NEAR(eng::Evaluate(eng::Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
}

TEST_F(TweenTest, TweenReachesItsTargetExactlyAtTheEndAndCompletesOnce) {
  for (auto ease : {eng::Ease::Linear, eng::Ease::OutBack, eng::Ease::InOutSine}) {
    SCOPED_TRACE(int(ease));
    float value = 0.2f;
    int starts = 0, completes = 0;
    long startFrame = 0, completeFrame = 0;
    const long made = frame();
    auto tween = eng::Tweens::To(values, &value, 0.7f, 0.5f, ease)
                     .OnStart([&] { ++starts, startFrame = frame(); })
                     .OnComplete([&] { ++completes, completeFrame = frame(); });
    // 31 frames are 0.484375 s, one frame short of the end.
    Frames(31);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NE(value, 0.7f);
    Frames(1);
    // Compared exactly, not within a tolerance: the final value must carry no rounding from the
    // interpolation.
    EXPECT_EQ(value, 0.7f);
    EXPECT_TRUE(tween.IsComplete());
    Frames(40);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    // Creating a tween does not start it; the next frame does, and that frame's time already
    // counts, so 0.5 s takes 32 frames and not 33.
    EXPECT_EQ(startFrame, made + 1);
    EXPECT_EQ(completeFrame, made + 32);
  }
}

TEST_F(TweenTest, TimersEndInTheFrameTheirTimeIsReached) {
  struct Case {
    const char* what;
    std::function<eng::Tween(std::function<void()>)> make;
    long frames;
  };
  float x = 0;
  // The delay adds to the duration, 0.25 + 0.5 s = 48 frames, and 0.3 s is 19.2 frames, rounded up
  // to 20. The first case leaves x at 1, so the delayed tween goes from 1 to 1 and must still take
  // its full time.
  const Case cases[] = {
      {"tween", [&](auto done) { return eng::Tweens::To(values, &x, 1, 0.5f).OnComplete(done); }, 32},
      {"delayed tween",
       [&](auto done) { return eng::Tweens::To(values, &x, 1, 0.5f).SetDelay(0.25f).OnComplete(done); }, 48},
      {"delay", [&](auto done) { return eng::Tweens::Delay(0.5f, done); }, 32},
      {"uneven delay", [&](auto done) { return eng::Tweens::Delay(0.3f, done); }, 20},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<long> done;
    const long made = frame();
    // The returned handle is dropped at once, so a running tween must not depend on anyone holding
    // it.
    c.make([&] { done.push_back(frame() - made); });
    Frames(80);
    EXPECT_EQ(done, std::vector<long>{c.frames});
  }
}

TEST_F(TweenTest, DurationIsAtLeastOneHundredth) {
  struct Case {
    float duration;
    long frames;  // at 1/256 s a frame
  };
  // With the minimum of 0.01 s, 0.01 * 256 = 2.56 frames, so the callback comes in frame 3. A
  // duration of 0.02 s is above the minimum and gives 5.12, hence 6.
  for (Case c : {Case{0, 3}, Case{-1, 3}, Case{0.004f, 3}, Case{0.02f, 6}}) {
    SCOPED_TRACE(c.duration);
    std::vector<long> done;
    const long made = frame();
    auto tween = eng::Tweens::Delay(c.duration, [&] { done.push_back(frame() - made); });
    EXPECT_FLOAT_EQ(tween.duration(), std::max(c.duration, 0.01f));
    Frames(10, 1 / 256.0f);
    EXPECT_EQ(done, std::vector<long>{c.frames});
  }
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroAndScaledOneWaits) {
  world.time.timeScale = 0;
  float scaled = 0, unscaled = 0;
  eng::Tweens::To(values, &scaled, 1, 0.5f);
  eng::Tweens::To(values, &unscaled, 1, 0.5f).SetTimeMode(eng::TimeMode::Unscaled);
  Frames(16);
  EXPECT_EQ(scaled, 0);
  // 16 frames are 0.25 s of real time, half of the duration.
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, SequencePlacesAppendedAndJoinedPiecesInOrder) {
  // A big frame crosses every mark at once; callbacks must still come in time order.
  for (float dt : {kDt, 2.0f}) {
    SCOPED_TRACE(dt);
    std::vector<std::string> log;
    float x = 0, y = 0;
    // The text is captured by value because the parameter is gone when the callback runs; the log
    // outlives the sequence and is captured by reference.
    auto mark = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
    auto seq = eng::Tweens::Sequence();
    seq.Append(eng::Tweens::To(values, &x, 1, 0.5f).OnStart(mark("A+")).OnComplete(mark("A-")))
        .Append(eng::Tweens::To(values, &x, 0, 0.25f).OnStart(mark("B+")).OnComplete(mark("B-")))
        .Join(eng::Tweens::To(values, &y, 1, 0.5f).OnStart(mark("C+")).OnComplete(mark("C-")))
        .AppendInterval(0.25f)
        .AppendCallback(mark("D"));
    // A runs from 0 to 0.5 s, B from 0.5 to 0.75 s and C, joined to B's start, from 0.5 to 1.0 s.
    // The interval follows the longer of B and C, so the end is 1.0 + 0.25 s.
    EXPECT_FLOAT_EQ(seq.duration(), 1.25f);
    if (dt == kDt) {
      Frames(40);  // 0.625 s: half way through B, which starts from A's end value
      EXPECT_FLOAT_EQ(x, 0.5f);
      // C is 0.125 s into its 0.5 s, a quarter of the way.
      EXPECT_FLOAT_EQ(y, 0.25f);
      Frames(39);
      EXPECT_TRUE(seq.IsActive());
      Frames(1);  // 1.25 s
    } else {
      Frames(1, dt);
    }
    // B and C start at the same moment, and the one placed first reports first.
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "B+", "C+", "B-", "C-", "D"}));
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
  }
}

TEST_F(TweenTest, PiecesCannotBePlacedOnceRunning) {
  float x = 0, z = 0;
  auto seq = eng::Tweens::Sequence();
  seq.AppendInterval(0.5f);
  auto lone = eng::Tweens::To(values, &x, 1, 0.5f);
  // This frame starts both the sequence and the lone tween, after which neither can be rearranged.
  Frames(1);
  seq.Append(eng::Tweens::To(values, &z, 5, 0.5f)).AppendInterval(1);
  auto late = eng::Tweens::Sequence();
  late.Append(lone);  // already running on its own, so it stays that way
  // The unchanged length shows that both late additions were ignored.
  EXPECT_FLOAT_EQ(seq.duration(), 0.5f);
  EXPECT_FLOAT_EQ(late.duration(), 0);
  Frames(31);
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_TRUE(lone.IsComplete());
  EXPECT_EQ(x, 1);
}

class Holder : public eng::Component {
 public:
  float alpha = 0;
};

TEST_F(TweenTest, TweenEndsWithoutCallbacksWhenItsOwnerGoesOrItIsKilled) {
  const char* ways[] = {"destroyed", "killed by owner", "killed"};
  for (std::string way : ways) {
    SCOPED_TRACE(way);
    eng::GameObject* owner = world.CreateObject("banner");
    auto* holder = owner->AddComponent<Holder>();
    int writes = 0, completes = 0;
    // The getter and setter form lets the test count writes, which a plain pointer would hide.
    auto tween = eng::Tweens::To(holder, [holder] { return holder->alpha; },
                                 [holder, &writes](float v) { holder->alpha = v, ++writes; }, 1, 0.5f)
                     .OnComplete([&] { ++completes; });
    // The sequence is given an owner of its own, so its callback also ends with the object and not
    // just the piece that writes to the holder.
    auto seq = eng::Tweens::Sequence().SetOwner(owner);
    seq.Append(eng::Tweens::To(holder, &holder->alpha, 0, 0.5f)).AppendCallback([&] { ++completes; });
    Frames(10);
    ASSERT_EQ(writes, 10);
    if (way == "destroyed") world.Destroy(owner);
    // The tween belongs to the component, yet naming its object is enough to end it.
    if (way == "killed by owner") eng::Tweens::KillOwnedBy(owner);
    if (way == "killed") tween.Kill(), seq.Kill();
    Frames(1);  // the object goes at the end of this frame
    // Taken after the frame in which the object goes, since a write during that frame is still
    // allowed.
    int writesThen = writes;
    Frames(60);  // ASan reports any write into the freed holder
    EXPECT_EQ(writes, writesThen);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(seq.IsActive());
    if (way != "destroyed") world.Destroy(owner);
    Frames(1);
  }
  // Ended tweens and sequences must also leave the system, or its list would grow with each
  // banner.
  EXPECT_EQ(eng::TweenSystem::Of(world).ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOnAComponentsValueEndsWhenOnlyTheComponentIsRemoved) {
  eng::GameObject* banner = world.CreateObject("banner");
  auto* holder = banner->AddComponent<Holder>();
  auto tween = eng::Tweens::To(holder, &holder->alpha, 1, 0.5f);
  Frames(4);
  // The object itself lives on, so the tween has to follow the component's lifetime and not just
  // the object's.
  banner->DestroyComponent(holder);
  Frames(40);  // ASan reports a write into the freed component
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
  // The cast gives the null pointer a type so that the overload taking an object is chosen. A
  // missing owner is refused when the tween is made.
  EXPECT_THROW(eng::Tweens::To(static_cast<eng::GameObject*>(nullptr), &holder->alpha, 1, 0.5f), std::invalid_argument);
}

TEST_F(TweenTest, UnownedTweenEndsWithItsSceneAndOwnedOneCarriesOn) {
  world.RegisterScene("Home", 1, [](eng::World&) {});
  world.RegisterScene("Main", 2, [](eng::World&) {});
  world.LoadSceneNow("Home");
  eng::GameObject* keeper = world.CreateObject("music");
  world.DontDestroyOnLoad(keeper);
  int unowned = 0, owned = 0;
  // Without an owner the delay is tied to the scene current at its creation, "Home".
  eng::Tweens::Delay(0.5f, [&] { ++unowned; });
  eng::Tweens::Delay(0.5f, [&] { ++owned; }).SetOwner(keeper);
  static float volume = 0;  // outlives every scene
  // A static keeps its value when the test is repeated in one process, so it is reset here.
  volume = 0;
  eng::Tweens::ToForWholeRun(&volume, 1, 0.5f);
  // Five frames start all three while their 32 frames are far from over, so the scene change meets
  // them running.
  Frames(5);
  world.LoadScene("Main");
  Frames(60);
  EXPECT_EQ(unowned, 0);
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(volume, 1);
}

}  // namespace
