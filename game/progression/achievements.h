#pragma once
// The achievements panel of the home screen: a fixed table of lifetime goals,
// listed once per home load as claimable rows first, then those in progress,
// then those already claimed. The home curtain waits for the list.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class KeyValueStore;
class UIButton;
class UIText;
}  // namespace eng
class AchievemenManager;
class CreateObjectPooling;

/// One goal: its title phrase, its description key, the stored float it
/// reads, the reward and the target. Its index in the table is its identity.
struct Achievement {
  std::string infor1;  ///< title phrase; lower-cased, a "Localize" key too
  std::string infor2;  ///< description, a "Localize" key lower-cased
  std::string key;     ///< stored float progress
  int money = 0;
  int totalProgress = 0;
};

/// Whether achievement `index` is claimed (stored "Achi<index>" non-zero).
bool AchievementClaimed(const eng::KeyValueStore& store, int index);
/// Unclaimed with progress at or above the target.
bool AchievementClaimable(const eng::KeyValueStore& store, const Achievement& a, int index);
/// How many of the table can be claimed now.
int ClaimableAchievements(const eng::KeyValueStore& store, const std::vector<Achievement>& table);

class Achievements : public eng::Component {
 public:
  /// The list has been built (the home curtain lifts on it).
  static inline bool isLoadDone = true;

  eng::Ref<eng::UIText> TextCoin;
  eng::Ref<eng::UIButton> btn_Back;
  eng::Ref<eng::GameObject> panel_AchiScroll;   ///< the rows' parent
  eng::Ref<CreateObjectPooling> AchievementItem;  ///< the pool of row copies
  std::vector<Achievement> achi;
  int count = 0;  ///< times the list was built: 0 or 1
  eng::Ref<AchievemenManager> _achievementManager;

  void UpdateAchi();
  void Instantiate_itemAchi(int i);
  void OnClickBack();
  void UpdateTextCoin();
  void AUpdateTextCoinNow() { UpdateTextCoin(); }
  void ASetActiveFalse();

  void OnStart() override;
  bool HandleMessage(const std::string& name) override;
};
