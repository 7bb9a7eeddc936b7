// One panel with a sentence in each of the game's eleven languages, drawn
// through the whole path (draw list → renderer → text engine) and saved as a
// PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/text/text_engine.h"

namespace eng {
namespace {

// Draws a row per language into one draw list, renders it in a single pass and writes the PNG,
// then walks the rows again to check them. The second walk counts bright pixels in each row's band
// and lays the sentence out once more to look for missing glyphs. The table sets the image height
// and both loops, so a new entry gets its own row and checks. The picture is saved before the
// checks, so it is there to look at when one of them fails.
struct Sample {
  const char* language;
  const char* text;
};

constexpr Sample kSamples[] = {
    {"English", "The quick <color=#FFCE00>ragdoll</color> jumps over the wall!"},
    {"Spanish", "¡Hola! ¿Cómo estás? El <color=#FF9600>muñeco</color> salta."},
    {"Japanese", "こんにちは、世界！<color=#FFCE00>ゲーム</color>を始めよう。"},
    {"Arabic", "مرحبا <color=#FF9600>بالعالم</color>، هذه لعبة ممتعة 123"},
    {"German", "Größe, Übung und <color=#00A4EC>Straße</color>"},
    {"Korean", "안녕하세요 세계, <color=#CA8BFF>게임</color>을 시작합니다"},
    {"French", "Ça marche très bien, garçon ! Où est l'été ?"},
    {"Russian", "Привет, мир! <color=#ff5959>Съешь</color> же ещё"},
    {"Italian", "Perché è così bello? La città è là."},
    {"Portuguese", "Olá, coração! <color=#FFCE00>Ação</color> e não."},
    {"Chinese", "你好世界，<color=#FFCE00>开始</color>游戏吧！"},
};

TEST(TextPanel, ElevenLanguagesRenderWithInkOnEveryLine) {
  TextEngine text;
  ASSERT_TRUE(text.Ok()) << text.Error();
  constexpr int kLineHeight = 44, kTop = 16, kSize = 26;
  const int count = static_cast<int>(std::size(kSamples));
  // The height follows the table: eleven rows of 44 with 16 above and below make 516 pixels.
  DrawList list(760, kTop * 2 + count * kLineHeight);
  list.clearColor = Color::FromRgb8(30, 34, 44);
  for (int i = 0; i < count; ++i) {
    const float y = static_cast<float>(kTop + i * kLineHeight);
    // The band is inset by 2 pixels at top and bottom, so the first row fills 18 to 58. The ink
    // count below uses the same inset and must change with it.
    list.FillRect({8, y + 2}, {752, y + kLineHeight - 2}, Color::FromRgb8(48, 54, 70));
    list.Text(kSamples[i].language, {20, y + kLineHeight * 0.5f}, 16, Color{0.7f, 0.75f, 0.8f}, TextAlign::Left,
              TextVAlign::Middle);
    list.Text(kSamples[i].text, {140, y + kLineHeight * 0.5f}, kSize, Color::White(), TextAlign::Left,
              TextVAlign::Middle);
  }
  SoftwareRenderer renderer(&text);
  Image image;
  renderer.Render(list, image);

  const char* tmp = std::getenv("TEST_TMPDIR");
  // An unset or empty TEST_TMPDIR falls back to the system's temporary folder.
  const std::filesystem::path path =
      (tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path()) / "text_panel.png";
  std::string error;
  ASSERT_TRUE(WritePng(image, path.string(), &error)) << error;
  std::cout << "text panel written to " << path.string() << "\n";

  for (int i = 0; i < count; ++i) {
    // Ink: bright pixels right of the language name, inside this line's band.
    int ink = 0;
    for (int y = kTop + i * kLineHeight + 2; y < kTop + (i + 1) * kLineHeight - 2; ++y) {
      // Either channel may pass, so that tinted words count too: the blue #00A4EC has no red but a
      // green of 164. The band's own colour stays far below 160. Starting at 140 matters because
      // the language names, with a red of about 178, would pass as well.
      for (int x = 140; x < image.width; ++x) ink += image.At(x, y).r > 160 || image.At(x, y).g > 160;
    }
    EXPECT_GT(ink, 300) << kSamples[i].language;
    // No glyph fell back to a missing-glyph box.
    for (const LaidOutGlyph& g : text.Layout(kSamples[i].text, kSize).glyphs) {
      EXPECT_NE(g.glyphId, 0u) << kSamples[i].language << " character " << g.cluster;
    }
  }
}

}  // namespace
}  // namespace eng
