#pragma once
// The home screen's menu of saved custom levels: pages of rows, a new
// level, and the editor sold for 10,000 coins.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/editor/level_files.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng
class HomeScripts;
class LoadPart;

class CustomLevelMenu : public eng::Component {
 public:
  static constexpr int kEditorPrice = 10000;

  eng::Ref<eng::UIText> PagesInfoText;
  /// Makes one row under an anchor.
  std::function<LoadPart*(eng::GameObject& anchor)> PrefabToLoad;
  std::vector<eng::Ref<eng::GameObject>> PointsToLoadPrefabs;
  std::vector<eng::Ref<LoadPart>> allLoadParts;
  std::vector<SceneFileRecord> allSceneFiles;
  int actualPage = 0;
  int totalPages = 0;
  std::array<eng::Ref<eng::GameObject>, 2> NextBack;  ///< [0] back, [1] next
  eng::Ref<eng::GameObject> EditorObj;
  eng::Ref<eng::GameObject> CustomPanel;
  eng::Ref<eng::Animator> PanelBuy;
  eng::Ref<HomeScripts> _home;

  void GoCustomize();
  void CreateNewLevel(bool hideMore);
  void CreateNew();
  void BuyEditor();
  void CancelBuyEditor();
  void CloseCustomPanel();
  void Next();
  void Back();
  /// Reads the saves again and refills the current page (the last page when
  /// the current one is gone).
  void ResetPages();
  void OpenLevel(int buildIndex);
  void UpdatePage();

  void OnStart() override;

 private:
  void ShowEditorLook(bool open);
  void ReadSaves();
  void OpenNewLevel(bool hideMore);
};
