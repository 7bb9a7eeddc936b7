/*
 * Assembles both settings panels in code: small helpers each create a child object, place it and
 * attach its components, and one shared routine stacks them into rows. Each public builder makes
 * the root, puts the panel component on it, then lets the shared routine fill that component's
 * toggle list and slider reference. Everything is wired before the builder returns, so the
 * references are in place when a panel configures itself. Nothing here listens to a control or
 * writes a setting; that stays with the panel classes.
 */
#include "game/state/settings_panel_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "game/state/game_settings.h"
#include "game/state/game_settings_in_game.h"
#include "game/state/switch_knob.h"
#include "game/state/text_localized_ui.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::UIRect;
using eng::Vec2;

const Color kPanelColor = Color::FromRgb8(34, 40, 56);
const Color kTrackColor = Color::FromRgb8(70, 78, 98);
// Shared by the switches' on knob and the filled part of the slider, so a change recolours both.
const Color kOnColor = Color::FromRgb8(255, 196, 0);
const Color kOffKnobColor = Color::FromRgb8(190, 196, 210);
const Color kTextColor = Color::FromRgb8(240, 240, 240);

GameObject* Element(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  GameObject* o = parent.world().CreateObject(std::move(name), &parent);
  UIRect* rect = o->AddComponent<UIRect>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

// Only the key is stored here, so the shown words are not fixed at build time: `key` must exist in
// the "Localize" table, because a missing key reads as empty text.
void Caption(GameObject& parent, std::string name, const char* key, Vec2 position, Vec2 size, float fontSize,
             eng::TextAlign align) {
  GameObject* o = Element(parent, std::move(name), position, size);
  auto* text = o->AddComponent<eng::UIText>();
  text->fontSize = fontSize;
  text->alignment = align;
  text->color = kTextColor;
  o->AddComponent<TextLocalizedUI>()->localizedString = key;
}

// The track object carries the toggle, and two knobs sit at fixed places on it: off at x -28, on
// at x +28. With a 120 wide track and 44 wide knobs, each stays 10 units clear of its end. Neither
// knob is a raycast target, so a press anywhere on the switch goes to the track.
eng::UIToggle* Switch(GameObject& parent, std::string name, Vec2 position) {
  GameObject* o = Element(parent, name, position, {120, 56});
  auto* track = o->AddComponent<eng::UIImage>();
  track->shape = eng::ImageShape::RoundedRectangle;
  track->cornerRadius = 28;
  track->color = kTrackColor;
  auto* toggle = o->AddComponent<eng::UIToggle>();
  GameObject* offKnob = Element(*o, name + "Off", {-28, 0}, {44, 44});
  auto* offMark = offKnob->AddComponent<eng::UIImage>();
  offMark->shape = eng::ImageShape::Circle;
  offMark->color = kOffKnobColor;
  offMark->raycastTarget = false;
  auto* follow = o->AddComponent<SwitchOffKnob>();
  follow->toggle = toggle;
  follow->knob = offMark;
  GameObject* knob = Element(*o, name + "Check", {28, 0}, {44, 44});
  auto* mark = knob->AddComponent<eng::UIImage>();
  mark->shape = eng::ImageShape::Circle;
  mark->color = kOnColor;
  mark->raycastTarget = false;
  toggle->SetCheckmark(mark);
  return toggle;
}

eng::UISlider* ZoomSlider(GameObject& parent, Vec2 position) {
  GameObject* o = Element(parent, "ZoomSlider", position, {420, 28});
  auto* track = o->AddComponent<eng::UIImage>();
  track->shape = eng::ImageShape::RoundedRectangle;
  track->cornerRadius = 14;
  track->color = kTrackColor;
  auto* slider = o->AddComponent<eng::UISlider>();
  slider->minValue = kCameraZoomMin;
  slider->maxValue = kCameraZoomMax;
  // Zero size on purpose: the rect's extent comes from its anchors alone. With the range 5 to 10,
  // a value of 9 fills (9 - 5) / (10 - 5) = 0.8 of the track.
  GameObject* fill = Element(*o, "Fill", {}, {0, 0});
  UIRect* fillRect = fill->GetComponent<UIRect>();
  fillRect->anchorMin.y = 0;  // the slider moves the x anchors to the value
  fillRect->anchorMax.y = 1;
  auto* fillImage = fill->AddComponent<eng::UIImage>();
  fillImage->shape = eng::ImageShape::RoundedRectangle;
  fillImage->cornerRadius = 14;
  fillImage->color = kOnColor;
  fillImage->raycastTarget = false;
  GameObject* handle = Element(*o, "Handle", {}, {48, 48});
  auto* handleImage = handle->AddComponent<eng::UIImage>();
  handleImage->shape = eng::ImageShape::Circle;
  handleImage->color = Color::White();
  handleImage->raycastTarget = false;
  slider->SetFillRect(fillRect);
  slider->SetHandleRect(handle->GetComponent<UIRect>());
  return slider;
}

// `name` is the stem of the object names ("SoundLabel", "SoundToggle"), `key` the caption's table
// key, and `type` tells the panel which setting the toggle edits.
struct Row {
  const char* name;
  const char* key;
  SettingsButtonType type;
};

// The order here is the order on screen, top to bottom. The row loop and the slider's position
// below both count four rows, so adding one means changing both and checking that the panel is
// still tall enough.
constexpr Row kRows[] = {
    {"Sound", "settings_sound", SettingsButtonType::Sound},
    {"CameraShake", "settings_camera_shake", SettingsButtonType::ShakeCamera},
    {"ZoomOnImpact", "settings_zoom_on_impact", SettingsButtonType::ZoomOnImpact},
    {"SlowMotion", "settings_slow_motion", SettingsButtonType::SlowMotion},
};

GameObject* PanelRoot(GameObject& parent, const char* name, Vec2 size) {
  GameObject* root = Element(parent, name, {}, size);
  auto* background = root->AddComponent<eng::UIImage>();
  background->shape = eng::ImageShape::RoundedRectangle;
  background->cornerRadius = 32;
  background->color = kPanelColor;
  return root;
}

// The controls both panels have, bound to `panel`.
void AddControls(GameObject& root, Vec2 size, SettingsPanel& panel) {
  // Positions are measured from the panel's centre, so the top edge is half the height: 320 for a
  // 640 high panel.
  const float top = size.y / 2;
  Caption(root, "Title", "settings_title", {0, top - 60}, {size.x - 80, 70}, 54, eng::TextAlign::Center);
  // The captions' left edge, 60 inside the panel. An element is placed by its middle, so a 460
  // wide caption sits at left + 230; for the 1300 wide panel left is -590 and the caption's centre
  // -360.
  const float left = -size.x / 2 + 60;
  for (int i = 0; i < 4; ++i) {
    // At height 640 the rows fall at 160, 70, -20 and -110, and the slider takes the next step,
    // -200.
    const float y = top - 160 - 90.0f * float(i);
    Caption(root, std::string(kRows[i].name) + "Label", kRows[i].key, {left + 230, y}, {460, 60}, 36,
            eng::TextAlign::Left);
    // Appends to the list, so this must run once per panel; a second call would add four more
    // toggles.
    panel.settingsButton.push_back({Switch(root, std::string(kRows[i].name) + "Toggle", {left + 560, y}),
                                    kRows[i].type});
  }
  const float sliderY = top - 160 - 90.0f * 4;
  Caption(root, "ZoomLabel", "settings_camera_zoom", {left + 230, sliderY}, {460, 60}, 36, eng::TextAlign::Left);
  panel.gameView = ZoomSlider(root, {left + 720, sliderY});
}

}  // namespace

