// What stays on screen around the panels: the coin box, the live score, the
// countdown, the pause button and the notification banner.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/text_outline.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/notification_banner_ui.h"
#include "game/content/panel_animations.h"

namespace content {

HudUI BuildHud(eng::World& w, eng::GameObject& canvas) {
  HudUI ui;
  auto* coinBox = MakeImage(w, &canvas, "CoinBox", Anchor::At(1, 1), {-230, -70}, {380, 90}, palette::kPanel);
  coinBox->shape = eng::ImageShape::RoundedRectangle;
  ui.coinBox = &coinBox->gameObject();
  auto* coinIcon = MakeImage(w, &coinBox->gameObject(), "CoinIcon", Anchor::At(0, 0.5f), {50, 0}, {60, 60}, palette::kGold);
  coinIcon->shape = eng::ImageShape::Circle;
  // Refreshed by the controller (UpdateTextCoin), not every frame: a reward's
  // label follows the wallet a moment later.
  ui.txtCoinmain = MakeLabel(w, &coinBox->gameObject(), "txtCoin", Anchor::Stretch(), {10, 0}, {-120, 0}, "0", 48);
  ui.plus = MakeButton(w, &coinBox->gameObject(), "PlusBtn", Anchor::At(1, 0.5f), {-45, 0}, {70, 70}, "+",
                       palette::kGreen, 56);

  ui.scoreTTXT = MakeRect(w, &canvas, "ScoreTTXT", Anchor::At(0.5f, 1), {0, -40}, {700, 50});
  MakeLocalizedLabel(w, ui.scoreTTXT, "txtTotalCaption", Anchor::Stretch(), {0, 0}, {0, 0}, "end_total", 36,
                     palette::kGold);
  ui.scoreTTXT->SetActive(false);
  ui.txtScore = MakeLabel(w, &canvas, "txtScore", Anchor::At(0.5f, 1), {0, -100}, {700, 80}, "0", 64);
  // White on the sky's white clouds and the sun: a dark rim keeps it readable.
  AddTextOutline(w, *ui.txtScore);

  ui.txtCountdown = MakeLabel(w, &canvas, "txtCountdown", Anchor::At(0.5f, 0.6f), {0, 0}, {600, 300}, "", 220,
                              palette::kGold);
  AddPopAnimator(ui.txtCountdown->gameObject());

  ui.blackPauseAni = MakeRect(w, &canvas, "BlackPauseAni", Anchor::At(0, 1), {90, -80}, {120, 120});
  ui.pauseBtn = MakeButton(w, ui.blackPauseAni, "PauseBtn", Anchor::Stretch(), {0, 0}, {0, 0}, "II", palette::kPanel, 56);

  ui.notiAnimator =
      MakeNotificationBanner(w, &canvas, "Notification", Anchor::At(0.5f, 1), {0, -180}, {1000, 110}, 44).animator;
  return ui;
}

}  // namespace content
