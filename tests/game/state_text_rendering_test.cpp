// The game's texts through the text engine: Arabic phrases shape right to left
// in the Arabic font, Chinese ones in the CJK font, and a panel with a text in
// each of the eleven languages renders every character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/state/localization_system.h"
#include "game/state/phrase_library.h"
#include "game/state/translate_phrase.h"
#include "state_test_support.h"

namespace {

using state_test::MakeWorld;
using state_test::MemoryStore;

// Phrases are laid out by one text engine shared by all tests here, and the resulting glyphs are
// checked for font, direction and position. The phrase library and the localisation system keep
// static state, so the fixture resets them around each test, and PhraseIn picks the language
// before it looks up a phrase. The panel test also draws the texts through the UI into an image,
// then lays the same strings out again and uses FontFor to decide which font each character should
// have.
eng::TextEngine& Text() {
  static eng::TextEngine engine;
  return engine;
}

// Sorting by cluster puts the glyphs in the order of the text, whatever order the layout lists
// them in. The sort is stable so that glyphs sharing a cluster keep their relative order, and it
// works on a copy, leaving the layout as it was.
std::vector<eng::LaidOutGlyph> InLogicalOrder(std::vector<eng::LaidOutGlyph> glyphs) {
  std::stable_sort(glyphs.begin(), glyphs.end(), [](auto& a, auto& b) { return a.cluster < b.cluster; });
  return glyphs;
}

// The script a character belongs to, by the font that should draw it; empty
// for characters every script shares (blanks, digits, punctuation).
std::string FontFor(char32_t c, Language language) {
  if (c >= 0x0600 && c <= 0x06FF) return "Noto Sans Arabic";
  // Kana, Chinese characters and Hangul are taken together and the language decides the font,
  // because Chinese and Japanese share code points: U+77F3 should come from the SC font in a
  // Chinese text and from the JP font in a Japanese one.
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF)) {
    if (language == Language::Japanese) return "Noto Sans CJK JP";
    if (language == Language::Korean) return "Noto Sans CJK KR";
    return "Noto Sans CJK SC";
  }
  const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F);
  const bool cyrillic = c >= 0x0400 && c <= 0x04FF;
  return latin || cyrillic ? "Noto Sans" : "";
}

class TextRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so a missing engine is reported
    // once with its own error.
    ASSERT_TRUE(Text().Ok()) << Text().Error();
    PhraseLibrary::Unload();
    LocalizationSystem::IsInit = false;
  }
  void TearDown() override {
    PhraseLibrary::Unload();
    // The default goes back to English so that a language chosen by one test does not carry over
    // into the next.
    LocalizationSystem::LanguageDefault = Language::English;
  }
  std::string PhraseIn(Language language, const char* name) {
    PhraseLibrary::SetLanguage(LanguageName(language));
    return TranslatePhrase(name);
  }
  std::unique_ptr<eng::World> world = MakeWorld(MemoryStore(), 1280, 800);
};

TEST_F(TextRendering, AnArabicPhraseIsJoinedAndRunsRightToLeftInTheArabicFont) {
  const std::string phrase = PhraseIn(Language::Arabic, "PURPLE DIAMOND");  // "الماسة البنفسجية"
  const auto glyphs = InLogicalOrder(Text().Layout(phrase, 32).glyphs);
  ASSERT_GE(glyphs.size(), 10u);
  for (const auto& g : glyphs) {
    EXPECT_NE(g.glyphId, 0u) << g.cluster;
    EXPECT_EQ(Text().FontFamily(g.font), "Noto Sans Arabic") << g.cluster;
    EXPECT_EQ(g.direction, eng::TextDirection::RightToLeft) << g.cluster;
  }
  // In reading order, each new cluster must lie further left than the one before. Glyphs of the
  // same cluster are skipped, since they belong together and need not advance.
  for (size_t i = 1; i < glyphs.size(); ++i)
    if (glyphs[i].cluster != glyphs[i - 1].cluster) { EXPECT_LT(glyphs[i].x, glyphs[i - 1].x) << i; }
  // Joined: the medial letters are not drawn with their stand-alone forms.
  const auto& text = Text().Layout(phrase, 32).text;
  const auto joined = InLogicalOrder(Text().Layout(phrase, 32).glyphs);
  // Each letter is laid out alone and its glyph compared with the one in the phrase; a different
  // glyph means a joined form was chosen. Not every letter has to change: alef, for one, does not
  // join to the letter after it.
  int changed = 0;
  for (const auto& g : joined) {
    const char32_t c = text[g.cluster];
    if (c < 0x0600 || c > 0x06FF) continue;
    // The letter alone, re-encoded as UTF-8 (two bytes in the Arabic block).
    const std::string one = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    // For example, U+0645 becomes the bytes 0xD9 0x85: 0xC0 | 0x19 and 0x80 | 0x05.
    if (Text().Layout(one, 32).glyphs.at(0).glyphId != g.glyphId) ++changed;
  }
  EXPECT_GE(changed, 6);
}

