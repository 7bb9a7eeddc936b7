/*
 * Builds the whole home screen: camera, stacked canvases, panels, controllers and the button
 * presses that join them. The helpers each make one part and leave its animator with the
 * controller that shows it, while BuildHomeScene runs them in an order where each step can use
 * pointers made by the ones before. The start panel comes first, since its animator is shared by
 * several controllers; presses are bound once the controllers exist. The rewards and the intro
 * come at the end, as they look up or take over things built earlier.
 */
#include "game/content/home_scene.h"

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/content/achievements/achievements_list.h"
#include "game/content/animator_helpers.h"
#include "game/content/characters/character_shop_ui.h"
#include "game/content/decoration/decoration_panel.h"
#include "game/content/color_textures.h"
#include "game/content/home_intro.h"
#include "game/content/home_settings.h"
#include "game/content/home_rewards.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/maps/map_panel.h"
#include "game/content/notification_banner_ui.h"
#include "game/content/overlay_animations.h"
#include "game/content/panel_animations.h"
#include "game/content/editor/level_menu_ui.h"
#include "game/editor/custom_level_menu.h"
#include "game/screens/select_map_manager.h"
#include "game/play/camera/slow_motion_home.h"
#include "game/progression/achievemen_manager.h"
#include "game/screens/check_app_update.h"
#include "game/screens/color_picker.h"
#include "game/screens/decorate_manager.h"
#include "game/screens/fix_home.h"
#include "game/screens/home_scripts.h"
#include "game/screens/likeani.h"
#include "game/screens/loading_scripts.h"
#include "game/screens/loadingidle.h"
#include "game/screens/mo_zaebit_salvarile.h"
#include "game/screens/object_color.h"
#include "game/screens/optimise_picker.h"
#include "game/screens/column_clearance.h"
#include "game/screens/panel_animator.h"
#include "game/screens/panel_select_anim.h"
#include "game/services/request_skin.h"
#include "game/screens/picker_color_picker.h"
#include "game/screens/play_sound_event.h"
#include "game/screens/quit_rate_share_ads.h"
#include "game/screens/scroll_view_map.h"
#include "game/screens/set_color.h"
#include "game/screens/start_manager.h"
#include "game/services/share.h"
#include "game/state/game_settings.h"
#include "game/state/option_control.h"
#include "game/state/settings_panel_builder.h"

