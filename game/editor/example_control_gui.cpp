/*
 * Runs a save and load panel with its own hit boxes; ImGui only paints it. OnUpdate reads the
 * frame's input events: a released pointer goes to Press, and typed keys go through EditName while
 * the name field is being edited. Draw shows the resulting state. The name lives in two places,
 * the field's text and CustomizeManager::SceneFile, and outside editing the field follows the
 * latter.
 */
#include "game/editor/example_control_gui.h"

#include <imgui.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/text/text_edit.h"
#include "engine/ui/imgui_frame.h"
#include "game/editor/customize_manager.h"
#include "game/state/bad_logic.h"

namespace {

// A screen rectangle with y growing downwards; points on its edges count as inside.
struct Box {
  float x, y, w, h;
  bool Contains(eng::Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};
constexpr Box kOpen{10, 10, 50, 30}, kPanel{10, 10, 330, 160}, kClose{350, 10, 50, 30}, kSave{20, 50, 150, 30},
    kLoad{20, 90, 150, 30}, kMenu{20, 130, 150, 30}, kLabel{180, 70, 150, 30}, kField{180, 90, 150, 30};

void Button(ImDrawList* d, const Box& b, const char* label) {
  d->AddRectFilled({b.x, b.y}, {b.x + b.w, b.y + b.h}, IM_COL32(70, 70, 90, 230), 3);
  d->AddText({b.x + 6, b.y + 7}, IM_COL32_WHITE, label);
}

}  // namespace

void ExampleControlGUI::OnStart() {
  selected = world().activeSceneName();
  sceneFileName = CustomizeManager::SceneFile;
}

// Each edit is passed on at once. Deleting "Lab" letter by letter leaves the scene's name at "L",
// and that is what the field shows again when editing ends.
void ExampleControlGUI::EditName(const std::string& edited) {
  sceneFileName = edited;
  // An emptied field leaves the scene's file name as it was.
  if (!edited.empty()) CustomizeManager::SceneFile = edited;
}

void ExampleControlGUI::Press(eng::Vec2 at) {
  // The Open button lies over the panel's corner, so a closed panel answers to that button alone
  // and an open one never tests it.
  if (!Open) {
    if (kOpen.Contains(at)) Open = true;
    return;
  }
  // Any press on the open panel decides the focus anew: one outside the field ends the editing.
  editing_ = kField.Contains(at);
  // Without a manager the save and load presses do nothing, while Menu still works.
  auto* manager = world().FindObjectOfType<CustomizeManager>();
  if (kClose.Contains(at)) {
    Open = false;
    editing_ = false;
  } else if (kSave.Contains(at) && manager) {
    // The panel saves under the scene's file name, as typed here.
    if (!CustomizeManager::SceneFile.empty()) manager->sceneFileName = CustomizeManager::SceneFile;
    manager->SaveGame();
  } else if (kLoad.Contains(at) && manager) {
    manager->LoadGG();
  } else if (kMenu.Contains(at)) {
    world().LoadScene(0);
    BadLogic::isPlayCustomize = false;
  }
}

void ExampleControlGUI::OnUpdate() {
  // Events are taken in their order, so text that follows a tap on the field within one frame
  // already lands in it.
  for (const eng::InputEvent& e : world().input.frameEvents()) {
    using Kind = eng::InputEvent::Kind;
    if (e.kind == Kind::PointerUp && !e.modifier) {
      Press(e.position);
    } else if (editing_ && e.kind == Kind::Text) {
      std::string edited = sceneFileName;
      eng::AppendTyped(edited, e.text);
      EditName(edited);
    } else if (editing_ && e.kind == Kind::KeyDown && e.key == eng::Key::Back) {
      std::string edited = sceneFileName;
      eng::RemoveLastCodePoint(edited);
      EditName(edited);
    } else if (editing_ && e.kind == Kind::KeyDown && e.key == eng::Key::Enter) {
      editing_ = false;
    }
  }
  // Out of editing the field shows the scene's file name (a save may number it).
  if (!editing_) sceneFileName = CustomizeManager::SceneFile;
}

void ExampleControlGUI::Draw(eng::DrawList& list, const eng::ViewTransform&) {
  // Declared first, so it is destroyed last, after all the drawing below, on the early return as
  // well.
  eng::ImGuiFrame frame(list, world().time.unscaledDeltaTime);
  ImDrawList* d = ImGui::GetForegroundDrawList();
  if (!Open) {
    Button(d, kOpen, "Open");
    return;
  }
  d->AddRectFilled({kPanel.x, kPanel.y}, {kPanel.x + kPanel.w, kPanel.y + kPanel.h}, IM_COL32(20, 20, 30, 200), 4);
  std::string title = "Save and Load in Game Tools (" + selected + ")";
  d->AddText({kPanel.x + 6, kPanel.y + 8}, IM_COL32_WHITE, title.c_str());
  Button(d, kClose, "Close");
  Button(d, kSave, "Save Game");
  Button(d, kLoad, "Load Game");
  Button(d, kMenu, "Menu");
  d->AddText({kLabel.x, kLabel.y}, IM_COL32_WHITE, "File name");
  d->AddRectFilled({kField.x, kField.y}, {kField.x + kField.w, kField.y + kField.h}, IM_COL32(240, 240, 240, 255), 2);
  if (editing_) d->AddRect({kField.x, kField.y}, {kField.x + kField.w, kField.y + kField.h}, IM_COL32(60, 140, 255, 255), 2, 0, 2);
  // The bar marks the cursor in the shown copy only; the stored name never contains it.
  const std::string shown = editing_ ? sceneFileName + "|" : sceneFileName;
  d->AddText({kField.x + 6, kField.y + 7}, IM_COL32(20, 20, 20, 255), shown.c_str());
}
