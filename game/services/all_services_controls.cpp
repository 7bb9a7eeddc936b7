/*
 * Static entry points pass the game's requests to the platform services, while the registered
 * instance holds the board and achievement ids and runs the screenshot coroutine. Board and
 * achievement screens need a sign-in: the first call starts it and returns, and a later call does
 * the work. When the services runtime starts, the subscription made in OnEnable triggers a board
 * report by the same route. Scores and coins are read from the key-value store, the other board
 * values from the data manager, and a missing source counts as 0.
 */
#include "game/services/all_services_controls.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/storage/key_value_store.h"
#include "game/services/ads_controller.h"
#include "game/state/bad_logic.h"
#include "game/state/data_manager.h"
#include "game/state/stored_keys.h"

namespace {

// The static calls have no component to ask for a world, so they use the current one; null means
// there is none and the callers skip their work.
eng::PlatformServices* Platform() {
  eng::World* w = eng::World::Current();
  return w ? &eng::PlatformServices::Of(*w) : nullptr;
}

// Null also when the world exists but has no store, so callers must test the result before
// reading.
eng::KeyValueStore* Store() {
  eng::World* w = eng::World::Current();
  return w && w->HasStore() ? &w->store() : nullptr;
}

/// Signed in to game services; otherwise the sign-in is started.
bool SignedInOrStart(eng::GameServices& gs) {
  if (gs.IsInitialized()) return true;
  // The answer is false even though the sign-in has begun, so the call that starts it does not
  // open a screen or send a score itself.
  gs.Initialize();
  return false;
}

}  // namespace

void AllServicesControls::OnCreate() {
  if (AllServicesControls* other = Instance.Get(); other && other != this) {
    world().Destroy(&gameObject());
  } else {
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
  }
  eng::GameServices& gs = eng::PlatformServices::Of(world()).gameServices();
  // Reached by a duplicate too, so the test keeps a runtime that is already up from being started
  // again.
  if (!gs.IsRuntimeInitialized()) gs.InitializeRuntime();
}

void AllServicesControls::OnEnable() {
  // The returned id is kept because OnDisable needs it to unsubscribe; enabling again makes a new
  // subscription.
  runtimeSubscription_ = eng::PlatformServices::Of(world()).gameServices().runtimeInitialized.Subscribe(
      [this] { OnServicesRuntimeInitialized(); }, this);
}

void AllServicesControls::OnDisable() {
  eng::PlatformServices::Of(world()).gameServices().runtimeInitialized.Unsubscribe(runtimeSubscription_);
}

void AllServicesControls::OnDestroy() {
  // Only the registered instance clears the reference, so a duplicate's end leaves the live one
  // reachable.
  if (Instance.Get() == this) Instance = nullptr;
}

// --- Ads ----------------------------------------------------------------------------

void AllServicesControls::ShowRewardedAds() { AdsController::ShowReward(); }
void AllServicesControls::ShowBanner() { AdsController::RequestBanner(); }
void AllServicesControls::HideBanner() { AdsController::HideBanner(); }
void AllServicesControls::DestroyBanner() { AdsController::DestroyBanner(); }

// --- Consent, review, links -----------------------------------------------------------

void AllServicesControls::InitAllService() {
  if (auto* p = Platform()) p->tracking().RequestAuthorization(nullptr);
}

void AllServicesControls::RequestRating() {
  if (auto* p = Platform()) p->store().RequestReview();
}

void AllServicesControls::OpenUrl(const std::string& url) {
  // Recorded before the platform is looked up, so the link is kept even when there is no platform
  // to open it.
  lastOpenedUrl = url;
  if (auto* p = Platform()) p->store().OpenUrl(url);
}

// --- Leaderboards and achievements -------------------------------------------------------