namespace content {

namespace {

// The home canvas is at 0, below all of these. The colour panel's chart draws one above this
// value, at 11, and must stay between the panels and the picker's shade at 70.
constexpr int kPanelCanvasOrder = 10;
constexpr int kPickerShadeOrder = 70;  // over every panel, under the picker
constexpr int kPickerOrder = 80;
// Must stay above the reward pop-up's canvas, which home_rewards.cpp puts at 80, so the curtain
// hides that too.
constexpr int kCurtainCanvasOrder = 90;
constexpr int kOverlayCanvasOrder = 100;
const eng::Color kShade{0, 0, 0, 0.55f};
const eng::Color kBox{0.12f, 0.14f, 0.22f, 0.97f};

// Adds a handler and replaces none, so a button can be given several, such as a sound and an
// action. `T` is deduced from both the target and the method, so a method inherited from a base
// class does not compile here without a cast.
template <class T>
void OnClick(eng::UIButton* button, T* target, void (T::*method)()) {
  // Holds the target through a Ref, so a press after the controller is gone does nothing instead
  // of calling into a dead object.
  button->onClick.Subscribe([r = eng::Ref<T>(target), method] {
    if (T* t = r.Get()) (t->*method)();
  }, target);
}

/// A centred pop-in panel over a shade that takes every touch behind it.
struct Panel {
  // Scripts and full-screen covers go on the holder, the panel's content goes in the box, and
  // controllers fire their triggers on `anim`. The pointers are only borrowed.
  eng::GameObject* holder;
  eng::GameObject* box;
  eng::Animator* anim;
};

// Nests the box in the shade and the shade in the holder. `clips.cover` is set here, so a cover
// chosen by the caller is overwritten.
Panel MakePanel(eng::World& w, eng::GameObject* canvas, const std::string& name, eng::Vec2 size, PanelClips clips) {
  auto* holder = MakeRect(w, canvas, name, Anchor::Stretch(), {0, 0}, {0, 0});
  auto* shade = MakeImage(w, holder, name + "Shade", Anchor::Stretch(), {0, 0}, {0, 0}, kShade);
  auto* box = MakeImage(w, &shade->gameObject(), name + "Box", Anchor::At(0.5f, 0.5f), {0, 0}, size, kBox);
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  // The box pops in; the shade takes the presses around it from the show's
  // first frame, and a closed panel covers nothing.
  clips.cover = shade;
  // The animator sits on the holder but is given the box to move, so the shade keeps its full size
  // while the box pops in.
  auto* anim = AddPanelAnimator(*holder, box->gameObject(), std::move(clips));
  return {holder, &box->gameObject(), anim};
}

// For panels with the plain "On" and "Off" triggers; those that need a named shown state or events
// of their own fill in PanelClips themselves.
Panel MakePanel(eng::World& w, eng::GameObject* canvas, const std::string& name, eng::Vec2 size) {
  PanelClips clips;
  clips.onTrigger = "On";
  clips.offTrigger = "Off";
  return MakePanel(w, canvas, name, size, std::move(clips));
}

// `key` is a phrase key, not the text to show. Returning the button lets a call be nested straight
// inside OnClick.
eng::UIButton* Button(eng::World& w, eng::GameObject* parent, const std::string& name, Anchor at, eng::Vec2 pos,
                      eng::Vec2 size, const char* key, eng::Color color, float font = 40) {
  return MakeLocalizedButton(w, parent, name, at, pos, size, key, color, font);
}

// The start panel comes in once at the home start, on "start" (the curtain
// lifted) or "show" (the intro's impact), whichever is first; after that only
// "restart" brings it back, so the intro cannot cover a panel opened before it.
eng::Animator* AddStartPanelAnimator(eng::GameObject& holder, eng::GameObject& panel, std::function<void()> shown) {
  // The poses scale the inner panel and leave the holder alone, so the holder's place can be
  // changed by others without a clash.
  eng::Ref<eng::GameObject> target = panel.ref();
  eng::AnimatorController c;
  c.AddState("Waiting", 0).SetPose([target](float, float) { SetUniformScale(target, 0); });
  // The callback sits at 0.2 s, the end of this clip. It belongs to the state, so a "restart" runs
  // it again, and `shown` must cope with being called more than once.
  c.AddState("Showing", 0.2f).SetPose([target](float n, float) { SetUniformScale(target, n); })
      .AddEvent(0.2f, "StartShowNOW", std::move(shown));
  c.AddState("Shown", 0).SetPose([target](float, float) { SetUniformScale(target, 1); });
  c.AddState("Hiding", 0.15f).SetPose([target](float n, float) { SetUniformScale(target, 1 - n); });
  c.AddState("Hidden", 0).SetPose([target](float, float) { SetUniformScale(target, 0); });
  c.SetDefaultState("Waiting");
  // "start" and "show" lead only out of Waiting, and no transition leads back there. Whichever
  // comes second therefore changes nothing.
  c.AddTransition("Waiting", "Showing").OnTrigger("start");
  c.AddTransition("Waiting", "Showing").OnTrigger("show");
  c.AddAnyStateTransition("Showing").OnTrigger("restart");
  // This works from Waiting too: a "hide" before the entrance uses the entrance up, and a later
  // "show" no longer brings the panel in.
  c.AddAnyStateTransition("Hiding").OnTrigger("hide");
  c.AddTransition("Showing", "Shown").AtExitTime();
  c.AddTransition("Hiding", "Hidden").AtExitTime();
  // Shrinks the panel at once, so it is not seen at full size before the animator's first pose.
  panel.localScale = {0, 0};
  // Runs on unscaled time, because the home screen's slow motion would otherwise stretch the 0.2 s
  // entrance as well.
  return AttachUnscaledAnimator(holder, std::move(c));
}

// The picker's shade: "blackon" fades it in and makes it take the touches.
void AddPickerShadeAnimator(eng::UIImage& shade) {
  eng::Ref<eng::UIImage> image(&shade);
  eng::AnimatorController c;
  c.AddState("BlackOff", 0).SetPose([image](float, float) {
    // The comma keeps both writes under the one null check; a semicolon in its place would leave
    // the second outside it.
    if (auto* i = image.Get()) i->color.a = 0, i->raycastTarget = false;
  });
  c.AddState("BlackOn", 0.25f).SetPose([image](float n, float) {
    // The shade takes touches from the first frame of the fade, while it is still clear; the alpha
    // then rises to 0.6, passing 0.3 at n = 0.5.
    if (auto* i = image.Get()) i->color.a = 0.6f * n, i->raycastTarget = true;
  });
  c.AddAnyStateTransition("BlackOn").OnTrigger("blackon");
  AttachUnscaledAnimator(shade.gameObject(), std::move(c));
}

// Carries the buttons from the start panel, which is built early, to the end of BuildHomeScene,
// where the controllers their presses need exist.
struct StartButtons {
  eng::UIButton *play, *settings, *decorate, *colour, *editor, *duel, *leaderboard, *achievements, *special;
};

// The start panel: PLAY, and two rows of four below it.
StartButtons BuildStartButtons(eng::World& w, eng::GameObject* box) {
  StartButtons b{};
  // Spans 35 to 185 below the box's top; the first row of small buttons begins at 220, which
  // leaves a gap of 35.
  b.play = Button(w, box, "btnStartPlay", Anchor::At(0.5f, 1), {0, -110}, {560, 150}, "common_play", palette::kGreen, 80);
  const eng::Vec2 size{270, 100};
  // Columns 0 to 3 give x = -435, -145, 145 and 435, even about the centre and 20 apart for 270
  // wide buttons. Rows 0 and 1 give y = -270 and -390. The outer edges lie at 570, inside the
  // box's half width of 620.
  auto slot = [&](int row, int col) { return eng::Vec2{-435 + 290.0f * float(col), -270 - 120.0f * float(row)}; };
  const Anchor top = Anchor::At(0.5f, 1);
  b.settings = Button(w, box, "btnSettings", top, slot(0, 0), size, "settings_title", palette::kBlue, 34);
  b.decorate = Button(w, box, "btnDecorate", top, slot(0, 1), size, "deco_title", palette::kBlue, 34);
  b.colour = Button(w, box, "btnColor", top, slot(0, 2), size, "color_title", palette::kBlue, 34);
  b.editor = Button(w, box, "btnEditor", top, slot(0, 3), size, "home_editor", palette::kBlue, 34);
  b.duel = Button(w, box, "btnDuel", top, slot(1, 0), size, "home_duel", palette::kOrange, 34);
  b.leaderboard = Button(w, box, "btnLeaderboard", top, slot(1, 1), size, "home_leaderboard", palette::kBlue, 34);
  b.achievements = Button(w, box, "btnAchievements", top, slot(1, 2), size, "achievements_title", palette::kBlue, 30);
  b.special = Button(w, box, "btnSpecial", top, slot(1, 3), size, "home_more", palette::kBlue, 34);
  return b;
}

// Both answers go to HomeScripts, which also receives the animator, so the panel keeps no logic of
// its own.
void BuildExitPanel(eng::World& w, eng::GameObject* canvas, HomeScripts& home) {
  Panel p = MakePanel(w, canvas, "ExitPanel", {900, 420});
  MakeLocalizedLabel(w, p.box, "txtExit", Anchor::At(0.5f, 0.7f), {0, 0}, {820, 160}, "home_exit_question", 50);
  OnClick(Button(w, p.box, "btnExitYes", Anchor::At(0.5f, 0.22f), {-200, 0}, {320, 110}, "home_exit_quit",
                 palette::kRed, 46),
          &home, &HomeScripts::ExitYesBtn);
  OnClick(Button(w, p.box, "btnExitNo", Anchor::At(0.5f, 0.22f), {200, 0}, {320, 110}, "home_exit_stay",
                 palette::kGreen, 46),
          &home, &HomeScripts::HideExitPanel);
  home.ExitPanel = p.anim;
}

// A message with one close button (not enough coins, no network).
eng::Animator* BuildMessagePanel(eng::World& w, eng::GameObject* canvas, const std::string& name, const char* key,
                                 HomeScripts& home, void (HomeScripts::*close)()) {
  // `name` is also part of the names of the label and the button, so it must differ between
  // messages. The animator is returned, not stored, because each message goes into a different
  // field of HomeScripts.
  Panel p = MakePanel(w, canvas, name, {900, 420});
  MakeLocalizedLabel(w, p.box, "txt" + name, Anchor::At(0.5f, 0.66f), {0, 0}, {820, 200}, key, 46);
  OnClick(Button(w, p.box, "btnClose" + name, Anchor::At(0.5f, 0.2f), {0, 0}, {360, 110}, "common_close",
                 palette::kBlue, 46),
          &home, close);
  return p.anim;
}

void BuildSpecialPanel(eng::World& w, eng::GameObject* canvas, HomeScripts& home, eng::UIImage& logo) {
  Panel p = MakePanel(w, canvas, "SpecialPanel", {1000, 560});
  MakeLocalizedLabel(w, p.box, "txtSpecialTitle", Anchor::At(0.5f, 1), {0, -70}, {900, 90}, "home_more", 60,
                     palette::kGold);
  // Two columns at x = ±210 and two rows at y = 60 and -80: 380 by 110 buttons leave gaps of 40
  // across and 30 down.
  const eng::Vec2 size{380, 110};
  auto* rate = Button(w, p.box, "btnRate", Anchor::At(0.5f, 0.5f), {-210, 60}, size, "home_rate", palette::kGreen);
  rate->gameObject().AddComponent<likeani>();  // the scoring's rate prompt finds it here
  auto* rater = rate->gameObject().AddComponent<QuitRateShareAds>();
  rater->URLRate = std::string(home_settings::kRateUrl);
  OnClick(rate, rater, &QuitRateShareAds::RateGame);
  auto* share = Button(w, p.box, "btnShare", Anchor::At(0.5f, 0.5f), {210, 60}, size, "home_share", palette::kBlue);
  auto* sharer = share->gameObject().AddComponent<Share>();
  sharer->logo = &logo;
  OnClick(share, sharer, &Share::OnClickShare);
  OnClick(Button(w, p.box, "btnSpecialLeaderboard", Anchor::At(0.5f, 0.5f), {-210, -80}, size, "home_leaderboard",
                 palette::kBlue, 36),
          &home, &HomeScripts::ShowLeaderBoard);
  OnClick(Button(w, p.box, "btnWorld", Anchor::At(0.5f, 0.5f), {210, -80}, size, "home_world", palette::kOrange),
          &home, &HomeScripts::WorldClicked);
  auto* close = Button(w, p.box, "btnCloseSpecial", Anchor::At(0.5f, 0), {0, 70}, {360, 100}, "common_close",
                       palette::kRed);
  // Sound and hiding are separate handlers on the same press, as they are on the button that opens
  // this panel.
  OnClick(close, &home, &HomeScripts::PlaySoundHideSpecial);
  OnClick(close, &home, &HomeScripts::HideSpecial);
  home.Special = p.anim;
}

GameSettings* BuildSettings(eng::World& w, eng::GameObject* canvas, StartManager& start, OptionControl& options) {
  PanelClips clips;
  clips.onTrigger = "On";
  clips.offTrigger = "Off";
  clips.shownStateName = "SettingsOn";
  Panel p = MakePanel(w, canvas, "SettingsPanel", {1340, 800}, std::move(clips));
  // The settings panel is built into the box and then moved up by 60 to make room for the close
  // button, which covers 20 to 120 above the box's bottom. Its object must carry a UIRect, as the
  // result is used unchecked.
  GameSettings* settings = BuildGameSettingsPanel(*p.box);
  settings->gameObject().GetComponent<eng::UIRect>()->anchoredPosition = {0, 60};
  auto* close = Button(w, p.box, "btnCloseSettings", Anchor::At(0.5f, 0), {0, 70}, {360, 100}, "common_close",
                       palette::kRed);
  OnClick(close, &options, &OptionControl::PlaySoundHide);
  OnClick(close, &options, &OptionControl::OptionHide);
  // The star beside the close asks the store for its review dialogue.
  auto* star = MakeButton(w, p.box, "btnReviewStar", Anchor::At(0.5f, 0), {300, 70}, {110, 100}, "\u2605",
                          palette::kGold, 60);
  // The star is a plain MakeButton because its label is a symbol, not a phrase key. The script it
  // calls lives on the button itself.
  OnClick(star, star->gameObject().AddComponent<RequestSkin>(), &RequestSkin::Request);
  p.holder->AddComponent<MoZaebitSalvarile>()->Settings = settings;
  // StartManager holds the animator while the close button calls OptionControl; BuildHomeScene
  // joins the two through the callbacks in `options->home`.
  start.settingsAnimator = p.anim;
  return settings;
}

// The clips and the size come from the achievements' own code. `open` is the start panel's button,
// passed on to the list builder, so the start panel must be built first.
void BuildAchievements(eng::World& w, eng::GameObject* canvas, AchievemenManager& achievements, eng::UIButton& open) {
  Panel p = MakePanel(w, canvas, "AchievementsPanel", kAchievementsPanelSize, AchievementsPanelClips());
  MakeLocalizedLabel(w, p.box, "txtAchievementsTitle", Anchor::At(0.5f, 1), {0, -70}, {800, 90},
                     "achievements_title", 60, palette::kGold);
  OnClick(Button(w, p.box, "btnCloseAchievements", Anchor::At(0.5f, 0), {0, 70}, {360, 100}, "common_back",
                 palette::kRed),
          &achievements, &AchievemenManager::HideAchievement);
  achievements.AchievementAni = p.anim;
  BuildAchievementsList(w, *p.holder, *p.box, achievements, open);
}

// The immediate-mode picker, its shade and its receiver (a stripe under the title).
ColorPicker* BuildThemePicker(eng::World& w, eng::GameObject& canvas) {
  // Shares the logo's anchor height of 0.86. At 90 below it, the stripe's top edge is 8 units
  // under the 150 tall logo.
  auto* stripe = MakeImage(w, &canvas, "ThemeStripe", Anchor::At(0.5f, 0.86f), {0, -90}, {700, 14}, eng::Color::White());
  stripe->shape = eng::ImageShape::RoundedRectangle;
  stripe->cornerRadius = 7;
  stripe->raycastTarget = false;
  auto* receiver = stripe->gameObject().AddComponent<ObjectColor>();

  auto* shadeCanvas = MakeCanvas(w, "PickerShadeCanvas", kPickerShadeOrder, /*fitSafeArea=*/false);
  auto* shade = MakeImage(w, shadeCanvas, "PickerShade", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  AddPickerShadeAnimator(*shade);
  // Opaque and on the same canvas as the shade, but it takes no touches. The picker gets it as
  // `_loadingScript`.
  auto* loading = MakeImage(w, shadeCanvas, "PickerLoading", Anchor::Stretch(), {0, 0}, {0, 0},
                            eng::Color(0.05f, 0.06f, 0.1f, 1));
  loading->raycastTarget = false;

  // The picker is a bare world object, not a child of a canvas, so its own `sortingOrder` is what
  // places it above the shade.
  auto* picker = w.CreateObject("ThemeColorPicker")->AddComponent<ColorPicker>();
  picker->sortingOrder = kPickerOrder;
  picker->colorSpace = MakeColorSquare();
  picker->alphaGradient = MakeAlphaStrip();
  picker->receiver = receiver;
  // The picker refers to its receiver's handlers by these strings, so renaming one in ObjectColor
  // means changing it here as well; the compiler will not notice.
  picker->colorSetFunctionName = "OnSetColor";
  picker->colorGetFunctionName = "OnGetColor";
  // BuildHomeScene later fetches the Animator from this object, so the shade must have had its
  // animator added by then.
  picker->BlackArea = &shade->gameObject();
  picker->_loadingScript = &loading->gameObject();
  const eng::Rgba8 theme = StoredThemeColor(w);
  picker->titleColor = eng::Color::FromRgb8(theme.r, theme.g, theme.b);
  return picker;
}

// The colour panel: the chart with its marker, the chosen colour and apply.
void BuildColorPanel(eng::World& w, eng::GameObject* canvas, StartManager& start) {
  PanelClips clips;
  clips.onTrigger = "On";
  clips.offTrigger = "Off";
  clips.shownStateName = "ColorPickerOn";
  // The box and the chart run the canvas's height; the chart fills the area
  // between the title and the buttons, less an inset on narrow screens.
  constexpr float kEdge = 60, kTitle = 140, kButtons = 180;
  // The height of -120 is an amount added to the anchored span, not a height. On a canvas 1080
  // tall, the box becomes 960 once its anchors are stretched below.
  Panel p = MakePanel(w, canvas, "ColorPanel", {1100, -2 * kEdge}, std::move(clips));
  auto* boxRect = p.box->GetComponent<eng::UIRect>();
  // MakePanel centres the box on a point, where -120 would be a negative height. Both anchors must
  // therefore be changed before the box is used.
  boxRect->anchorMin = {0.5f, 0};
  boxRect->anchorMax = {0.5f, 1};
  MakeLocalizedLabel(w, p.box, "txtColorTitle", Anchor::At(0.5f, 1), {0, -60}, {900, 80}, "color_title", 56,
                     palette::kGold)->gameObject().AddComponent<SetColorTx>();
  // Runs from 180 above the box's bottom to 140 below its top. In a 960 tall box that is 640 high,
  // with the centre moved up by (180 - 140) / 2 = 20.
  auto* area = MakeRect(w, p.box, "ColorChartArea", Anchor{{0.5f, 0}, {0.5f, 1}}, {-120, (kButtons - kTitle) / 2},
                        {600, -(kTitle + kButtons)});
  // A rect of its own inside the area, so fitting the chart leaves the area's measure alone.
  auto* chart = MakeRect(w, area, "ColorChart", Anchor::Stretch(), {0, 0}, {0, 0});
  chart->AddComponent<OptimisePicker>();
  auto* marker = MakeImage(w, chart, "ColorMarker", Anchor::At(0.5f, 0.5f), {0, 0}, {26, 26}, eng::Color(1, 1, 1, 0.9f));
  marker->shape = eng::ImageShape::Circle;
  marker->outlineWidth = 3;
  marker->raycastTarget = false;
  // Uses the same vertical offset as the chart area, so the two stay level. The area ends at x =
  // 180 and this swatch begins at 230.
  auto* view = MakeImage(w, p.box, "ColorView", Anchor::At(0.5f, 0.5f), {330, (kButtons - kTitle) / 2}, {200, 200},
                         eng::Color::White());
  view->shape = eng::ImageShape::RoundedRectangle;
  view->outlineWidth = 3;
  view->raycastTarget = false;
  auto* apply = Button(w, p.box, "btnApplyColor", Anchor::At(0.5f, 0), {-200, 80}, {340, 100}, "color_apply",
                       palette::kGreen);
  auto* close = Button(w, p.box, "btnCloseColor", Anchor::At(0.5f, 0), {200, 80}, {340, 100}, "common_close",
                       palette::kRed);
  OnClick(close, &start, &StartManager::HideColorPickerMap);
  // Gives the back key back when the panel closes. The flag is static, so the lambda needs no Ref.
  close->onClick.Subscribe([] { HomeScripts::isClickBackKey = false; }, &start);
  // Hangs on the holder beside the shade, not in the box, so it covers the whole panel screen and
  // does not scale with the box.
  auto* loading = MakeImage(w, p.holder, "ColorLoading", Anchor::Stretch(), {0, 0}, {0, 0},
                            eng::Color(0.05f, 0.06f, 0.1f, 1));
  loading->gameObject().SetActive(false);

  // Picker::ColorPicker is a different class from the global ColorPicker that BuildThemePicker
  // makes. This one serves the chart, and a lookup by type must name the right one.
  auto* panelPicker = chart->AddComponent<Picker::ColorPicker>();
  panelPicker->sortingOrder = kPanelCanvasOrder + 1;
  panelPicker->view = view;
  panelPicker->apply = apply;
  panelPicker->loadingScript = &loading->gameObject();
  panelPicker->refer = MakeColorChart();
  panelPicker->texture = chart->GetComponent<eng::UIRect>();
  // Shares the chart's rect with the picker, so the marker is placed on the same area the colour
  // is read from.
  auto* indicator = chart->AddComponent<ColorPickerIndicator>();
  indicator->picker = panelPicker;
  indicator->indicator = &marker->gameObject();
  indicator->texture = chart->GetComponent<eng::UIRect>();
  start.colorPickerAnimator = p.anim;
}

}  // namespace

// Keep the order of the steps: lambdas, name lookups and dereferenced pointers below rely on what
// was built above them. The map panel must come before the rewards, and the message panels before
// the duel button's script.
void BuildHomeScene(eng::World& w) {
  w.time.timeScale = 1;  // SlowMotionHome slows it down at the first frame
  // Slow motion shortens the physics step along with the time scale (0.2 gives 0.004 s), so both
  // are set here and not taken as they were left.
  w.time.fixedDeltaTime = 0.02f;

  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  // Position and view size are not set here; BuildHomeIntro does that at the end, from the
  // screen's shape.
  camObj->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.16f, 0.20f, 0.32f, 1);
  auto* slow = w.CreateObject("SlowMotionHome")->AddComponent<SlowMotionHome>();

