#include "game/boot/game_install.h"

#include "engine/core/world.h"
#include "game/content/layers.h"
#include "game/content/level_main.h"
#include "game/content/ragdoll_template.h"
#include "game/play/player_control_manager.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/score/score_manager.h"
#include "game/screens/gui_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/state_dump.h"
#include "game/state/state_singletons.h"

namespace game {

namespace {
constexpr int kBootSceneIndex = 0;
}

void InstallGame(eng::World& world) {
  content::RegisterLayers();
  content::RegisterRagdollTemplates(world);
  world.RegisterScene("Boot", kBootSceneIndex, [](eng::World& w) {
    CreateStateSingletons(w);
    CoinManager::GetCoin();
    w.LoadScene(content::kMainSceneIndex);
  });
  world.RegisterScene("Main", content::kMainSceneIndex, content::BuildMainScene);
}

std::map<std::string, std::function<nlohmann::json()>> StateProviders(eng::World&) {
  std::map<std::string, std::function<nlohmann::json()>> out;
  out["round"] = [] {
    nlohmann::json j;
    j["playing"] = BadLogic::playing;
    j["coin"] = CoinManager::coin;
    if (auto* pcm = PlayerControlManager::Instance.Get()) {
      j["pressing"] = pcm->pressing;
      j["fill"] = pcm->DisplayedFill();
      j["pose"] = pcm->currentIndexPose;
      j["launches"] = pcm->launchCount;
      j["spawns"] = pcm->isStart;
    }
    if (auto* pm = PlayerMovement::Instance.Get()) {
      j["airTime"] = pm->timerAir;
      j["flips"] = pm->angleMove();
      j["checking"] = pm->checking;
      j["restTimer"] = pm->timer;
      j["bones"] = pm->countTimeBone;
      auto p = pm->gameObject().position();
      j["root"] = {p.x, p.y};
    }
    if (auto* s = ScoreManager::Instance.Get()) j["damage"] = s->curScore;
    if (auto* g = GUIManager::Instance.Get()) j["endGames"] = g->endGameCount;
    return j;
  };
  out["saved"] = [] { return GameStateDump(); };
  return out;
}

std::map<std::string, std::function<bool()>> ScriptConditions(eng::World&) {
  std::map<std::string, std::function<bool()>> out;
  out["ragdoll-spawned"] = [] { return bool(PlayerMovement::Instance); };
  out["flying"] = [] {
    auto* pm = PlayerMovement::Instance.Get();
    return pm && pm->checking;
  };
  return out;
}

}  // namespace game
