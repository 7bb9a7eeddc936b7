/*
 * Builds the decoration panel from UI objects and puts the colour and shape components on the
 * camera, platforms and blocks outside it. Both sides copy their lists from the shared decoration
 * lists, so an index chosen in the panel finds its matching entry in the scene. The panel is made
 * from the outside in: shade, box, picker rows, language buttons, loading overlay, then the
 * animator. Clicks run to DecorateOption, DecorateManager or LangugueControl, whose fields receive
 * the widgets built here. Most of the manager's fields are filled last, since they need the
 * animator and the overlay.
 */
#include "game/content/decoration/decoration_panel.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/screens/deco_colors.h"
#include "game/screens/decorate_manager.h"
#include "game/screens/decorate_option.h"
#include "game/state/langugue_control.h"
#include "game/state/localization_system.h"
#include "game/state/option_control.h"
#include "game/state/phrase_library.h"

namespace content {

namespace {

const eng::Color kShade{0, 0, 0, 0.55f};
const eng::Color kBox{0.12f, 0.14f, 0.22f, 0.97f};

// The picker's language buttons, in the highlight's order, with their own names.
struct LanguageButton {
  // Serves as part of the button's object name, as the argument of PhraseLibrary::SetLanguage and
  // as the key for TableIndexOf, so it has to match LanguageName letter for letter.
  const char* englishName;
  const char* label;
};
const LanguageButton kLanguages[] = {
    {"English", "English"}, {"Arabic", "العربية"},     {"Chinese", "中文"},        {"French", "Français"},
    {"German", "Deutsch"},  {"Italian", "Italiano"},  {"Japanese", "日本語"},     {"Korean", "한국어"},
    {"Portuguese", "Português"}, {"Russian", "Русский"}, {"Spanish", "Español"}};

// Linear search through the Language values by name. An unknown name gives 0, the same result as a
// match on the first language.
int TableIndexOf(std::string_view englishName) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (LanguageName(Language(i)) == englishName) return i;
  return 0;
}

// The handler holds a Ref instead of the bare pointer and tests it on each click, so a click after
// the target is gone does nothing.
template <class T>
void OnClick(eng::UIButton* button, T* target, void (T::*method)()) {
  button->onClick.Subscribe([r = eng::Ref<T>(target), method] {
    if (T* t = r.Get()) (t->*method)();
  }, target);
}

struct Row {
  eng::UIText* value;
  eng::UIButton *prev, *next;
};

// y is measured from the box's centre, positive upwards. The number and its two buttons sit 85
// apart, half of 90 plus half of 80, so they meet edge to edge; widening one means moving its
// neighbours.
Row PickerRow(eng::World& w, eng::GameObject* box, const std::string& name, const char* key, float y) {
  const Anchor c = Anchor::At(0.5f, 0.5f);
  auto* label = MakeLocalizedLabel(w, box, "txt" + name + "Caption", c, {-510, y}, {300, 70}, key, 38);
  label->alignment = eng::TextAlign::Left;
  Row r{};
  r.prev = MakeButton(w, box, "btnPrev" + name, c, {-300, y}, {90, 80}, "<", palette::kBlue, 48);
  r.value = MakeLabel(w, box, "txt" + name, c, {-215, y}, {80, 70}, "1", 44, palette::kGold);
  r.next = MakeButton(w, box, "btnNext" + name, c, {-130, y}, {90, 80}, ">", palette::kBlue, 48);
  return r;
}

// Raycasts are off so that the swatch takes no clicks, and the outline keeps it visible when its
// colour is close to the box's.
eng::UIImage* Swatch(eng::World& w, eng::GameObject* box, const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
  auto* i = MakeImage(w, box, name, Anchor::At(0.5f, 0.5f), pos, size, eng::Color::White());
  i->shape = eng::ImageShape::RoundedRectangle;
  i->cornerRadius = 10;
  i->outlineWidth = 2;
  i->outlineColor = eng::Color(0, 0, 0, 0.5f);
  i->raycastTarget = false;
  return i;
}

template <size_t N>
std::vector<std::uint32_t> List(const std::array<std::uint32_t, N>& a) {
  return {a.begin(), a.end()};
}

}  // namespace