  auto* canvas = MakeCanvas(w, "HomeCanvas", 0);
  // Fully transparent: it serves as the frame for the title text, and as the image handed to the
  // share button.
  auto* logo = MakeImage(w, canvas, "Logo", Anchor::At(0.5f, 0.86f), {0, 0}, {1100, 150}, eng::Color(0, 0, 0, 0));
  logo->raycastTarget = false;
  MakeLabel(w, &logo->gameObject(), "txtGameTitle", Anchor::Stretch(), {0, 0}, {0, 0}, "RAGDOLL SANDBOX", 100,
            palette::kGold)->raycastTarget = false;

  // The map panel's coin display at the top right, shown while the map panel is.
  auto* coinBox = MakeImage(w, canvas, "CoinBox", Anchor::At(1, 1), {-230, -70}, {380, 90}, palette::kPanel);
  coinBox->shape = eng::ImageShape::RoundedRectangle;
  auto* coinIcon = MakeImage(w, &coinBox->gameObject(), "CoinIcon", Anchor::At(0, 0.5f), {50, 0}, {60, 60}, palette::kGold);
  coinIcon->shape = eng::ImageShape::Circle;
  auto* coinTxt = MakeLabel(w, &coinBox->gameObject(), "txtHomeCoin", Anchor::Stretch(), {30, 0}, {-80, 0}, "", 48);

