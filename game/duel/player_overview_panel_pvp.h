#pragma once
// The match's two tables, one row per player by actor number: the live
// overview (score and status) and the results table (every published row).
// Peer texts show with markup escaped.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/net/rooms_client.h"

namespace eng {
class GameObject;
class UIText;
}  // namespace eng

class PlayerOverviewPanelPVP : public eng::Component {
 public:
  std::map<int32_t, eng::Ref<eng::GameObject>> playerListEntries;
  std::vector<eng::Ref<eng::UIText>> _text;

  void OnCreate() override;

 private:
  void Update(const eng::RoomPlayer& p);
};

class PlayerResultOverviewPanel : public eng::Component {
 public:
  std::map<int32_t, eng::Ref<eng::GameObject>> playerListEntries;
  std::vector<eng::Ref<eng::UIText>> _text;
  std::string damageScore, airScore, flipScore, bonebreakScore, totalScore, seconds, flips, times;

  /// The seven texts of a player's row from its published properties.
  static std::vector<std::string> RowTexts(const eng::RoomPlayer& p, const std::vector<std::string>& phrases);

  void OnCreate() override;
  void OnStart() override;

 private:
  void Update(const eng::RoomPlayer& p);
};
