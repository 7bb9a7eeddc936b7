/*
 * Draws a random mission, adds each scored round to it, pays the reward once the rounded total
 * reaches the target and draws the next mission at once. The banner lags behind on purpose:
 * completed and iscompletedLOL stay raised while it still shows the old mission, MissionManager's
 * clip events read iscompletedLOL, and ResetWhenCompleted then writes the new texts and lowers
 * both flags.
 */
#include "game/progression/mission_control.h"

#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/content/missions/mission_table.h"
#include "game/screens/gui_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/translate_phrase.h"

namespace {

constexpr float kBannerShownFor = 3;  // real s

std::string ProgressText(int count, int target) {
  return "(" + eng::FormatDigits(count) + "/" + eng::FormatDigits(target) + ")";
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, so a total of 2.5 does not yet
// meet a target of 3.
int Rounded(float value) { return int(eng::RoundHalfEven(value)); }

}  // namespace

void MissionControl::OnCreate() {
  Instance = this;
  curValue = 0;
}

void MissionControl::OnStart() {
  // A played custom level waits for PlayCustomize instead.
  if (BadLogic::isPlayCustomize) return;
  // Drawn first, because setInfoMission shows the reward, text and status filled in here.
  RefeshMission();
  setInfoMission();
  if (auto* m = missionMan.Get()) m->TickNormal();
  iscompletedLOL = completed;
}

void MissionControl::RefeshMission() {
  auto& rnd = world().random.gameplay;
  // Both ends are included, matching the three cases of SetCurValue.
  indexMission = rnd.RangeIntInclusive(1, 3);
  const content::MissionKind& kind = content::MissionKindOf(indexMission);
  valueComplete = rnd.RangeIntInclusive(kind.targetMin, kind.targetMax);
  tempMission.valueComplete = valueComplete;
  tempMission.infoMission = BadLogic::isPlayCustomize
                                ? std::string(content::kCustomMissionText)
                                : TranslatePhrase(kind.kindPhrase) + " " + eng::FormatDigits(valueComplete) + " " +
                                      TranslatePhrase(kind.unitPhrase) + "!";
  tempMission.coinCompleted = rnd.RangeIntInclusive(kind.rewardMin, kind.rewardMax);
  // Any surplus is dropped: 14 against a target of 12 starts the next mission at 0, not 2.
  curValue = 0;
  infoMission = tempMission.infoMission;
  coinComplete = tempMission.coinCompleted;
  status = BadLogic::isPlayCustomize ? std::string(content::kCustomStatusText) : ProgressText(0, valueComplete);
}

// Fractions add up across rounds and only the check rounds them, so two rounds of 0.4 make 0.8 and
// count as 1.
void MissionControl::SetCurValue(float boneBreak, float flipTime, float timeAir) {
  switch (indexMission) {
    case 1: curValue += boneBreak; break;
    case 2: curValue += flipTime; break;
    case 3: curValue += timeAir; break;
    default: break;
  }
  checkMissionComplete();
}

void MissionControl::checkMissionComplete() {
  // A change still pending from an earlier completion means the banner shows
  // that old mission; its texts are brought up to date by the change itself.
  const bool changePending = iscompletedLOL;
  const int r = Rounded(curValue);
  // Without the custom-level test a level that drew no mission would complete at once, since 0
  // reaches its target of 0.
  const bool done = r >= valueComplete && !BadLogic::isPlayCustomize;
  if (done) {
    if (DataManager::Instance) DataManager::Instance->AddMissions(1);
    CoinManager::coin += tempMission.coinCompleted;
    CoinManager::UpCoin();
    if (auto* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
    if (auto* m = missionMan.Get()) m->TickCompleted();
  }
  // Uses the finished mission's target and does not clamp, so an overshoot reads like "(13/12)".
  status = BadLogic::isPlayCustomize ? std::string(content::kCustomStatusText)
                                     : ProgressText(r, tempMission.valueComplete);
  if (done || !changePending)
    if (auto* m = missionMan.Get())
      if (auto* t = m->txtStatic.Get()) t->text = status;
  // Comes after the payment and the progress text, since it overwrites the target, reward and
  // status they use.
  if (done) RefeshMission();
  // Kept until the banner has changed, so a round played before the change
  // ran does not leave the banner on a mission that no longer counts.
  completed = completed || done;
  iscompletedLOL = iscompletedLOL || done;
}

void MissionControl::setInfoMission() {
  MissionManager* m = missionMan.Get();
  if (!m) return;
  if (BadLogic::isPlayCustomize)
    m->setInfoMission(std::string(content::kCustomRewardText), std::string(content::kCustomMissionText), status);
  else
    m->setInfoMission(eng::FormatDigits(coinComplete), infoMission, status);
}

void MissionControl::ResetWhenCompleted() {
  if (!completed || BadLogic::isPlayCustomize) return;
  setInfoMission();
  if (auto* m = missionMan.Get()) m->TickNormal();
  completed = false;
  iscompletedLOL = false;
}

void MissionControl::PlayCustomize() {
  if (auto* m = missionMan.Get())
    m->setInfoMission(std::string(content::kCustomRewardText), std::string(content::kCustomMissionText),
                      std::string(content::kCustomStatusText));
}

void MissionControl::showMission() {
  if (auto* m = missionMan.Get()) m->ShowMission();
  StartSequence(delay_hideMission());
}

eng::Sequence MissionControl::delay_hideMission() {
  co_await eng::WaitRealSeconds(kBannerShownFor);
  // The banner is looked up again after the wait, as it may have gone meanwhile.
  if (auto* m = missionMan.Get()) m->HideMission();
}

void MissionControl::hideMission() {
  if (auto* m = missionMan.Get()) m->HideMission();
}

void MissionControl::ShowMissioEndgame() {
  if (auto* m = missionMan.Get()) m->showMissionOnEndGame();
}
