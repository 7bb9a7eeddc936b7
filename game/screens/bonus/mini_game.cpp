/*
 * Keeps the list of prizes a pick game can still give and draws from it by weight. Set-up rebuilds
 * the list from the objects under the rewards root, then tells listeners; each draw removes its
 * prize, and SetRewardPriority can put one back. References may outlive their prizes, so they are
 * tested before use.
 */
#include "game/screens/bonus/mini_game.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/screens/bonus/mini_game_controller.h"
#include "game/screens/bonus/mini_game_reward.h"

namespace {

// Every component of type T under `root`, inactive ones included, in hierarchy order.
template <class T>
void Collect(eng::GameObject* root, std::vector<eng::Ref<T>>& out) {
  if (!root) return;
  for (eng::GameObject* child : root->children()) {
    if (T* c = child->GetComponent<T>()) out.emplace_back(c);
    Collect(child, out);
  }
}

}  // namespace

void MiniGame::OnEnable() {
  if (_SetupGameOnEnable) StartSequence(SetupNextFrame());
}

eng::Sequence MiniGame::SetupNextFrame() {
  co_await eng::NextFrame();
  SetupGame();
}

void MiniGame::SetupGame() {
  ApplyLayout();
  _OnStart.Invoke();
}

void MiniGame::ApplyLayout() {
  mRewards.clear();
  Collect(_Rewards.Get(), mRewards);
  FilterRewards();
  // Hiding works on a fresh collection because FilterRewards may already have dropped prizes from
  // mRewards, and those must be hidden too.
  std::vector<eng::Ref<MiniGame_Reward>> all;
  Collect(_Rewards.Get(), all);
  for (auto& r : all)
    if (auto* p = r.Get()) p->Hide();
  std::erase_if(mRewards, [](const eng::Ref<MiniGame_Reward>& r) { return !r || r->Probability <= 0; });
}

MiniGame_Reward* MiniGame::GetRandomReward() {
  std::erase_if(mRewards, [](const eng::Ref<MiniGame_Reward>& r) { return !r; });
  if (mRewards.empty()) return nullptr;
  // Each choice beyond the number of prizes adds a weight of 1 for drawing nothing. With 10
  // choices and 3 prizes of probability 1, the total is 10: a roll of 2.5 gives the third prize, a
  // roll of 4 none.
  const float empty = float(std::max(0, NumChoices() - int(mRewards.size())));
  float total = empty;
  for (auto& r : mRewards) total += r->Probability;
  float roll = world().random.gameplay.Range(0, total);
  for (size_t i = 0; i < mRewards.size(); ++i) {
    MiniGame_Reward* r = mRewards[i].Get();
    roll -= r->Probability;
    // The weight test stops a roll of exactly 0 from handing out a prize of zero probability.
    if (r->Probability > 0 && roll <= 0) {
      mRewards.erase(mRewards.begin() + std::ptrdiff_t(i));
      return r;
    }
  }
  return nullptr;  // the roll fell in the empty chests' share
}

void MiniGame::TryPlayingRound() {
  if (auto* c = _Controller.Get()) c->ValidateRound();
}

void MiniGame::SetRewardPriority(const std::string& rewardName, float probability) {
  MiniGame_Reward* found = nullptr;
  for (auto& r : mRewards)
    if (r && r->gameObject().name == rewardName) found = r.Get();
  if (!found) {
    std::vector<eng::Ref<MiniGame_Reward>> all;
    Collect(_Rewards.Get(), all);
    for (auto& r : all)
      if (r && r->gameObject().name == rewardName) found = r.Get();
  }
  if (!found) return;
  found->Probability = probability;
  // A second entry would double the prize's weight and let it be drawn twice.
  const bool listed = std::any_of(mRewards.begin(), mRewards.end(), [&](auto& r) { return r.Get() == found; });
  if (probability > 0 && !listed) mRewards.emplace_back(found);
  if (probability <= 0) std::erase_if(mRewards, [&](auto& r) { return r.Get() == found; });
}

void MiniGame::EnableObject(eng::GameObject* object) {
  if (object) object->SetActive(true);
}

void MiniGame::DisableObject(eng::GameObject* object) {
  if (object) object->SetActive(false);
}
