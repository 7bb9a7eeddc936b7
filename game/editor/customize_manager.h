#pragma once
// Names, saves and reloads the level in the editor scene: for test play and
// for every new try of a played level.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/editor/level_files.h"

namespace eng {
class UIInputField;
}

class CustomizeManager : public eng::Component {
 public:
  eng::Ref<eng::UIInputField> CustomizeInputField;
  std::string sceneFileName;
  std::string selected = "MainCustom";
  /// The level opened to edit or to play; for the whole run.
  static inline std::optional<SceneFileRecord> CurrentSceneFile;
  /// The file the scene was loaded from or last saved to ("the scene's file name").
  static inline std::string SceneFile;

  void SetNameLv();
  /// The first of name1 … name98 (and on, past 98) that no saved level's
  /// name contains.
  static std::string GetNextAvailableFile(const std::string& name);
  /// Names and saves the level; false (nothing changed on disk) on failure.
  bool ConfigureNameLv(bool saveAsNew);
  bool SaveGame();
  void LoadGG();
  eng::Sequence LoadN();

  /// Seconds the level has been open in the editor since its last save.
  double editorSeconds = 0;

  void OnStart() override;
  void OnUpdate() override;

 private:
  bool WriteLevel(const std::string& name, bool exclusive);
  /// What a test play plays: the level as it stood once the overlapping
  /// items were taken out. The file keeps them; every try plays without.
  std::optional<std::vector<SavedObject>> testPlayObjects_;
};
