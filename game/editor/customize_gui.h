#pragma once
// The level editor's screen: the item palette, the tool bar panel, the
// button panel, the save panel and the play panel. It switches between
// browsing the palette and editing the selected item, runs the three save
// flows, test play and the two ways back home.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
class UIRect;
}  // namespace eng
class CustomizeManager;

class CustomizeGUI : public eng::Component {
 public:
  static inline eng::Ref<CustomizeGUI> Instance;

  eng::Ref<eng::Animator> PanelItem, PanelTools, PanelButtons, PanelEdit, PanelPlay;
  eng::Ref<CustomizeManager> _managerSave;
  eng::Ref<eng::GameObject> editButton, backButton;
  eng::Ref<eng::GameObject> save, saveAsNew, saveNew;
  std::vector<eng::Ref<eng::UIRect>> forResetPos;
  /// Shown when a save fails; the screen stays in saving mode.
  eng::Ref<eng::GameObject> saveFailedNotice;

  void ShowAllPanelCustomize();
  void ShowItemPanel();
  void ShowPanelBtns();
  void ConfigureSaveButtonMap(bool savedLevelOpen);
  void ClickedItemPanel();
  void ShowPlayPanel();
  void EnterEditMode();
  void ExitEditMode();
  void ExitSaveMode();
  void ExitPlayMode();
  void ResetPosition();
  void SaveCustomizeMap();
  void SaveAsNewCustomizeMap();
  void JustSaveCustomizeMap();
  void StartCustomizeGame();
  void CancelCreate();
  void CancelCreateWithSave();
  void PlaySound();
  void PlaySoundReshow();

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Sequence SaveFlow(bool saveAsNew);
  eng::Sequence StartGame();
  eng::Sequence SaveAndQuit();
};
