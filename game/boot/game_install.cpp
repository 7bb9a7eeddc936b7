/*
 * Wires the game into the engine: InstallGame registers layers, templates and scenes with a world
 * and picks the folder for level files, while StateProviders and ScriptConditions return maps from
 * a name to a callback. The callbacks look up live objects when they are called, not when the map
 * is built, so one map serves across scene changes. Objects that are absent at that moment leave
 * their keys out or give a fallback value. Some callbacks hold the world by reference or pointer,
 * so the world must outlive the map.
 */
#include "game/boot/game_install.h"

#include <filesystem>

#include "engine/platform/platform_services.h"
#include "engine/storage/key_value_store.h"
#include "game/content/editor/editor_scene.h"
#include "game/editor/customize_manager.h"
#include "game/editor/level_files.h"
#include "game/editor/rotate_scale_control.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/content/boot_scene.h"
#include "game/content/duel/lobby_scene.h"
#include "game/content/duel/match_scene.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/duel_state.h"
#include "game/content/home_scene.h"
#include "game/content/layers.h"
#include "game/content/level_main.h"
#include "game/content/placeholder_scenes.h"
#include "game/content/ragdoll_template.h"
#include "game/content/scenes.h"
#include "game/dialogues/dialogue_runner.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/hazards/pooled_turret.h"
#include "game/play/player_control_manager.h"
#include "game/play/props/props_position_manager.h"
#include "game/play/props/props_select_manager.h"
#include "game/play/vehicles/vehicles_movement.h"
#include "game/play/vehicles/wheel_script.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/score/score_manager.h"
#include "game/progression/mission_control.h"
#include "game/progression/mission_manager.h"
#include "game/screens/gui_manager.h"
#include "game/screens/score_end_game.h"
#include "game/screens/home_scripts.h"
#include "game/screens/start_manager.h"
#include "game/screens/titlesanimation.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/state_dump.h"

