#pragma once
// One row of the saved-levels menu: name, dates, total time in the editor
// and screenshot, with play, edit and delete.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "game/editor/level_files.h"

namespace eng {
class UIText;
class UIPicture;
}  // namespace eng
class CustomLevelMenu;

class LoadPart : public eng::Component {
 public:
  eng::Ref<eng::UIText> Title, Line1, Line1_1, Line3, Line3_1, Line4, Line4_1;
  eng::Ref<eng::UIPicture> Screenshot;
  SceneFileRecord sceneFile;
  std::string lastplay, created, totaltime, secds, mins, hours, _days;
  eng::Ref<CustomLevelMenu> menu;

  void SetInfo(const SceneFileRecord& file);
  void ResetTexts();
  void OnClick();
  void OnClickEdit();
  void DeleteFileScene();

  /// "d/M/yyyy" in local time.
  static std::string FormatDate(std::time_t t);
  /// The play time in its largest whole unit: "2 DAYS", "59 secs".
  std::string FormatTotal(double seconds) const;

  void OnEnable() override;

 private:
  eng::Sequence Open(bool edit);
};
