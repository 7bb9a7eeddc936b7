// The pause panel: a backdrop that takes the pointer, the panel with its
// title, the in-level settings, resume and the way home.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_input_field.h"
#include "game/content/level_ui/fit_under_top.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/notification_banner_ui.h"
#include "game/content/panel_animations.h"
#include "game/screens/pauanimtion.h"
#include "game/state/settings_panel_builder.h"

namespace content {

namespace {

constexpr eng::Vec2 kBoxSize{1300, 960};

// In the settings' free right half: the title, the code field and confirm;
// its messages show on the box's bottom edge.
void BuildRedeemBox(eng::World& w, eng::GameObject& box, PausePanelUI& ui) {
  auto* column = MakeRect(w, &box, "RedeemBox", Anchor::At(0.5f, 0.5f), {360, 60}, {400, 300});
  MakeLocalizedLabel(w, column, "txtRedeemTitle", Anchor::At(0.5f, 1), {0, -30}, {400, 60}, "redeem_title", 36,
                     palette::kGold);
  auto* field = MakeImage(w, column, "RedeemcodeInputField", Anchor::At(0.5f, 0.5f), {0, 10}, {380, 84},
                          eng::Color(1, 1, 1, 0.92f));
  field->shape = eng::ImageShape::RoundedRectangle;
  auto* typed = MakeLabel(w, &field->gameObject(), "txtRedeemCode", Anchor::Stretch(), {0, 0}, {0, 0}, "", 38,
                          eng::Color(0.1f, 0.1f, 0.15f, 1));
  auto* hint = MakeLocalizedLabel(w, &field->gameObject(), "txtRedeemHint", Anchor::Stretch(), {0, 0}, {0, 0},
                                  "redeem_placeholder", 30);
  hint->color = eng::Color(0.35f, 0.35f, 0.4f, 1);
  typed->raycastTarget = hint->raycastTarget = false;
  ui.redeemInput = field->gameObject().AddComponent<eng::UIInputField>();
  ui.redeemInput->SetTextComponent(typed);
  ui.redeemInput->SetPlaceholder(hint);
  ui.redeemInput->characterLimit = 24;
  ui.redeemConfirm = MakeLocalizedButton(w, column, "btnConfirmRedeem", Anchor::At(0.5f, 0), {0, 40}, {280, 84},
                                         "common_confirm", palette::kGreen, 34);

  // Its messages come on the panel's bottom edge, under the buttons, clear of the title.
  ui.redeemNotiAnimator =
      MakeNotificationBanner(w, &box, "RedeemNotification", Anchor::At(0.5f, 0), {0, 5}, {1100, 56}, 32).animator;
}

}  // namespace

PausePanelUI BuildPausePanel(eng::World& w, eng::GameObject& canvas) {
  PausePanelUI ui;
  auto* backdrop = MakeImage(w, &canvas, "PauseObj", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.6f));
  ui.pauseObj = &backdrop->gameObject();
  ui.pauseObj->AddComponent<pauanimtion>();

  // The box lies under the top strip, where the banner ad shows once a try has launched.
  auto* fit = MakeRect(w, ui.pauseObj, "PauseFit", Anchor::Stretch(), {0, 0}, {0, 0});
  fit->AddComponent<FitUnderTop>()->panelHeight = kBoxSize.y;
  auto* box = MakeImage(w, fit, "PauseBox", Anchor::At(0.5f, 0.5f), {0, 0}, kBoxSize,
                        eng::Color(0.08f, 0.10f, 0.15f, 0.96f));
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 40;
  MakeLocalizedLabel(w, &box->gameObject(), "txtPauseTitle", Anchor::At(0.5f, 1), {0, -60}, {900, 90}, "pause_title", 64,
                     palette::kGold);
  auto* settingsHolder = MakeRect(w, &box->gameObject(), "SettingsHolder", Anchor::At(0.5f, 0.5f), {0, 20}, {1200, 640});
  ui.settings = BuildGameSettingsInGamePanel(*settingsHolder);
  ui.btnResume = MakeLocalizedButton(w, &box->gameObject(), "btnResume", Anchor::At(0.5f, 0), {-200, 90}, {340, 110},
                                     "pause_resume", palette::kGreen, 40);
  ui.btnMenu = MakeLocalizedButton(w, &box->gameObject(), "btnPauseMenu", Anchor::At(0.5f, 0), {200, 90}, {340, 110},
                                   "common_main_menu", palette::kBlue, 40);

  BuildRedeemBox(w, box->gameObject(), ui);

  PanelClips clips;
  clips.onTrigger = "pauseon";
  clips.offTrigger = "pauseoff";
  clips.hideEvents = {{0.15f, "AAADisablethis", {}}};
  ui.pauseAnimator = AddPanelAnimator(*ui.pauseObj, box->gameObject(), std::move(clips));
  return ui;
}

}  // namespace content
