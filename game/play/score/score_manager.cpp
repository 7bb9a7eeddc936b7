/*
 * Turns one try into points, coins, lifetime totals and a best score. Damage gathers in curScore
 * during the try; SetScoreALL then adds damage, air time and the counted rows into totalScore,
 * derives the coins from it and hands the row texts to the end panel. totalScore is added to, not
 * set, so _resetScore has to run before another try is scored. SetScoreALL also raises
 * isnewbestscore, which NewBestOnAnimation reads to choose between the record show and the delayed
 * item reveal, and which HideNewBestAnimation clears. Custom levels show their points but earn no
 * coins and change no lifetime total or record.
 */
#include "game/play/score/score_manager.h"

#include <climits>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/play/fx.h"
#include "game/progression/mission_control.h"
#include "game/screens/gui_manager.h"
#include "game/screens/likeani.h"
#include "game/screens/score_end_game.h"
#include "game/screens/titlesanimation.h"
#include "game/services/ads_controller.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/translate_phrase.h"
#include "game/state/stored_keys.h"

namespace {

constexpr int kCoinDivisorWithAd = 404;
constexpr int kCoinDivisor = 809;
constexpr int kCoinCap = 15000;
constexpr int kPointsPerCoinAboveCap = 100000;

// Converting a NaN or an out-of-range double to int is undefined in C++, so those cases are
// settled before the cast. Whatever passes is cut toward zero; callers that want rounding do it
// first.
int ClampToInt(double v) {
  if (!(v == v)) return 0;  // NaN
  if (v >= double(INT_MAX)) return INT_MAX;
  if (v <= double(INT_MIN)) return INT_MIN;
  return int(v);
}

/// Points of a counted row, rounded half to even from the float product.
int RowPoints(float weight, float quantity) { return ClampToInt(eng::RoundHalfEven(double(weight * quantity))); }

/// To two decimals, ties to even: 3.125 → 3.12.
float RoundTwoDecimals(float v) { return float(eng::RoundHalfEven(double(v) * 100) / 100); }

}  // namespace

std::string BestScoreKey(int map) { return stored_keys::BestScoreKey(map); }

// A double holds the sum of two ints exactly, so the clamp sees the true result: 2147483647 + 1
// gives 2147483647, not a negative score.
int SaturatingAdd(int a, int b) { return ClampToInt(double(a) + double(b)); }

// Integer division drops the remainder: 80900 points give 100 coins without an ad and 200 with
// one.
int CoinsForTotal(int totalScore, bool rewardLoaded) {
  int coins = totalScore / (rewardLoaded ? kCoinDivisorWithAd : kCoinDivisor);
  // Past the cap the coins are worked out afresh from the total. With an ad, 6060000 / 404 reaches
  // 15000, so the result is 60 + 15000 = 15060.
  if (coins >= kCoinCap) coins = totalScore / kPointsPerCoinAboveCap + kCoinCap;
  return coins;
}

void ScoreManager::OnStart() {
  Instance = this;
  if (auto* like = LikeAnimator.Get()) like->SetActive(false);
  SCORES.assign(kScoreRowCount, SCORE{});
  texts.assign(kScoreRowCount, std::string());
  // SetScoreALL compares against this value, so it has to be loaded for the current map before a
  // try is scored. A map with no record starts at 0.
  bestScore = world().store().GetInt(BestScoreKey(BadLogic::nameMap), 0);
  if (auto* t = txtBestScore.Get()) t->text = eng::FormatN0(int64_t(bestScore));
  isnewbestscore = false;
}

void ScoreManager::SetScore(int points) {
  curScore = SaturatingAdd(curScore, points);
  if (auto* t = txtScore.Get()) t->text = eng::FormatN0(int64_t(curScore));
}

// Rows carry their slot in SCORE::index, which is configuration, so it is checked before use. The
// resize lets a text be set even if OnStart has not yet sized the list.
void ScoreManager::SetText(int index, std::string text) {
  if (index < 0 || index >= kScoreRowCount) return;  // a misconfigured row shows nowhere
  if (int(texts.size()) < kScoreRowCount) texts.resize(kScoreRowCount);
  texts[size_t(index)] = std::move(text);
}

// The points come from n as given, with no rounding of n itself: a value of 100 and n = 3 add 300
// points to the total and 3 to the lifetime quantity.
void ScoreManager::CountRow(const SCORE& row, float n, const char* phrase, std::string_view key) {
  int p = RowPoints(row.value, n);
  SetText(row.index, eng::FormatDigits(p) + " (" + eng::ShortestFloat(n) + " " + TranslatePhrase(phrase) + ")");
  totalScore = SaturatingAdd(totalScore, p);
  if (!BadLogic::isPlayCustomize) {
    auto& store = world().store();
    store.SetFloat(key, store.GetFloat(key, 0) + n);
    store.Save();
  }
}