TEST_F(TextRendering, AChinesePhraseRunsLeftToRightInTheChineseFont) {
  const std::string phrase = PhraseIn(Language::Chinese, "PURPLE DIAMOND");  // "紫钻石"
  const auto glyphs = Text().Layout(phrase, 32).glyphs;
  ASSERT_EQ(glyphs.size(), 3u);
  // Starting below zero lets a first glyph at x = 0 pass the strict comparison.
  float lastX = -1;
  for (const auto& g : glyphs) {
    EXPECT_NE(g.glyphId, 0u);
    EXPECT_EQ(Text().FontFamily(g.font), "Noto Sans CJK SC");
    EXPECT_EQ(g.direction, eng::TextDirection::LeftToRight);
    EXPECT_GT(g.x, lastX);
    lastX = g.x;
  }
}

// A panel with one row per language: the phrase library's and the table's
// texts side by side, drawn by the UI and rendered to a PNG.
TEST_F(TextRendering, APanelOfAllElevenLanguagesDrawsEveryCharacterInItsFont) {
  auto* canvasObject = world->CreateObject("Canvas");
  canvasObject->AddComponent<eng::Canvas>()->matchWidthOrHeight = 1;
  auto* background = world->CreateObject("Panel", canvasObject);
  background->AddComponent<eng::UIRect>()->FillParent();
  background->AddComponent<eng::UIImage>()->color = eng::Color::FromRgb8(30, 34, 44);

  std::vector<std::pair<Language, std::string>> rows;
  for (int i = 0; i < kLanguageCount; ++i) {
    const Language language = Language(i);
    // SetCurrentLanguage takes no argument, so the language's number is stored first. The phrase
    // library is switched separately, because each row mixes texts from both sources.
    world->store().SetInt("LanguageSave", i);
    LocalizationSystem::SetCurrentLanguage();
    PhraseLibrary::SetLanguage(LanguageName(language));
    const std::string text = TranslatePhrase("GotItemNow") + "  " + TranslatePhrase("PURPLE DIAMOND") + "  " +
                             LocalizationSystem::GetLocalizedValue("settings_camera_shake").value_or("?");
    rows.push_back({language, text});

    auto* row = world->CreateObject(std::string(LanguageName(language)), background);
    auto* rect = row->AddComponent<eng::UIRect>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // Rows are 92 units apart and 84 high, which leaves a gap of 8. Row 0 sits at -60 and row 10
    // at -60 - 920 = -980.
    rect->anchoredPosition = {0, -60.0f - 92.0f * float(i)};
    rect->sizeDelta = {1600, 84};
    row->AddComponent<eng::UIImage>()->color = eng::Color::FromRgb8(48, 54, 70);
    auto addLabel = [&](const std::string& name, const std::string& shown, float x, float width, eng::TextAlign align,
                        eng::Color color) {
      auto* o = world->CreateObject(name, row);
      auto* r = o->AddComponent<eng::UIRect>();
      // With anchor and pivot both at the left middle, x is the label's left edge: the name spans
      // 24 to 274 and the text 290 to 1580 within the row's 1600.
      r->anchorMin = r->anchorMax = {0, 0.5f};
      r->pivot = {0, 0.5f};
      r->anchoredPosition = {x, 0};
      r->sizeDelta = {width, 84};
      auto* label = o->AddComponent<eng::UIText>();
      label->text = shown;
      label->fontSize = 36;
      label->color = color;
      label->alignment = align;
    };
    addLabel("Name", std::string(LanguageName(language)), 24, 250, eng::TextAlign::Left,
             eng::Color::FromRgb8(170, 180, 200));
    // Right-to-left text sits against the right edge, as its readers expect.
    addLabel("Text", text, 290, 1290,
             language == Language::Arabic ? eng::TextAlign::Right : eng::TextAlign::Left, eng::Color::White());
  }
  eng::DrawList list;
  world->Render(list);
  eng::SoftwareRenderer renderer(&Text());
  eng::Image image;
  renderer.Render(list, image);
  // An unset or empty variable falls back to the system's temporary folder. The picture is for
  // looking at; the test itself only requires that it can be written.
  const char* dir = std::getenv("TEST_TMPDIR");
  const auto path = (dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                    "state_languages_panel.png";
  std::string error;
  ASSERT_TRUE(eng::WritePng(image, path.string(), &error)) << error;
  std::printf("panel written to %s\n", path.string().c_str());

  // The strings are laid out afresh at size 30 rather than the panel's 36, which does not matter
  // here because no positions are compared.
  for (const auto& [language, text] : rows) {
    const eng::TextLayout& layout = Text().Layout(text, 30);
    int checked = 0;
    for (const auto& g : layout.glyphs) {
      EXPECT_NE(g.glyphId, 0u) << LanguageName(language) << " @" << g.cluster;
      const std::string expected = FontFor(layout.text[g.cluster], language);
      // Shared characters such as blanks and digits are only required to have a glyph, as they tie
      // the text to no font or direction.
      if (expected.empty()) continue;
      ++checked;
      EXPECT_EQ(Text().FontFamily(g.font), expected) << LanguageName(language) << " @" << g.cluster;
      const bool rtl = g.direction == eng::TextDirection::RightToLeft;
      EXPECT_EQ(rtl, language == Language::Arabic) << LanguageName(language) << " @" << g.cluster;
    }
    // Without this count, a text made only of shared characters would pass with no font checked.
    EXPECT_GT(checked, 3) << LanguageName(language);
  }
}

}  // namespace