  // The start panel: "start" (the curtain lifted), "show" (the intro's impact)
  // and "restart" bring it in, "hide" takes it away.
  auto* startHolder = MakeRect(w, canvas, "StartPanel", Anchor::At(0.5f, 0.47f), {0, 0}, {1240, 520});
  // The animator scales this box while ColumnClearance moves the holder, so the two never write to
  // the same object.
  auto* startBox = MakeImage(w, startHolder, "StartBox", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  startBox->shape = eng::ImageShape::RoundedRectangle;
  startBox->cornerRadius = 40;
  // The theme colour picker in the top-left corner, set up once the screen is in.
  ColorPicker* picker = BuildThemePicker(w, *canvas);
  auto* startPanel = startHolder->AddComponent<PanelAnimator>();
  // The picker is captured here, which is why it is built before the start panel's animator. It is
  // set up when the panel's entrance ends.
  startPanel->anim = AddStartPanelAnimator(*startHolder, startBox->gameObject(), [p = eng::Ref<ColorPicker>(picker)] {
    if (auto* c = p.Get()) c->StartShowNOW();
  });
  StartButtons buttons = BuildStartButtons(w, &startBox->gameObject());

  // The map panel: its frame ("show", "hide") and its list ("On", "Off").
  // Its size follows the map list's view (set with the list).
  auto* mapHolder = MakeRect(w, canvas, "MapPanel", Anchor::At(0.5f, 0.45f), {0, 0}, {1240, 520});
  // The same split as in the start panel: FixHome scales the holder, the clips animate this box.
  auto* mapBox = MakeImage(w, mapHolder, "MapBox", Anchor::Stretch(), {0, 0}, {0, 0}, kBox);
  mapBox->shape = eng::ImageShape::RoundedRectangle;
  mapBox->cornerRadius = 40;
  MakeLocalizedLabel(w, &mapBox->gameObject(), "txtMapTitle", Anchor::At(0.5f, 1), {0, -70}, {520, 90}, "map_title",
                     50, palette::kGold)->gameObject().AddComponent<SetColorTx>();
  PanelClips mapClips;
  mapClips.onTrigger = "show";
  mapClips.offTrigger = "hide";
  // Each opening fits the list to the screen and brings it back to the first map.
  eng::Ref<eng::GameObject> mapBoxRef = mapBox->gameObject().ref();
  // The list does not exist yet, as BuildMapPanel adds it further down, so it is searched for at
  // each opening. The search includes inactive objects, and finding none does nothing. The
  // "AMapChecking" event at the end has no callback.
  mapClips.showEvents = {{0, "EnableCamera", [mapBoxRef] {
                            eng::GameObject* b = mapBoxRef.Get();
                            if (auto* list = b ? b->GetComponentInChildren<ScrollViewMap>(true) : nullptr)
                              list->EnableCamera();
                          }},
                         {mapClips.showLength, "AMapChecking", {}}};
  mapClips.hideEvents = {{mapClips.hideLength, "AMapDone", {}}};
  // The clips are moved away here, so the events, which read `showLength` and `hideLength`, have
  // to be filled in before.
  eng::Animator* mapFrame = AddPanelAnimator(*mapHolder, mapBox->gameObject(), std::move(mapClips));
  mapHolder->AddComponent<PanelSelectAnim>()->anim = mapFrame;

  auto* panels = MakeCanvas(w, "HomePanelCanvas", kPanelCanvasOrder);

  // The curtain home starts under, lifted once the achievements are loaded.
  auto* curtainCanvas = MakeCanvas(w, "CurtainCanvas", kCurtainCanvasOrder, /*fitSafeArea=*/false);
  // Opaque from the start and over the full canvas, so the half-built screen is not seen while it
  // loads.
  auto* curtain = MakeImage(w, curtainCanvas, "Loading", Anchor::Stretch(), {0, 0}, {0, 0},
                            eng::Color(0.05f, 0.06f, 0.10f, 1));
  auto* indicator = MakeImage(w, &curtain->gameObject(), "LoadingIndicator", Anchor::At(0.5f, 0.5f), {0, 0}, {90, 90},
                              palette::kGold);
  indicator->shape = eng::ImageShape::Circle;
  indicator->raycastTarget = false;
  curtain->gameObject().AddComponent<loadingidle>()->idleMain = AddIdleIndicatorAnimator(indicator->gameObject());
  auto* loading = curtain->gameObject().AddComponent<LoadingScripts>();
  loading->Loading = AddCurtainAnimator(curtain->gameObject(), *curtain);
  // The curtain is given the start panel because lifting it is one of the two signals that bring
  // the panel in.
  loading->_panelAnimator = startPanel;
  loading->_coinTxt = coinTxt;

  eng::Animator* notiAnimator =
      MakeNotificationBanner(w, panels, "Notification", Anchor::At(0.5f, 1), {0, -180}, {1000, 110}, 44).animator;

  auto* overlayCanvas = MakeCanvas(w, "OverlayCanvas", kOverlayCanvasOrder, /*fitSafeArea=*/false);
  // Easily confused with "BlackMore" below: this overlay's animator goes to StartManager as
  // `MoreBlack`, the other's to HomeScripts as `BlackMore`. Both start clear and let touches
  // through.
  auto* black = MakeImage(w, overlayCanvas, "MoreBlack", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  black->raycastTarget = false;
  black->gameObject().AddComponent<PlaySoundEvent>();
  eng::Animator* moreBlack = AddHomeOverlayAnimator(black->gameObject(), *black);
  auto* duelBlack = MakeImage(w, overlayCanvas, "BlackMore", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  duelBlack->raycastTarget = false;
  duelBlack->gameObject().AddComponent<PlaySoundEvent>();
  eng::Animator* blackMore = AddDuelOverlayAnimator(duelBlack->gameObject(), *duelBlack);
  auto* duelLoading = MakeImage(w, overlayCanvas, "DuelLoading", Anchor::At(0.5f, 0.5f), {0, 0}, {90, 90},
                                palette::kGold);
  duelLoading->shape = eng::ImageShape::Circle;
  duelLoading->raycastTarget = false;
  // Off until needed; the duel button's script receives it as `LoadingObj`.
  duelLoading->gameObject().SetActive(false);

  // The controllers.
  auto* managers = w.CreateObject("HomeManagers");
  // OptionControl, CustomLevelMenu, AchievemenManager and FixHome share this one object, while
  // StartManager and HomeScripts each get their own.
  auto* options = managers->AddComponent<OptionControl>();
  auto* menu = managers->AddComponent<CustomLevelMenu>();
  auto* start = w.CreateObject("StartManager")->AddComponent<StartManager>();
  start->panelMap = mapHolder;
  start->coinHUD = &coinBox->gameObject();
  start->_coinTxt = coinTxt;
  start->StartAnimator = startPanel->anim;
  // Despite the similar name, this is the map panel's frame animator, not the start panel's.
  start->StartAnimatorLL = mapFrame;
  start->MoreBlack = moreBlack;
  // Copies the curtain's animator, so it must come after `loading->Loading` has been set.
  start->Loading = loading->Loading;
  start->_optionControl = options;
  start->_saveMenu = menu;

  auto* home = w.CreateObject("HomeScripts")->AddComponent<HomeScripts>();
  home->_loadingscript = loading;
  home->BlackMore = blackMore;
  home->NotiAnimator = notiAnimator;
  home->StartAnimator = startPanel->anim;
  home->_OptionControl = options;

  GameSettings* settings = BuildSettings(w, panels, *start, *options);
  options->Settings = &settings->gameObject();
  // OptionControl gets callbacks instead of a StartManager pointer, so it need not know the home
  // screen's classes. The Ref turns them into no-ops once StartManager is gone.
  eng::Ref<StartManager> startRef(start);
  options->home.showSettingsMap = [startRef] { if (auto* s = startRef.Get()) s->ShowSettingsMap(); };
  options->home.hideSettingsMap = [startRef] { if (auto* s = startRef.Get()) s->HideSettingsMap(); };
  // True means an open panel has taken the back key; the colour panel's close button clears the
  // same flag.
  options->home.setBackKeyTaken = [](bool taken) { HomeScripts::isClickBackKey = taken; };

  auto* achievements = managers->AddComponent<AchievemenManager>();
  achievements->StartAnimator = startPanel->anim;
  achievements->_OptionControl = options;
  BuildAchievements(w, panels, *achievements, *buttons.achievements);
  BuildSpecialPanel(w, panels, *home, *logo);
  BuildHomeCharacterShop(w, *panels, startBox->gameObject());
  BuildExitPanel(w, panels, *home);
  // Stored before the duel button is set up below, which copies this animator for its own "not
  // enough coins" message.
  home->ErrorCoins = BuildMessagePanel(w, panels, "ErrorCoins", "home_duel_needs_coins", *home,
                                       &HomeScripts::HideErrorCoinsPanel);
  home->ErrorNetWork = BuildMessagePanel(w, panels, "ErrorNetWork", "home_network_error", *home,
                                         &HomeScripts::HideErrorNetWorkPanel);

  auto* duel = buttons.duel->gameObject().AddComponent<CheckAppUpdate>();
  duel->NotEnoughtAnimator = home->ErrorCoins;
  duel->_homescript = home;
  duel->Pvpbtn = buttons.duel;
  duel->LoadingObj = &duelLoading->gameObject();
  duel->probeUrl = CheckAppUpdate::probeAddress;
  OnClick(buttons.duel, duel, &CheckAppUpdate::ClickPVP);

  OnClick(buttons.play, start, &StartManager::PlaySoundPlay);
  OnClick(buttons.play, start, &StartManager::clickPlay);
  OnClick(buttons.settings, options, &OptionControl::PlaySoundShow);
  OnClick(buttons.settings, options, &OptionControl::OptionShow);
  // The saved levels hand back to the map panel when closed: the start panel goes first.
  OnClick(buttons.editor, home, &HomeScripts::HideOtherPanels);
  OnClick(buttons.editor, menu, &CustomLevelMenu::GoCustomize);
  BuildLevelMenu(w, *panels, *menu);
  BuildEditorEntry(w, mapBox->gameObject(), *panels, *menu);
  menu->_home = home;
  // The animator is dereferenced unchecked, so the start panel must have been given its animator
  // by now.
  DecorateManager* deco = BuildDecorationPanel(w, *panels, *startPanel->anim.Get(), *options);
  OnClick(buttons.decorate, deco, &DecorateManager::PlaySoundOn);
  OnClick(buttons.decorate, deco, &DecorateManager::DecoOn);
  DecorateCamera(*camObj);
  BuildColorPanel(w, panels, *start);
  // The colour panel takes the back key like the other panels (it covers the exit panel).
  OnClick(buttons.colour, start, &StartManager::ShowColorPickerMap);
  // A second handler on the colour button, next to the one that opens the panel; the close
  // button's lambda in BuildColorPanel is its counterpart.
  OnClick(buttons.colour, home, &HomeScripts::OffExit);
  // The picker was built long before HomeScripts existed, so the two are linked to each other only
  // here.
  picker->_homeScript = home;
  home->BlackArea = picker->BlackArea->GetComponent<eng::Animator>();
  OnClick(buttons.leaderboard, home, &HomeScripts::ShowLeaderBoard);
  OnClick(buttons.achievements, achievements, &AchievemenManager::ShowAchievement);
  OnClick(buttons.special, home, &HomeScripts::PlaySoundShowSpecial);
  OnClick(buttons.special, home, &HomeScripts::ShowSpecial);

  // Puts the map list into the box; until this has run, the searches for a ScrollViewMap below
  // find nothing. The result is used unchecked on the next line.
  SelectMapManager* maps = BuildMapPanel(w, *panels, mapBox->gameObject(), *home);
  start->_coinTxt2 = maps->txtCoin;  // refreshed when the editor's panels hand back to the map panel
  auto* backMap = Button(w, &mapBox->gameObject(), "btnBackMap", Anchor::At(0, 1), {150, -70}, {240, 90},
                         "common_back", palette::kRed, 40);
  OnClick(backMap, start, &StartManager::clickbackMap);
  // Gives the list its own "On" and "Off" animator, apart from the frame's "show" and "hide". With
  // no list, `MoreMap` is left as it was.
  if (auto* list = mapBox->gameObject().GetComponentInChildren<ScrollViewMap>(true))
    start->MoreMap = AddShowHideAnimator(list->gameObject(), list->gameObject(), "On", "Off", false);

  // The screen-ratio table scales the map panel and the coupon offer (their holders:
  // the panels' own animators scale what is inside).
  auto* fit = managers->AddComponent<FixHome>();
  fit->FixedScaleMaps = mapHolder;
  // Searches by name over the whole world, so it has to run after the panels are built. If several
  // objects had the name, the last would be taken; with none, the field keeps its default.
  for (auto& o : w.objects())
    if (o->name == "DiscountOffer") fit->FixedDiscount = o.get();

  // Must follow BuildMapPanel and BuildThemePicker, because it looks up the map's coin label and
  // the picker in the world.
  BuildHomeRewards(w, *canvas, *home, coinTxt);
  // On narrow screens the start and map panels move right of the reward column.
  if (eng::GameObject* column = w.Find("RewardColumn")) {
    auto* clear = column->AddComponent<ColumnClearance>();
    clear->column = column->GetComponent<eng::UIRect>();
    // The holders are listed, not the boxes, since the boxes' scale belongs to the show and hide
    // clips.
    clear->panels = {startHolder->GetComponent<eng::UIRect>(), mapHolder->GetComponent<eng::UIRect>()};
  }
  // Moves the camera and sets its size, and hands the start panel and the slow motion to the
  // wall's impact.
  BuildHomeIntro(w, *camObj, *startPanel, *slow);
}

}  // namespace content
