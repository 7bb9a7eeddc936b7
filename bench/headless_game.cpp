/*
 * Builds a world that runs without a window and drives it by script commands or by plain frames.
 * The constructor's order matters: store, random seed and draw list are in place before the game
 * is installed, the runner takes the hooks gathered after that, and the first scene loads last. A
 * failed store, script or scenario file ends the process through Fail, so callers have no error to
 * handle.
 */
#include "bench/headless_game.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/storage/key_value_store.h"
#include "game/boot/game_install.h"

namespace bench {

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "benchmark setup failed: %s\n", message.c_str());
  std::exit(1);
}

}  // namespace

HeadlessGame::HeadlessGame(int width, int height, unsigned seed) {
  world_ = std::make_unique<eng::World>(eng::WorldOptions{width, height, true});
  auto store = eng::KeyValueStore::OpenInMemory();
  if (!store.store) Fail(store.error);
  world_->SetStore(std::move(store.store));
  world_->random.Seed(seed);
  drawList_ = std::make_unique<eng::DrawList>(width, height);
  world_->SetDrawList(drawList_.get());
  services_ = std::make_unique<AppServices>(*world_, /*windowed=*/false);
  game::InstallGame(*world_);
  eng::ScriptRunner::Hooks hooks = services_->ScriptHooks();
  hooks.stateProviders = game::StateProviders(*world_);
  hooks.conditions = game::ScriptConditions(*world_);
  runner_ = std::make_unique<eng::ScriptRunner>(*world_, std::move(hooks));
  world_->LoadSceneNow(world_->SceneNameOf(0));
}

void HeadlessGame::Play(const eng::ParsedScript& script) {
  std::ostringstream dumps, errors;
  if (runner_->Run(script, dumps, errors) != 0) Fail(errors.str());
}

void HeadlessGame::Frames(long count) {
  for (long i = 0; i < count; ++i) runner_->Step();
}

// With an empty splitVerb every command lands in `before`. Otherwise the first match and all that
// follows go to `from`: the commands A, expect, B split at expect give A, then expect and B. A
// split that never matches fails, so `from` cannot be silently empty.
ScriptParts LoadScenario(const std::string& fileName, const std::string& splitVerb, const std::string& splitArg) {
  std::string path = std::string(RAGDOLL_SOURCE_DIR) + "/tests/scenarios/" + fileName;
  std::ifstream in(path);
  if (!in) Fail("cannot read " + path);
  std::stringstream source;
  source << in.rdbuf();
  eng::ParsedScript all = eng::ParseScript(source.str());
  if (!all.error.empty()) Fail(path + ": " + all.error);
  ScriptParts parts;
  bool split = false;
  for (auto& cmd : all.commands) {
    if (!split && !splitVerb.empty() && cmd.verb == splitVerb &&
        (splitArg.empty() || (!cmd.args.empty() && cmd.args[0] == splitArg)))
      split = true;
    (split ? parts.from : parts.before).commands.push_back(cmd);
  }
  if (!splitVerb.empty() && !split) Fail(path + " has no '" + splitVerb + "' command");
  return parts;
}

}  // namespace bench
