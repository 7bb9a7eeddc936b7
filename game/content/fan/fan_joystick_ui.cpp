/*
 * Builds the fan's on-screen joystick with its lock and time bar, plus the button and panel that
 * sell the joystick, and connects them to the game. BuildFanJoystick only creates the objects and
 * returns their pointers; WireFanJoystick has to run afterwards, since until then no button has a
 * handler and no component knows the widgets. PlayerControlManager receives the stick and the buy
 * panel, and the open button is shared between it and the level preview.
 */
#include "game/content/fan/fan_joystick_ui.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/on_screen_joystick.h"
#include "engine/ui/ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/content/ui_kit.h"
#include "game/play/maps/camera_effect_before_game.h"
#include "game/play/player_control_manager.h"

namespace content {

namespace {

constexpr float kBase = 300;
constexpr float kKnob = 130;

}  // namespace

// The holder is 60 units taller than the round base, and that strip at the top holds the time bar.
// The base is placed half its height above the holder's bottom edge, so it fills the lower 300.
FanJoystickUI BuildFanJoystick(eng::World& w, eng::GameObject& canvas) {
  // In flight, on the right above where LAUNCH stood before the launch: a
  // vehicle's EJECT takes LAUNCH's place.
  auto* holder = MakeRect(w, &canvas, "JoyStickObj", Anchor::At(1, 0), {-250, 450}, {kBase, kBase + 60});
  auto* base = MakeImage(w, holder, "JoyStick", Anchor::At(0.5f, 0), {0, kBase / 2}, {kBase, kBase},
                         eng::Color(0.1f, 0.12f, 0.18f, 0.45f));
  base->shape = eng::ImageShape::Circle;
  auto* knob = MakeImage(w, &base->gameObject(), "JoyStickKnob", Anchor::At(0.5f, 0.5f), {0, 0}, {kKnob, kKnob},
                         eng::Color(1, 1, 1, 0.85f));
  knob->shape = eng::ImageShape::Circle;
  // The joystick component sits on the base, so a press that lands on the knob has to pass through
  // to it.
  knob->raycastTarget = false;
  auto* stick = base->gameObject().AddComponent<eng::OnScreenJoystick>();
  // This is (300 - 130) / 2 = 85. At full deflection the knob's edge lies 85 + 65 = 150 from the
  // centre, exactly on the rim of the base, so the knob never leaves it.
  stick->radius = (kBase - kKnob) / 2;
  stick->knob = knob->gameObject().GetComponent<eng::UIRect>();
  // While no vane is owned the stick is off and a lock says why.
  auto* lock = MakeLocalizedLabel(w, holder, "JoyStickLock", Anchor::At(0.5f, 0), {0, kBase / 2}, {kBase, 80},
                                  "fan_locked", 36, palette::kGold);
  // The label lies across the base as a sibling and would otherwise catch presses meant for the
  // stick.
  lock->raycastTarget = false;
  // The fan's time left, over the stick.
  auto* timeBar = MakeImage(w, holder, "FanTime", Anchor::At(0.5f, 1), {0, -20}, {kBase, 24},
                            eng::Color(0, 0, 0, 0.35f));
  timeBar->raycastTarget = false;
  auto* timeFill = MakeImage(w, &timeBar->gameObject(), "FanTimeFill", Anchor::Stretch(), {0, 0}, {0, 0},
                             palette::kOrange);
  timeFill->raycastTarget = false;
  // The fill spans the whole bar and is cut horizontally by its amount: 0.5 would show 150 of the
  // 300 units. It starts empty.
  timeFill->fillMethod = eng::FillMethod::Horizontal;
  timeFill->fillAmount = 0;
  // The bar is hidden separately from the holder, so showing the holder brings up the stick alone
  // and the bar waits for its own activation.
  timeBar->gameObject().SetActive(false);
  holder->SetActive(false);

  // The preview's joystick button, beside VIEW: the joystick for good.
  auto* open = MakeLocalizedButton(w, &canvas, "btnJoyStick", Anchor::At(0, 1), {530, -80}, {220, 100}, "fan_button",
                                   palette::kOrange, 44);
  open->gameObject().SetActive(false);
  // The buy panel shades the level and takes every press behind it while open.
  auto* shade = MakeImage(w, &canvas, "JoyStickBuyShade", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.55f));
  // The fixed size belongs to the holder; the panel inside stretches to it, and the texts and
  // buttons are placed relative to that panel.
  auto* panelHolder = MakeRect(w, &canvas, "JoyStickBuy", Anchor::At(0.5f, 0.5f), {0, 0}, {900, 560});
  auto* panel = MakeImage(w, panelHolder, "JoyStickBuyPanel", Anchor::Stretch(), {0, 0}, {0, 0},
                          eng::Color(0.10f, 0.12f, 0.20f, 0.96f));
  panel->shape = eng::ImageShape::RoundedRectangle;
  panel->cornerRadius = 36;
  MakeLocalizedLabel(w, &panel->gameObject(), "txtJoyStickTitle", Anchor::At(0.5f, 1), {0, -80}, {800, 80},
                     "fan_joystick_title", 56, palette::kGold);
  MakeLocalizedLabel(w, &panel->gameObject(), "txtJoyStickInfo", Anchor::At(0.5f, 0.5f), {0, 40}, {800, 120},
                     "fan_joystick_info", 36);
  auto* buy = MakeButton(w, &panel->gameObject(), "btnBuyJoyStick", Anchor::At(0.5f, 0), {0, 110}, {360, 110},
                         "30,000", palette::kGreen, 48);
  auto* close = MakeButton(w, &panel->gameObject(), "btnCloseJoyStick", Anchor::At(1, 1), {-70, -70}, {100, 100}, "X",
                           palette::kRed, 52);
  eng::Animator* anim = AddShowHideAnimator(*panelHolder, panel->gameObject(), "JoystickOn", "JoystickOff", false, shade);