namespace game {

namespace {

// Gives JSON null for an empty reference, so a reader can tell a missing animator from one in a
// named state.
nlohmann::json AnimatorState(const eng::Ref<eng::Animator>& a) {
  if (auto* p = a.Get()) return p->currentStateName();
  return nullptr;
}

// Keys written outright are there in every dump, with null, false or an empty string standing for
// a missing widget. Keys behind an if appear only while their object exists, so a reader must
// allow for their absence.
nlohmann::json LevelScreens(GUIManager& gui) {
  nlohmann::json j;
  j["overlay"] = AnimatorState(gui.MoreBlack);
  j["isPaused"] = gui.isPaused;
  j["pause"] = BadLogic::pause;
  // A missing button reads the same as one that cannot be pressed.
  j["pauseButton"] = gui.PauseBtn ? gui.PauseBtn->interactable : false;
  j["coinLabel"] = gui.txtCoinmain ? gui.txtCoinmain->text : "";
  j["booster"] = AnimatorState(gui.Booster);
  if (auto* pcm = PlayerControlManager::Instance.Get()) {
    j["launchPanel"] = AnimatorState(pcm->StartAnimator);
    j["launchButton"] = pcm->btnPlay && pcm->btnPlay->activeInHierarchy();
    j["previewButton"] = pcm->btnView && pcm->btnView->activeInHierarchy();
  }
  // While the banner's object is inactive this says "off", whatever state its animator was left
  // in. With no mission control or no banner the key is left out.
  if (auto* banner = gui.missionControl ? gui.missionControl->missionMan.Get() : nullptr)
    j["missionBanner"] = banner->gameObject().activeInHierarchy() ? AnimatorState(banner->animator) : "off";
  // This asks for the panel's own switch, not the hierarchy's as the banner does, so a panel
  // switched on under an inactive parent still reports its animator's state.
  if (auto* pause = gui.PauseObj.Get()) j["pausePanel"] = pause->activeSelf() ? AnimatorState(gui.PauseAnimator) : "off";
  if (auto* t = gui._titles.Get()) j["title"] = t->TitleText ? t->TitleText->text : "";
  if (auto* s = ScoreManager::Instance.Get()) j["rateButton"] = s->LikeAnimator && s->LikeAnimator->activeInHierarchy();
  if (ScoreEndGame* end = gui.scoreEndGame.Get()) {
    nlohmann::json panel;
    panel["shown"] = end->gameObject().activeInHierarchy();
    panel["state"] = AnimatorState(end->anim);
    nlohmann::json rows = nlohmann::json::array();
    // An empty entry still adds an empty string, so a row's index here matches its index in TEXTS.
    for (auto& t : end->TEXTS) rows.push_back(t ? t->text : "");
    panel["rows"] = rows;
    panel["doubleCoin"] = end->DoubleCoinBtn ? end->DoubleCoinBtn->interactable : false;
    panel["lastEarn"] = end->TextLastEarnTxt ? end->TextLastEarnTxt->text : "";
    panel["doubled"] = end->TextDoubleTxt ? end->TextDoubleTxt->text : "";
    panel["itemReveal"] = end->TransitionObj ? end->TransitionObj->activeSelf() : false;
    j["endPanel"] = panel;
  }
  return j;
}

}  // namespace

// The data folder is worked out once, during this call, so the platform services and the store
// must already be attached to the world to have a say in it.
void InstallGame(eng::World& world) {
  content::RegisterLayers();
  content::RegisterRagdollTemplates(world);
  world.RegisterScene("Boot", content::kBootSceneIndex, content::BuildBootScene);
  world.RegisterScene("Home", content::kHomeSceneIndex, content::BuildHomeScene);
  world.RegisterScene("Main", content::kMainSceneIndex, content::BuildMainScene);
  content::RegisterPlaceholderScenes(world);
  world.RegisterScene("PvP", content::kPvPSceneIndex, content::BuildLobbyScene);
  world.RegisterScene("PvPMain", content::kPvPMainSceneIndex, content::BuildMatchScene);
  world.RegisterScene("Refresh", content::kRefreshSceneIndex, content::BuildRefreshScene);
  content::RegisterEditorScene(world);
  // Level files live beside the saved game; a game kept in memory keeps them there too.
  std::string dataFolder;
  // The platform's folder wins whenever the services exist, even if it is empty. Otherwise the
  // store's path decides: "saves/prefs.sqlite" gives "saves", while no store, an empty path or
  // ":memory:" leaves the folder empty.
  if (auto* services = world.GetSystem<eng::PlatformServices>()) dataFolder = services->dataFolder();
  else if (world.HasStore() && !world.store().Path().empty() && world.store().Path() != ":memory:")
    dataFolder = std::filesystem::path(world.store().Path()).parent_path().string();
  LevelFiles::UseDataFolder(dataFolder);
}

bool SetRoomsServer(std::string_view hostAndPort) { return duel::SetServerAddress(hostAndPort); }

// Each provider builds a fresh value on every call. A json that is never given a key stays null,
// so a provider with nothing to tell yields null and not an empty object.
std::map<std::string, std::function<nlohmann::json()>> StateProviders(eng::World& world) {
  std::map<std::string, std::function<nlohmann::json()>> out;
  out["duel"] = [&world] { return duel::DuelState(world); };
  out["editor"] = [&world] {
    nlohmann::json j;
    j["playing"] = BadLogic::isPlayCustomize;
    j["selected"] = RotateScaleControl::IsSelectedBlock;
    j["file"] = CustomizeManager::SceneFile;
    nlohmann::json saved = nlohmann::json::array();
    for (const auto& r : LevelFiles::ValidSaves()) saved.push_back(r.name);
    j["saved"] = saved;
    nlohmann::json items = nlohmann::json::array();
    // The JSON library makes an object from a list of pairs that each begin with a string, and an
    // array from other lists. So each item gets named keys, while a position of 3 and 4 becomes
    // [3, 4].
    for (const SavedObject& o : LevelFiles::Capture(world))
      items.push_back({{"template", o.templateName},
                       {"position", {o.position.x, o.position.y}},
                       {"rotation", o.rotation},
                       {"scale", {o.scale.x, o.scale.y}},
                       {"size", {o.colliderSize.x, o.colliderSize.y}}});
    j["items"] = items;
    return j;
  };
  // Each group of keys hangs on its own singleton. With a PlayerControlManager but no
  // PlayerMovement yet, the result has "fill" and "launches" but no "airTime" or "root".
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
    if (auto* s = ScoreManager::Instance.Get()) {
      j["damage"] = s->curScore;
      j["total"] = s->totalScore;
      j["coinEarned"] = s->coinEarned;
      j["best"] = s->bestScore;
      j["rows"] = s->texts;
    }
    if (auto* g = GUIManager::Instance.Get()) j["endGames"] = g->endGameCount;
    return j;
  };
  // Home and level objects are looked up separately, so the keys show which of them exist now;
  // "nameMap" is written in either case.
  out["screens"] = [w = &world] {
    nlohmann::json j;
    j["nameMap"] = BadLogic::nameMap;
    if (auto* start = StartManager::Instance.Get()) {
      j["homeOverlay"] = AnimatorState(start->MoreBlack);
      j["curtain"] = AnimatorState(start->Loading);
      j["mapPanelOpen"] = start->isClickPlay;
    }
    if (auto* home = w->FindObjectOfType<HomeScripts>()) {
      j["exitPanel"] = AnimatorState(home->ExitPanel);
      j["backKeyTaken"] = HomeScripts::isClickBackKey;
    }
    if (auto* gui = GUIManager::Instance.Get()) j["level"] = LevelScreens(*gui);
    return j;
  };
  out["vehicle"] = [] {
    nlohmann::json j;
    auto* pcm = PlayerControlManager::Instance.Get();
    VehiclesMovement* v = pcm ? pcm->vehiclesMovement.Get() : nullptr;
    // Written before the early return, so it is reported even when there is no vehicle to
    // describe; the keys below need one.
    j["riding"] = pcm && pcm->isVehicles;
    if (!v) return j;
    j["name"] = v->gameObject().name;
    j["playerExit"] = v->playerExit;
    j["ignorePlayer"] = v->ignorePlayer;
    j["ignore"] = v->ignore_;
    // Only parts that still resolve and are marked breaked are counted; an empty reference adds
    // nothing.
    int broken = 0;
    for (auto& w : v->wheelScripts)
      if (auto* part = w.Get(); part && part->breaked) ++broken;
    j["broken"] = broken;
    // One wheel with its motor on is enough: off, on, off gives true. With no wheels it stays
    // false.
    bool motors = false;
    for (auto& w : v->wheelJonit2D)
      if (auto* wheel = w.Get()) motors |= wheel->useMotor();
    j["motors"] = motors;
    auto p = v->gameObject().position();
    j["position"] = {p.x, p.y};
    return j;
  };
  out["dialogue"] = [] {
    nlohmann::json j;
    DialogueRunner* runner = DialogueRunner::Instance.Get();
    // Without a runner the result is null, which differs from a runner that exists but is not
    // running.
    if (!runner) return j;
    j["running"] = runner->running();
    j["panel"] = runner->dialoguePanel && runner->dialoguePanel->activeInHierarchy();
    j["step"] = runner->step();
    j["text"] = runner->rawText();
    j["visible"] = runner->visibleCount();
    j["options"] = runner->optionLabels();
    j["continue"] = runner->continueShown();
    j["focus"] = runner->focused();
    return j;
  };
  out["props"] = [w = &world] {
    // The placed props by spot, and the projectiles their turrets have out.
    nlohmann::json j;
    // Made an object up front so that no placed props reads as {} and not null. A marker named
    // "thisPos2" adds key "2" with its parent's name as the value, or an empty string when it has
    // no parent.
    j["placed"] = nlohmann::json::object();
    for (int k = 0; k < PropsPositionManager::kChoosableSpots; ++k)
      if (auto* placed = w->Find("thisPos" + std::to_string(k)))
        j["placed"][std::to_string(k)] = placed->parent() ? placed->parent()->name : "";
    // Sums the active copies in each turret's pool, a bool adding 0 or 1, so pools with 2 and 3
    // active copies give 5. Turrets with inMap set are left out.
    int shots = 0;
    for (auto* turret : w->FindObjectsOfType<PooledTurret>())
      if (auto* pool = turret->bullets.Get(); pool && !turret->inMap)
        for (auto& copy : pool->objectsPool) shots += copy && copy->activeSelf();
    j["shotsOut"] = shots;
    if (auto* gui = GUIManager::Instance.Get())
      if (auto* shop = gui->propsleSelect.Get()) j["shop"] = AnimatorState(shop->anim);
    return j;
  };
  out["saved"] = [] { return GameStateDump(); };
  return out;
}

// Each condition looks its objects up afresh and is false while one is missing, so a script may
// begin to wait before the round has created them.
std::map<std::string, std::function<bool()>> ScriptConditions(eng::World&) {
  std::map<std::string, std::function<bool()>> out;
  out["ragdoll-spawned"] = [] { return bool(PlayerMovement::Instance); };
  out["flying"] = [] {
    auto* pm = PlayerMovement::Instance.Get();
    return pm && pm->checking;
  };
  // An active panel is not enough: its animator must exist and be disabled as well, so the
  // condition stays false for as long as the animator is enabled.
  out["end-panel-shown"] = [] {
    auto* gui = GUIManager::Instance.Get();
    ScoreEndGame* end = gui ? gui->scoreEndGame.Get() : nullptr;
    return end && end->gameObject().activeInHierarchy() && end->anim && !end->anim->enabled();
  };
  return out;
}

}  // namespace game