GameSettings* BuildGameSettingsPanel(eng::GameObject& parent) {
  const Vec2 size{1300, 640};
  GameObject* root = PanelRoot(parent, "GameSettings", size);
  auto* panel = root->AddComponent<GameSettings>();  // configures itself at its first frame
  AddControls(*root, size, *panel);
  panel->GetPrefs();  // the toggles must start from the saved settings, whoever starts first
  // The preview stands for the screen: it grows as the camera comes closer.
  // It lies right of the toggles, over the slider's end, under its caption.
  constexpr Vec2 kAreaAt{440, -70};
  Caption(*root, "GameAreaLabel", "settings_camera_view", {kAreaAt.x, kAreaAt.y + 120}, {360, 50}, 32,
          eng::TextAlign::Center);
  // 90 by 50 is only the starting size; the panel resizes it through `gameArea`.
  GameObject* area = Element(*root, "GameArea", kAreaAt, {90, 50});
  auto* frame = area->AddComponent<eng::UIImage>();
  frame->color = Color::FromRgb8(120, 190, 240);
  frame->outlineWidth = 2;
  frame->outlineColor = Color::White();
  frame->raycastTarget = false;
  panel->gameArea = area->GetComponent<UIRect>();
  return panel;
}

// Unlike the home builder, this neither calls GetPrefs nor makes a preview, so a caller must not
// count on the working copy being loaded by the builder itself.
GameSettingsInGame* BuildGameSettingsInGamePanel(eng::GameObject& parent) {
  const Vec2 size{1200, 640};
  GameObject* root = PanelRoot(parent, "GameSettingsInGame", size);
  auto* panel = root->AddComponent<GameSettingsInGame>();
  AddControls(*root, size, *panel);
  return panel;
}