  // The values are matched to the struct's fields by position. The first four are all GameObject
  // pointers, so a swapped pair would still compile and only go wrong in play; keep this list in
  // step with the declaration.
  return {holder, &base->gameObject(), &lock->gameObject(), &timeBar->gameObject(), timeFill, open, buy, close, anim};
}

// Plain pointers are handed over for the widgets, while the handlers reach the two components
// through references that are tested on each press.
void WireFanJoystick(const FanJoystickUI& ui, PlayerControlManager& pcm, CameraEffectBeforeGame& preview) {
  pcm.JoyStickObj = ui.holder;
  pcm._joystick = ui.stick;
  pcm.JoyStickLock = ui.lock;
  pcm.FillAmount = ui.timeBar;
  pcm.FillAmountIMG = ui.timeFill;
  pcm.BuyStickObj = &ui.open->gameObject();
  pcm.JoyStickAnimator = ui.buyPanel;
  // The same object as BuyStickObj above: both components can switch this one button on and off,
  // so a change to its visibility in one affects the other.
  preview.btnJoyStick = &ui.open->gameObject();

  // The handlers capture these by value and ask for the component at press time; if it is gone,
  // the press does nothing.
  eng::Ref<PlayerControlManager> p(&pcm);
  eng::Ref<CameraEffectBeforeGame> e(&preview);
  ui.open->onClick.Subscribe([p] {
    if (auto* m = p.Get()) m->ShowJoyTickBuyPanel();
  }, &pcm);
  ui.buy->onClick.Subscribe([p] {
    if (auto* m = p.Get()) m->BuyJoyStick();
  }, &pcm);
  // Closing the panel gives the preview's buttons back.
  ui.close->onClick.Subscribe([p, e] {
    // The two targets are tested independently, so the panel still closes when the preview no
    // longer exists. Both are also passed to Subscribe, because this handler depends on both.
    if (auto* m = p.Get()) m->HideJoyTickBuyPanel();
    if (auto* c = e.Get()) c->ReshowbtnZoomOut();
  }, &pcm, &preview);
}

}  // namespace content
