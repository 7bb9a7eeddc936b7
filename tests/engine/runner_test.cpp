// The headless script runner: commands, waits, expectations and its errors.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/runner/script_runner.h"
#include "engine/storage/key_value_store.h"

namespace {

struct RunResult {
  int code;
  std::string dumps, errors;
};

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
  world.time.timeScale = 0;
  RunResult r = RunScript(world, "wait-real 0.5\nexpect /realTime == 0.5\nexpect /time == 0\n");
  EXPECT_EQ(r.code, 0) << r.errors;
  world.time.timeScale = 0.5f;
  r = RunScript(world, "wait 1\nexpect /time >= 1\nexpect /realTime >= 2.5\n");
  EXPECT_EQ(r.code, 0) << r.errors;
}

TEST_F(RunnerTest, ScaledWaitAtTimeScaleZeroFailsInsteadOfHanging) {
  world.time.timeScale = 0;
  RunResult r = RunScript(world, "wait 1\n");
  EXPECT_EQ(r.code, 2);
}

TEST_F(RunnerTest, DumpShowsSceneKeysAndObjects) {
  world.RegisterScene("Main", 2, [](eng::World& w) { w.CreateObject("Hero")->localPosition = {1, 2}; });
  world.LoadSceneNow("Main");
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
  RunResult r = RunScript(world, "wait-until late\nexpect /frame == 10\n", hooks);
  EXPECT_EQ(r.code, 0) << r.errors;
}

TEST_F(RunnerTest, SkipRealJumpsRealTimeWithoutFrames) {
  RunResult r = RunScript(world, "skip-real 11000\nexpect /realTime >= 11000\nexpect /frame == 1\n");
  EXPECT_EQ(r.code, 0) << r.errors;
}

}  // namespace
