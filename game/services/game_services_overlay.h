#pragma once
// What the platform's leaderboards and achievements screens look like on a
// desktop: a full-screen panel over every scene while game services have
// one open, listing each board's best and latest value, or the unlocked
// achievements, with a close button (the back key closes it too).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIText;
class World;
}  // namespace eng

class GameServicesOverlay : public eng::Component {
 public:
  /// Above the game's canvases, below a simulated ad.
  static constexpr int kSortingOrder = 990;
  static constexpr int kBoardRows = 8;
  static constexpr int kAchievementRows = 19;

  struct BoardRow {
    eng::Ref<eng::GameObject> row;
    eng::Ref<eng::UIText> name, best, latest;
  };

  eng::Ref<eng::GameObject> panel, boardsList, achievementsList;
  eng::Ref<eng::UIText> title, emptyNote;
  eng::Ref<eng::UIText> headName, headBest, headLatest;  ///< the boards' column heads
  std::vector<BoardRow> boardRows;
  std::vector<eng::Ref<eng::UIText>> achievementRows;

  /// The overlay's canvas and its elements under `parent`.
  static GameServicesOverlay* Build(eng::World& world, eng::GameObject& parent);

  void OnUpdate() override;

 private:
  void ShowBoards();
  void ShowAchievements();
};