int AllServicesControls::BestScoreForBoard() {
  eng::KeyValueStore* store = Store();
  if (!store) return 0;
  // Nothing writes "QazBestScoreInGame", so the board would always read 0:
  // the best of every map's "<map>BESTSCORE" counts as well.
  int best = int(store->GetFloat(stored_keys::QazBestScoreInGame, 0));
  constexpr std::string_view kSuffix = stored_keys::kBestScoreSuffix;
  for (const auto& entry : store->AllEntries()) {
    std::string_view key = entry.key;
    // A key that is only the suffix has no map name. It must be skipped here, because all_of is
    // true for an empty range and the digit test below would let it through.
    if (!key.ends_with(kSuffix) || key.size() == kSuffix.size()) continue;
    std::string_view map = key.substr(0, key.size() - kSuffix.size());
    // Only names made wholly of digits count as maps: "3BESTSCORE" passes, "x3BESTSCORE" does not.
    // The cast is needed because isdigit is undefined for negative char values.
    if (!std::all_of(map.begin(), map.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      continue;
    // With 40 stored for one map and 75 for another, best ends at 75; with no matching key it
    // stays at the value read above.
    best = std::max(best, store->GetInt(key, 0));
  }
  return best;
}

void AllServicesControls::ReportLeaderboards() {
  eng::GameServices& gs = eng::PlatformServices::Of(world()).gameServices();
  eng::KeyValueStore* store = Store();
  const DataManager* data = DataManager::Instance;
  // Takes a pointer to a DataManager getter, so the null test is written once and each counter
  // falls back to 0.
  auto counter = [data](int (DataManager::*get)() const) { return data ? (data->*get)() : 0; };
  // The wallet is an int key; read as a float it would always be 0.
  const int coins = store ? store->GetInt(stored_keys::COIN, 0) : 0;
  // The pairs refer to the id strings of this object instead of copying them, which holds because
  // the table does not outlive the call. All values are worked out before the first report is
  // sent.
  const std::pair<const std::string&, int> reports[] = {
      {leaderboardBestScore, BestScoreForBoard()},
      {leaderboardBestDistance, counter(&DataManager::Maps)},
      {leaderboardTotalCoins, coins},
      {leaderboardBestStage, counter(&DataManager::Missions)},
      {leaderboardCharactersUnlock, counter(&DataManager::Character)},
      {leaderboardVehiclesUnlock, counter(&DataManager::Vehicle)},
      {leaderboardPropsUnlock, counter(&DataManager::Props)},
      {leaderboardPlayTimes, counter(&DataManager::PlayTimes)},
  };
  // The sign-in is tested before each report, so the remaining ones are skipped if it is lost
  // partway.
  for (const auto& [board, value] : reports)
    if (gs.IsInitialized()) gs.ReportScore(board, value);
}

void AllServicesControls::InitLeaderBoard() {
  auto* p = Platform();
  if (!p || !SignedInOrStart(p->gameServices())) return;
  if (AllServicesControls* self = Instance.Get()) self->ReportLeaderboards();
}

void AllServicesControls::ShowLeaderboardUI() {
  auto* p = Platform();
  if (!p || !SignedInOrStart(p->gameServices())) return;
  // The scores are sent before the screen is opened. Without an instance there are no board ids,
  // so nothing is reported, but the screen still opens.
  if (AllServicesControls* self = Instance.Get()) self->ReportLeaderboards();
  p->gameServices().ShowLeaderboards();
}

void AllServicesControls::ShowAchievementUI() {
  auto* p = Platform();
  if (p && SignedInOrStart(p->gameServices())) p->gameServices().ShowAchievements();
}

// Each public unlock call passes a pointer to the member holding its id, and the id is read from
// the instance here. Unlike the board calls, this one does not start a sign-in: when signed out,
// the unlock is dropped and not kept for later.
void AllServicesControls::Unlock(std::string AllServicesControls::*field) {
  auto* p = Platform();
  AllServicesControls* self = Instance.Get();
  if (p && self && p->gameServices().IsInitialized()) p->gameServices().UnlockAchievement(self->*field);
}

// clang-format off
void AllServicesControls::UnlockNewbie() { Unlock(&AllServicesControls::Achievement_Newbie); }
void AllServicesControls::UnlockAchievement_BronzeHandymanMedal() { Unlock(&AllServicesControls::Achievement_BronzeHandymanMedal); }
void AllServicesControls::UnlockAchievement_SilverHandymanMedal() { Unlock(&AllServicesControls::Achievement_SilverHandymanMedal); }
void AllServicesControls::UnlockAchievement_GoldHandymanMedal() { Unlock(&AllServicesControls::Achievement_GoldHandymanMedal); }
void AllServicesControls::UnlockAchievement_BlonzeDiscovererMedal() { Unlock(&AllServicesControls::Achievement_BlonzeDiscovererMedal); }
void AllServicesControls::UnlockAchievement_SilverDiscovererMedal() { Unlock(&AllServicesControls::Achievement_SilverDiscovererMedal); }
void AllServicesControls::UnlockAchievement_GoldDiscovererMedal() { Unlock(&AllServicesControls::Achievement_GoldDiscovererMedal); }
void AllServicesControls::UnlockAchievement_BlonzeCollectorMedal() { Unlock(&AllServicesControls::Achievement_BlonzeCollectorMedal); }
void AllServicesControls::UnlockAchievement_SilverCollectorMedal() { Unlock(&AllServicesControls::Achievement_SilverCollectorMedal); }
void AllServicesControls::UnlockAchievement_GoldCollectorMedal() { Unlock(&AllServicesControls::Achievement_GoldCollectorMedal); }
void AllServicesControls::UnlockAchievement_BronzeAspirantsMedal() { Unlock(&AllServicesControls::Achievement_BronzeAspirantsMedal); }
void AllServicesControls::UnlockAchievement_SilverAspirantsMedal() { Unlock(&AllServicesControls::Achievement_SilverAspirantsMedal); }
void AllServicesControls::UnlockAchievement_GoldAspirantsMedal() { Unlock(&AllServicesControls::Achievement_GoldAspirantsMedal); }
void AllServicesControls::UnlockAchievement_BronzeCleverMedal() { Unlock(&AllServicesControls::Achievement_BronzeCleverMedal); }
void AllServicesControls::UnlockAchievement_SilverCleverMedal() { Unlock(&AllServicesControls::Achievement_SilverCleverMedal); }
void AllServicesControls::UnlockAchievement_GoldCleverMedal() { Unlock(&AllServicesControls::Achievement_GoldCleverMedal); }
void AllServicesControls::UnlockAchievement_BronzeRickMedal() { Unlock(&AllServicesControls::Achievement_BronzeRickMedal); }
void AllServicesControls::UnlockAchievement_SilverRickMedal() { Unlock(&AllServicesControls::Achievement_SilverRickMedal); }
void AllServicesControls::UnlockAchievement_GoldRickMedal() { Unlock(&AllServicesControls::Achievement_GoldRickMedal); }
// clang-format on

// --- Score share -------------------------------------------------------------------------

std::string AllServicesControls::ShareText(int bestScore, int coins, const std::string& link) {
  // A best score of 120 and 45 coins give "My Best Score:120| My TotalCoins: 45 | Link Download: "
  // followed by the link.
  return "HAHAAAAAA This game has an extremely fun PvP multiplayer mode. Come join me | My Best Score:" +
         std::to_string(bestScore) + "| My TotalCoins: " + std::to_string(coins) + " | Link Download: " + link;
}

void AllServicesControls::ShareScreenshot() {
  // The coroutine runs on the instance, so without one nothing is shared.
  if (AllServicesControls* self = Instance.Get()) self->StartSequence(self->ShareScreenshotSequence());
}

eng::Sequence AllServicesControls::ShareScreenshotSequence() {
  eng::KeyValueStore* store = Store();
  // The numbers and text are fixed before the first wait, so a change of map or wallet during the
  // following frames does not alter what is shared.
  const int best = store ? store->GetInt(stored_keys::BestScoreKey(BadLogic::nameMap), 0) : 0;
  const int coins = store ? store->GetInt(stored_keys::COIN, 0) : 0;
  shareScore = std::to_string(best);
  shareTotalCoins = std::to_string(coins);
  ShareContent = ShareText(best, coins, UrlStore);

  co_await eng::EndOfFrame();
  eng::PlatformServices& platform = eng::PlatformServices::Of(world());
  std::string error;
  // An empty path is the sign of a failed save; it also replaces the path of an earlier
  // screenshot, so an old picture is not shared by mistake.
  TwoStepScreenshotPath =
      platform.screen().SaveScreenshot(platform.dataFolder(), TwoStepScreenshotName + ".png", &error);
  if (TwoStepScreenshotPath.empty()) platform.log().Write("share: no screenshot: " + error);

  co_await eng::EndOfFrame();
  // The failure was logged above, so the coroutine just ends here.
  if (TwoStepScreenshotPath.empty()) co_return;
  eng::ShareRequest request;
  // The picture is read back from the saved file into the request; if that fails, nothing is
  // shared and the reason is logged.
  if (!eng::ReadPng(TwoStepScreenshotPath, &request.image, &error)) {
    platform.log().Write("share: " + error);
    co_return;
  }
  request.fileName = TwoStepScreenshotName + ".png";
  request.text = ShareContent;
  platform.shareSheet().Share(request);
}