void ScoreManager::SetScoreALL(float airTime, float bones, float flips, float vehicleParts) {
  const bool custom = BadLogic::isPlayCustomize;
  auto& store = world().store();

  SetText(DamageScore.index, eng::FormatDigits(curScore));
  totalScore = SaturatingAdd(totalScore, curScore);

  // The rounded time is used for the points, the text and the lifetime total alike, so the shown
  // seconds match the points. The mission call at the end still gets the unrounded airTime.
  float t = RoundTwoDecimals(airTime);
  AirTimeScore.times = t;
  int airPoints = RowPoints(AirTimeScore.value, t);
  SetText(AirTimeScore.index,
          eng::FormatDigits(airPoints) + " (" + eng::ShortestFloat(t) + " " + TranslatePhrase("SECONDS") + ")");
  totalScore = SaturatingAdd(totalScore, airPoints);
  if (!custom) {
    store.SetFloat(stored_keys::AirTime, store.GetFloat(stored_keys::AirTime, 0) + t);
    store.Save();
  }

  CountRow(BoneBreakingScore, bones, "TIMES", stored_keys::BoneBreaking);
  CountRow(FlipScore, flips, "FLIPS", stored_keys::FlipTime);
  CountRow(VehicleBreakingScore, vehicleParts, "TIMES", stored_keys::VehicleBreaking);

  // Coins depend on the whole total, so this has to follow the last row that adds to it.
  coinEarned = CoinsForTotal(totalScore, AdsController::IsRewardLoaded());
  if (custom) {
    // coinEarned keeps its computed value on a custom level, but it is neither shown nor added to
    // the wallet.
    SetText(CoinEarned.index, "---");
  } else {
    SetText(CoinEarned.index, eng::FormatDigits(coinEarned));
    CoinManager::coin = SaturatingAdd(CoinManager::coin, coinEarned);
  }
  CoinManager::UpCoin();
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();

  // Until here the text showed damage points alone; now it shows the total of all rows.
  if (auto* txt = txtScore.Get()) txt->text = eng::FormatN0(int64_t(totalScore));

  // A custom level has no record of its own; keying it under the last
  // built-in map would overwrite that map's record.
  if (!custom && totalScore >= bestScore) {
    bestScore = totalScore;
    if (auto* txt = txtBestScore.Get()) txt->text = eng::FormatN0(int64_t(bestScore));
    store.SetInt(BestScoreKey(BadLogic::nameMap), bestScore);
    store.Save();
    isnewbestscore = true;
  }

  // The panel gets its texts only after the coins row is filled in, since that row is written
  // last.
  if (auto* panel = EndPanel()) panel->SetScore(texts);
  if (!custom)
    if (auto* mission = MissionControl::Instance.Get()) mission->SetCurValue(bones, flips, airTime);
}

void ScoreManager::_resetScore() {
  coinEarned = totalScore = curScore = 0;
  if (auto* t = txtScore.Get()) t->text = "0";
}

// The configured panel wins over the global instance. Both may be absent, so callers test the
// result for null.
ScoreEndGame* ScoreManager::EndPanel() const {
  if (auto* p = _scoreUI.Get()) return p;
  return ScoreEndGame::Instance.Get();
}

// Needs SetScoreALL to have run, since that decides isnewbestscore. The record branch does not
// start the item reveal; only the plain branch does, after its delay.
void ScoreManager::NewBestOnAnimation() {
  if (!isnewbestscore) {
    // The grey title and no rate button, whatever an earlier round showed.
    if (auto* like = LikeAnimator.Get()) like->SetActive(false);
    if (auto* titles = _titles.Get()) titles->ChangeTitles();
    StartSequence(ShowGetItemLater());
    return;
  }
  if (FXSound::instance) PlayFx(FXSound::instance->NewRecord);
  if (auto* like = LikeAnimator.Get()) like->SetActive(true);
  if (auto* l = _like.Get()) l->LikeStartShow();
  if (auto* a = NewbestAnimator.Get()) {
    a->Rebind();
    a->SetTrigger("beston");
  }
  if (auto* panel = EndPanel()) panel->CreateParticle();
  if (auto* titles = _titles.Get()) titles->ChangeTitles();
}

eng::Sequence ScoreManager::ShowGetItemLater() {
  // Real time: the end panel stops the clock (time scale 0) once it has
  // shown, and the item reveal still has to come.
  co_await eng::WaitRealSeconds(1);
  ShowGetItem();
}

void ScoreManager::ShowGetItem() {
  if (auto* panel = EndPanel()) panel->ACheckGetItem();
}

// Clearing the flag here matters because SetScoreALL only ever raises it: left set, the next try
// would be celebrated as a record whatever its total.
void ScoreManager::HideNewBestAnimation() {
  if (auto* a = NewbestAnimator.Get(); a && a->gameObject().activeInHierarchy()) a->SetTrigger("bestoff");
  isnewbestscore = false;
  // The next panel opens with the grey title and without the rate button.
  if (auto* like = LikeAnimator.Get()) like->SetActive(false);
  if (auto* titles = _titles.Get()) titles->NormalTitle();
}

// SCORES receives copies, so later changes to the single rows do not reach it. The order is fixed
// here and does not follow SCORE::index.
void ScoreManager::MergeScores() {
  SCORES = {CoinEarned, DamageScore, AirTimeScore, FlipScore, BoneBreakingScore, VehicleBreakingScore};
}
