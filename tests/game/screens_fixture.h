#pragma once
// A whole game in a world of its own (in-memory store, recorded audio): boot
// through home into "Main", or straight into "Main" with the persistent
// objects, and helpers that run real or scaled time and tap buttons by name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_walk.h"
#include "game/boot/game_install.h"
#include "game/play/player_control_manager.h"
#include "game/play/score/score_manager.h"
#include "game/progression/achievements.h"
#include "game/screens/gui_manager.h"
#include "game/screens/score_end_game.h"
#include "game/services/ads_controller.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/state_singletons.h"

struct ScreensWorld : ::testing::Test {
  static constexpr float kDt = 1 / 64.0f;
  std::unique_ptr<eng::World> world;
  eng::RecordingAudioBackend* recorder = nullptr;

  void SetUp() override {
    BadLogic::playing = BadLogic::pause = false;
    BadLogic::isPlayCustomize = BadLogic::isEditCustom = false;
    BadLogic::isWatchVideoDiamond1 = BadLogic::isWatchVideoDiamond2 = BadLogic::isWatchVideoDiamond3 = false;
    BadLogic::isWatchVideoDiscount = BadLogic::isWatchVideoFreeOpen = false;
    BadLogic::nameMap = 0;
    CoinManager::coin = 0;
    ScoreEndGame::isDoubleCoin = false;
    AdsController::rewardLoadedForTests = false;
    AdsController::rewardShows = 0;
    Achievements::isLoadDone = true;
    PlayerControlManager::OnFinish.Clear();
    world.reset();  // a table test sets up again: the old world goes first
    world = std::make_unique<eng::World>();
    world->SetStore(eng::KeyValueStore::OpenInMemory().store);
    world->store().SetInt("Sound", 1);
    auto backend = std::make_unique<eng::RecordingAudioBackend>();
    recorder = backend.get();
    world->AddSystem(std::make_unique<eng::AudioSystem>(std::move(backend)));
    game::InstallGame(*world);
  }
  void TearDown() override { AdsController::rewardLoadedForTests = false; }

  eng::KeyValueStore& store() { return world->store(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame(kDt);
  }
  /// Runs frames until `seconds` of real time have passed.
  void RealSeconds(double seconds) {
    double until = world->time.unscaledTime + seconds - 1e-9;
    while (world->time.unscaledTime < until) world->Frame(kDt);
  }
  /// Runs frames until `done` holds, at most `realSeconds`; false on timeout.
  bool Until(const std::function<bool()>& done, double realSeconds = 10) {
    double until = world->time.unscaledTime + realSeconds;
    while (!done()) {
      if (world->time.unscaledTime >= until) return false;
      world->Frame(kDt);
    }
    return true;
  }
  bool InScene(const char* name) const { return world->activeSceneName() == name; }

  eng::UIButton* Button(const std::string& name) {
    eng::GameObject* o = eng::FindUIElement(*world, name);
    return o ? o->GetComponent<eng::UIButton>() : nullptr;
  }
  /// Taps a shown, interactable button, then runs a frame.
  void Tap(const std::string& name) {
    eng::UIButton* b = Button(name);
    ASSERT_NE(b, nullptr) << name << " is not shown";
    ASSERT_TRUE(b->IsInteractable()) << name << " is not interactable";
    b->Click();
    Frames(1);
  }
  /// What a press at the centre of the shown element `name` lands on (the
  /// topmost hit); null when it is not shown or nothing takes the press.
  eng::GameObject* HitAtCentreOf(const std::string& name) {
    eng::GameObject* o = eng::FindUIElement(*world, name);
    if (!o) return nullptr;
    auto hits = eng::UIRaycastAll(*world, o->GetComponent<eng::UIRect>()->screenRect().Center());
    return hits.empty() ? nullptr : hits.front().object;
  }
  /// `object` is `root` or lies below it.
  static bool Within(const eng::GameObject* object, const eng::GameObject* root) {
    return object && root && (object == root || object->IsChildOf(root));
  }
  /// The visible graphics drawn after the shown element `name` (its own
  /// subtree aside) that overlap it on screen.
  std::vector<std::string> DrawnOver(const std::string& name) {
    eng::GameObject* target = eng::FindUIElement(*world, name);
    std::vector<std::string> over;
    if (!target) return over;
    eng::Rect r = target->GetComponent<eng::UIRect>()->screenRect();
    bool after = false;
    for (eng::Canvas* canvas : eng::CanvasesInDrawOrder(*world))
      eng::WalkCanvas(*canvas, [&](eng::GameObject& o, const eng::UIWalkState& state) {
        if (&o == target) after = true;
        if (!after || &o == target || o.IsChildOf(target)) return;
        auto* g = o.GetComponent<eng::UIGraphic>();
        if (!g || !g->enabled() || g->DrawnColor(state).a <= 0.01f) return;
        const eng::Rect& s = state.screenRect;
        if (s.min.x < r.max.x && r.min.x < s.max.x && s.min.y < r.max.y && r.min.y < s.max.y) over.push_back(o.name);
      });
    return over;
  }
  eng::GameObject* Object(const std::string& name) {
    for (auto& o : world->objects())
      if (o->name == name) return o.get();
    return nullptr;
  }

  /// The persistent objects, then "Main" up to its launch menu.
  void StartLevel() {
    game::CreateStateSingletons(*world);
    Frames(1);  // they turn persistent before their first frame
    world->LoadSceneNow("Main");
    ASSERT_TRUE(Until([this] { return LaunchPanel() && LaunchPanel()->IsInState("Shown"); }, 5));
  }

  GUIManager& gui() { return *GUIManager::Instance.Get(); }
  PlayerControlManager& pcm() { return *PlayerControlManager::Instance.Get(); }
  ScoreManager& score() { return *ScoreManager::Instance.Get(); }
  ScoreEndGame& endPanel() { return *gui().scoreEndGame.Get(); }
  eng::Animator* LaunchPanel() {
    auto* p = PlayerControlManager::Instance.Get();
    return p ? p->StartAnimator.Get() : nullptr;
  }

  /// A scored round ends as the ragdoll ends one: rows, then the controller.
  void EndScoredRound(int damage = 5000) {
    BadLogic::playing = true;
    score().SetScore(damage);
    score().SetScoreALL(1.5f, 2, 1, 0);
    BadLogic::playing = false;
    gui().OnEndGame();
  }
  /// Until the end panel's show clip has stopped the clock.
  void UntilEndShow() {
    ASSERT_TRUE(Until([this] { return world->time.timeScale == 0; }, 3)) << "endShow never came";
  }

  int OneShots(const std::string& clipName) const {
    int n = 0;
    for (auto& e : recorder->EventsOf(eng::AudioEventKind::PlayOneShot)) n += e.clipName == clipName;
    return n;
  }
  static int TriggerCount(const eng::Animator& a, const std::string& trigger) {
    int n = 0;
    for (auto& name : a.log().Names(eng::AnimatorLogEntry::Kind::Trigger)) n += name == trigger;
    return n;
  }
};