// The Camera is looked up once, here, so it must be on the object before this call. The panel's
// background index fits either list, because a static_assert keeps the level's list at least as
// long.
void DecorateCamera(eng::GameObject& camera, bool level) {
  auto* deco = camera.AddComponent<DecoBackgroundColor>();
  deco->cam = camera.GetComponent<eng::Camera>();
  deco->CorlorBG = List(level ? decoration::kLevelBackgrounds : decoration::kBackgrounds);
}

void DecoratePlatforms(eng::GameObject& root) {
  root.AddComponent<DecoPlatformColor>()->CorlorShape = List(decoration::kPlatforms);
}

// The tints run parallel to the backgrounds, not to the shapes: background 2 (0xF2C98CFF) goes
// with block tint 2 (0x805030FF).
void DecorateBlocks(eng::GameObject& root) {
  root.AddComponent<DecoShapeManager>()->sprites = {decoration::kShapes.begin(), decoration::kShapes.end()};
  root.AddComponent<DecoShapeColor>()->CorlorShape = List(decoration::kBlockTint);
}

DecorateManager* BuildDecorationPanel(eng::World& w, eng::GameObject& canvas, eng::Animator& startPanel,
                                      OptionControl& options) {
  auto* holder = MakeRect(w, &canvas, "DecorationPanel", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* shade = MakeImage(w, holder, "DecorationShade", Anchor::Stretch(), {0, 0}, {0, 0}, kShade);
  auto* boxImage = MakeImage(w, &shade->gameObject(), "DecorationBox", Anchor::At(0.5f, 0.5f), {0, 0}, {1360, 860}, kBox);
  boxImage->shape = eng::ImageShape::RoundedRectangle;
  boxImage->cornerRadius = 36;
  eng::GameObject* box = &boxImage->gameObject();
  MakeLocalizedLabel(w, box, "txtDecoTitle", Anchor::At(0.5f, 1), {0, -60}, {1000, 90}, "deco_title", 60,
                     palette::kGold);

  auto* option = box->AddComponent<DecorateOption>();
  option->listShape = {decoration::kShapes.begin(), decoration::kShapes.end()};
  option->listShape1 = List(decoration::kShapeTint1);
  option->listShape2 = List(decoration::kShapeTint2);
  option->listShape3 = List(decoration::kShapeTint3);
  option->listBG = List(decoration::kBackgrounds);
  option->listPlatform = List(decoration::kPlatforms);

  Row shape = PickerRow(w, box, "Shape", "deco_shape", 230);
  // Placed at x -20, 75 and 170: the middle one lines up with the wide swatches below, and the
  // group spans 190 + 80 = 270, their width.
  for (int i = 0; i < 3; ++i)
    option->Shapes.emplace_back(Swatch(w, box, "imgShape" + std::to_string(i), {-20 + 95.0f * float(i), 230}, {80, 64}));
  Row bg = PickerRow(w, box, "BG", "deco_background", 110);
  option->BGColor = Swatch(w, box, "imgBG", {75, 110}, {270, 64});
  Row platform = PickerRow(w, box, "Platform", "deco_platform", -10);
  option->PlatformColor = Swatch(w, box, "imgPlatform", {75, -10}, {270, 40});
  Row music = PickerRow(w, box, "Music", "deco_music", -130);
  option->ShapeInfo = shape.value;
  option->BGInfo = bg.value;
  option->PlatformInfo = platform.value;
  option->MusicText = music.value;
  option->NextShapeBtn = shape.next;
  option->PrevShapeBtn = shape.prev;
  option->NextBGBtn = bg.next;
  option->PrevBGBtn = bg.prev;
  option->NextPlatformBtn = platform.next;
  option->PrevPlatformBtn = platform.prev;
  option->NextMusicBtn = music.next;
  option->PrevMusicBtn = music.prev;
  OnClick(shape.next, option, &DecorateOption::NextShape);
  OnClick(shape.prev, option, &DecorateOption::PrevShape);
  OnClick(bg.next, option, &DecorateOption::NextBGColor);
  OnClick(bg.prev, option, &DecorateOption::PrevBGColor);
  OnClick(platform.next, option, &DecorateOption::NextPlatformColor);
  OnClick(platform.prev, option, &DecorateOption::PrevPlatformColor);
  OnClick(music.next, option, &DecorateOption::NextMusic);
  OnClick(music.prev, option, &DecorateOption::PrevMusic);

  auto* manager = holder->AddComponent<DecorateManager>();
  auto* languages = box->AddComponent<LangugueControl>();
  MakeLocalizedLabel(w, box, "txtLanguageCaption", Anchor::At(0.5f, 0.5f), {430, 320}, {400, 60}, "deco_language", 38);
  // Two columns filled row by row: i % 2 picks the column, the integer i / 2 the row. Button 3
  // lands at (530, 173); the last, i = 10, stands alone in the sixth row at (330, -115).
  for (size_t i = 0; i < std::size(kLanguages); ++i) {
    const eng::Vec2 at{330 + 200.0f * float(i % 2), 245 - 72.0f * float(i / 2)};
    auto* b = MakeButton(w, box, std::string("btnLang") + kLanguages[i].englishName, Anchor::At(0.5f, 0.5f), at,
                         {185, 60}, kLanguages[i].label, eng::Color::White(), 30);
    // The button is white, so its caption is recoloured dark. The caption is found by name, the
    // button's own plus "Label"; when none is found the colour is left as it was.
    if (auto* label = b->gameObject().FindChild(b->gameObject().name + "Label"))
      if (auto* t = label->GetComponent<eng::UIText>()) t->color = eng::Color(0.1f, 0.1f, 0.15f, 1);
    // Appended in loop order, so entry i belongs to kLanguages[i]. That position is separate from
    // the table index computed below.
    languages->_list.emplace_back(b->gameObject().GetComponent<eng::UIImage>());
    const std::string name = kLanguages[i].englishName;
    const int table = TableIndexOf(name);
    // name and table are captured by value because the loop's locals are gone by the time of a
    // click. The phrase library takes the name, the language control the index.
    b->onClick.Subscribe([name, table, l = eng::Ref<LangugueControl>(languages), m = eng::Ref<DecorateManager>(manager)] {
      PhraseLibrary::SetLanguage(name);
      if (auto* p = l.Get()) p->ChangeLanguagePrefs(table);
      if (auto* p = m.Get()) p->CheckedLang();
    }, manager);
  }

  auto* close = MakeLocalizedButton(w, box, "btnCloseDeco", Anchor::At(0.5f, 0), {0, 70}, {360, 100}, "common_close",
                                    palette::kRed);
  OnClick(close, manager, &DecorateManager::PlaySoundOff);
  OnClick(close, manager, &DecorateManager::DecoOff);

  // The loading overlay a reload shows.
  auto* loading = MakeImage(w, holder, "DecoLoading", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.05f, 0.06f, 0.1f, 1));
  loading->gameObject().SetActive(false);

  PanelClips clips;
  clips.onTrigger = "DecoOn";
  clips.offTrigger = "DecoNow";
  clips.showEvents = {{0, "APlaySound", {}}};
  // Timed at hideLength, the end of the hide clip. The length is read here, so changing it after
  // this line would not move the event.
  clips.hideEvents = {{clips.hideLength, "ACheckMusic", [o = eng::Ref<DecorateOption>(option)] {
                         if (auto* p = o.Get()) p->ACheckMusic();
                       }}};
  clips.cover = shade;
  // clips is moved away here, so whatever it should carry has to be set above.
  manager->Deco = AddPanelAnimator(*holder, *box, std::move(clips));
  manager->StartAnimator = &startPanel;
  manager->_decoOps = option;
  manager->_OptionControl = &options;
  manager->_lange = languages;
  manager->_loadingScript = &loading->gameObject();
  return manager;
}

}  // namespace content
