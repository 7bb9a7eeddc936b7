/*
 * Keeps the list of closed chests and ties each round to one of them. ApplyLayout gathers the
 * chests and resets those in play; a tap records its chest and asks for a round; once that is
 * allowed, StartRound draws a prize and opens the chest. The game can go on while the list is not
 * empty.
 */
#include "game/screens/bonus/treasure_hunt.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/screens/bonus/mini_game_controller.h"
#include "game/screens/bonus/mini_game_reward.h"
#include "game/screens/bonus/treasure_hunt_slot.h"

namespace {

void CollectSlots(eng::GameObject* root, std::vector<eng::Ref<TreasureHunt_Slot>>& out) {
  if (!root) return;
  for (eng::GameObject* child : root->children()) {
    if (auto* s = child->GetComponent<TreasureHunt_Slot>()) out.emplace_back(s);
    CollectSlots(child, out);
  }
}

}  // namespace

void TreasureHunt::FilterRewards() {
  if (_MaxRewardsPerGame >= 0 && int(mRewards.size()) > _MaxRewardsPerGame) mRewards.resize(size_t(_MaxRewardsPerGame));
}

void TreasureHunt::FilterSlots() {
  // Keeps the chests found first: with 9 chests and a limit of 6, the last 3 drop out.
  if (_InitialSlots >= 0 && int(mSlots.size()) > _InitialSlots) mSlots.resize(size_t(_InitialSlots));
}

void TreasureHunt::ApplyLayout() {
  MiniGame::ApplyLayout();
  mSlots.clear();
  std::vector<eng::Ref<TreasureHunt_Slot>> all;
  CollectSlots(_Slots.Get(), all);
  mSlots = all;
  FilterSlots();
  // Walks the full list rather than mSlots, so that the chests cut by the filter are switched off
  // too.
  for (auto& s : all) {
    TreasureHunt_Slot* slot = s.Get();
    if (!slot) continue;
    const bool inPlay = std::any_of(mSlots.begin(), mSlots.end(), [&](auto& m) { return m.Get() == slot; });
    slot->gameObject().SetActive(inPlay);
    if (inPlay) {
      slot->game = this;
      slot->Reset();
    }
  }
}

bool TreasureHunt::CanPlayAnotherRound() { return NumChoices() > 0; }

int TreasureHunt::NumChoices() {
  // Chests destroyed since the layout leave empty refs, which would otherwise count as choices.
  std::erase_if(mSlots, [](const eng::Ref<TreasureHunt_Slot>& s) { return !s; });
  return int(mSlots.size());
}

void TreasureHunt::OnSlotSelected(TreasureHunt_Slot* slot) {
  // An opened chest has left the list, so tapping it again asks for no round.
  if (!slot || std::none_of(mSlots.begin(), mSlots.end(), [&](auto& s) { return s.Get() == slot; })) return;
  mCurrentSlot = slot;
  TryPlayingRound();
}

void TreasureHunt::StartRound() {
  TreasureHunt_Slot* slot = mCurrentSlot.Get();
  MiniGame_Controller* controller = _Controller.Get();
  if (!slot || !controller) return;
  std::erase_if(mSlots, [&](auto& s) { return s.Get() == slot; });
  MiniGame_Reward* reward = GetRandomReward();
  slot->Open(*controller, reward);
  mCurrentSlot.Reset();
}
