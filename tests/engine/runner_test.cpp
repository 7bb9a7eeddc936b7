// The headless script runner: commands, waits, expectations and its errors.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/runner/script_runner.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_input_field.h"

namespace {

// Each test feeds a short script to a ScriptRunner driving a World, then checks the exit code, the
// dumped JSON and the error text. RunScript does the parsing and running with fresh output
// streams, but the world belongs to the caller, so its clocks and stored keys carry over between
// calls within one test. The fixture gives every test a new world with an in-memory store, and the
// table tests build another world per case so that no case sees the state of the one before. Code
// 0 means the whole script passed, 2 that it stopped with an error.
struct RunResult {
  int code;
  std::string dumps, errors;
};

// The hooks come by value and are moved into the runner, so a caller can pass the same set again
// for each case of a table.
RunResult RunScript(eng::World& world, const std::string& source, eng::ScriptRunner::Hooks hooks = {}) {
  eng::ScriptRunner runner(world, std::move(hooks));
  std::ostringstream dumps, errors;
  int code = runner.Run(eng::ParseScript(source), dumps, errors);
  return {code, dumps.str(), errors.str()};
}

struct RunnerTest : ::testing::Test {
  eng::World world;
  void SetUp() override { world.SetStore(eng::KeyValueStore::OpenInMemory().store); }
};

TEST_F(RunnerTest, ErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  eng::ScriptRunner::Hooks hooks;
  // The returned text is the error: empty means the action worked, anything else ends the script
  // with that message.
  hooks.uiAction = [](const std::string& name, eng::UiAction) -> std::string {
    return name == "Play" ? "" : "no UI element named '" + name + "'";
  };
  const Case cases[] = {
      {"frames 1\njump 3\n", "script line 2: jump 3"},
      {"wait-until /scene == Nowhere timeout 0.5\n", "did not happen within"},
      {"press Missing\n", "no UI element named 'Missing'"},
      {"wait soon\n", "'soon' is not a number"},
      {"expect /keys/COIN == 5\n", "expectation failed (actual: absent)"},
      {"wait-until nothing-registered\n", "unknown condition"},
      {"dump \"unclosed\n", "unclosed quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    eng::World w;
    w.SetStore(eng::KeyValueStore::OpenInMemory().store);
    RunResult r = RunScript(w, c.script, hooks);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
}

TEST_F(RunnerTest, WaitsAdvanceTheRightClock) {
  // At scale 0 game time stands still while real time runs on, so the two waits can be told apart.
  world.time.timeScale = 0;
  RunResult r = RunScript(world, "wait-real 0.5\nexpect /realTime == 0.5\nexpect /time == 0\n");
  EXPECT_EQ(r.code, 0) << r.errors;
  world.time.timeScale = 0.5f;
  // The world is the one from the first run, already 0.5 s into real time. One game second at half
  // speed takes 2 real seconds, hence 2.5.
  r = RunScript(world, "wait 1\nexpect /time >= 1\nexpect /realTime >= 2.5\n");
  EXPECT_EQ(r.code, 0) << r.errors;
}

TEST_F(RunnerTest, ScaledWaitAtTimeScaleZeroFailsInsteadOfHanging) {
  world.time.timeScale = 0;
  // Game time never advances at scale 0, so this wait could not end by itself and has to be
  // reported as an error.
  RunResult r = RunScript(world, "wait 1\n");
  EXPECT_EQ(r.code, 2);
}

TEST_F(RunnerTest, DumpShowsSceneKeysAndObjects) {
  world.RegisterScene("Main", 2, [](eng::World& w) { w.CreateObject("Hero")->localPosition = {1, 2}; });
  world.LoadSceneNow("Main");
  // Paths index into the dump's JSON, so position/0 is x, here 1. The quotes keep the space inside
  // a single argument.
  RunResult r = RunScript(world, "set-int COIN 500\nset-string name \"Bob Smith\"\ndump Hero\nexpect /objects/Hero/position/0 == 1\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  auto d = nlohmann::json::parse(r.dumps);
  EXPECT_EQ(d["scene"], "Main");
  EXPECT_EQ(d["keys"]["COIN"], 500);
  EXPECT_EQ(d["keys"]["name"], "Bob Smith");
  EXPECT_EQ(d["objects"]["Hero"]["position"][1], 2);
}

TEST_F(RunnerTest, WaitUntilNamedCondition) {
  eng::ScriptRunner::Hooks hooks;
  hooks.conditions["late"] = [this] { return world.time.frameCount >= 10; };
  // The exact frame number shows that the condition is checked after every frame, with none run
  // past the one that meets it.
  RunResult r = RunScript(world, "wait-until late\nexpect /frame == 10\n", hooks);
  EXPECT_EQ(r.code, 0) << r.errors;
}

TEST_F(RunnerTest, SkipRealJumpsRealTimeWithoutFrames) {
  RunResult r = RunScript(world, "skip-real 11000\nexpect /realTime >= 11000\nexpect /frame == 1\n");
  EXPECT_EQ(r.code, 0) << r.errors;
}

TEST_F(RunnerTest, NumbersOutOfRangeAndValuesThatWouldHangOrCrashAreErrors) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // Messages are matched as substrings. Of the numeric limits, 3000000000 is above the 32-bit
  // maximum of 2147483647, and 1e39 is above the largest float, about 3.4e38.
  struct Case {
    std::string script;
    const char* message;
  } cases[] = {
      {"frame-time 0\n", "frame time must be more than 0"},
      {"frame-time 1e9\n", "frame time must be more than 0 and at most 1 s"},
      {"frame-time nan\n", "is not a number"},
      {"skip-real 1e17\n", "'1e17' is out of range"},
      {"skip-real -5\n", "out of range"},
      {"frames 1e300\n", "out of range"},
      {"frames 2.5\n", "not a whole number"},
      {"frames -1\n", "out of range"},
      {"wait 1e300\n", "out of range"},
      {"wait-real -1\n", "out of range"},
      {"wait-until /frame > 3 timeout 0\n", "timeout '0' is out of range"},
      {"seed -1\n", "out of range"},
      {"set-int COIN 3000000000\n", "out of range"},
      {"set-int COIN 1.5\n", "not a whole number"},
      {"set-float speed 1e39\n", "out of range"},
      {"set-string name \"\xff\xfe\"\n", "not valid UTF-8"},
      {"wheel 10 10 1e9\n", "out of range"},
      {"wheel 10 10\n", "needs 3 argument(s)"},
      {"wheel x 10 1\n", "'x' is not a number"},
      {"expect /frame == " + deep + "\n", "nests deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    eng::World w;
    w.SetStore(eng::KeyValueStore::OpenInMemory().store);
    RunResult r = RunScript(w, c.script);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    // A bad value has to be refused before it takes effect: at most one frame may have run.
    EXPECT_LE(w.time.frameCount, 1);
  }
}

TEST_F(RunnerTest, ARunOverItsWallClockLimitEndsWithAnError) {
  eng::ScriptRunner runner(world, {});
  // The script asks for 100000 s in steps of a millionth of a second, which is 1e11 frames, so
  // only this limit can end it soon.
  runner.SetWallClockLimit(0.05);
  std::ostringstream dumps, errors;
  // Days of game time: far more than the limit allows.
  EXPECT_EQ(runner.Run(eng::ParseScript("frame-time 0.000001\nwait-real 100000\n"), dumps, errors), 2);
  EXPECT_NE(errors.str().find("wall-clock limit of 0.05 s"), std::string::npos) << errors.str();
}

TEST_F(RunnerTest, DumpsSurviveBytesThatAreNotUtf8) {
  // The byte 0xFF never occurs in UTF-8. It is written straight to the store because the
  // set-string command refuses such text.
  world.store().SetString("name", "Bob \xff");  // a hand-edited store
  RunResult r = RunScript(world, "dump\ndump\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  // Each dump is a line of its own, so the output as a whole is not one JSON document and only the
  // first line is parsed.
  auto first = nlohmann::json::parse(r.dumps.substr(0, r.dumps.find('\n')));
  // The bad byte comes out as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
  EXPECT_EQ(first["keys"]["name"], "Bob \xEF\xBF\xBD");
}

TEST_F(RunnerTest, AConditionBuildsOnlyThePartOfTheDumpItReads) {
  int roundCalls = 0, otherCalls = 0;
  eng::ScriptRunner::Hooks hooks;
  hooks.stateProviders["round"] = [&] {
    ++roundCalls;
    // The value stays 0 until frame 5, so the wait must ask this provider afresh on each check,
    // hence at least five calls.
    return nlohmann::json{{"spawns", world.time.frameCount >= 5 ? 1 : 0}};
  };
  hooks.stateProviders["other"] = [&] {
    ++otherCalls;
    return nlohmann::json::object();
  };
  world.store().SetInt("COIN", 5);
  RunResult r = RunScript(world, "wait-until /state/round/spawns == 1\nexpect /keys/COIN == 5\n", hooks);
  EXPECT_EQ(r.code, 0) << r.errors;
  EXPECT_GE(roundCalls, 5);
  // Neither path in the script leads into the other provider's state, so it must not be called at
  // all.
  EXPECT_EQ(otherCalls, 0);
}

}  // namespace

namespace {

TEST_F(RunnerTest, TheWheelTurnsWhereThePointerIs) {
  struct Probe : eng::Component {
    std::vector<eng::InputEvent> seen;
    void OnUpdate() override {
      // Events are copied while their frame runs, since the test can look at them only after the
      // script has ended.
      for (const auto& e : world().input.frameEvents())
        if (e.kind == eng::InputEvent::Kind::Wheel) seen.push_back(e);
    }
  };
  auto* probe = world.CreateObject("Probe")->AddComponent<Probe>();
  RunResult r = RunScript(world, "wheel 30 40 -2.5\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0].position, eng::Vec2(30, 40));
  EXPECT_EQ(probe->seen[0].wheel, -2.5f);
}

TEST_F(RunnerTest, TypedTextGoesToTheFocusedFieldAndTheBackKeyTakesItsLastCharacter) {
  world.AddSystem(std::make_unique<eng::UIEventSystem>(world));
  auto* field = world.CreateObject("Field")->AddComponent<eng::UIInputField>();
  field->Focus();
  RunResult r = RunScript(world, "type \"abc d\"\nback\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  // Typing gives "abc d" and back removes the d, leaving the space before it in place.
  EXPECT_EQ(field->text(), "abc ");
  EXPECT_EQ(RunScript(world, "type \"\xff\"\n").code, 2);  // not UTF-8
}

}  // namespace
