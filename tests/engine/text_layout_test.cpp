// Line layout and measuring, and what happens when fonts are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/text/text_engine.h"

namespace eng {
namespace {

// Checks where lines and glyphs land, how measured size follows text and pixel size, how odd sizes
// are clamped, and what an engine reports when fonts are absent. The layout and measuring tests
// share one engine, built on first use and kept until the program ends. The missing-font test
// builds its own engines instead, against a temporary folder it fills with a single font and
// removes at the end.
TextEngine& Engine() {
  static TextEngine engine;
  return engine;
}

// An empty TEST_TMPDIR counts as unset, since an empty path would put the font folder in the
// current directory.
std::filesystem::path TempDir() {
  const char* dir = std::getenv("TEST_TMPDIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

TEST(TextLayout, NewlinesStartLinesOneLineHeightApart) {
  const TextLayout l = Engine().Layout("Wide line here\nB\n\nlast", 20);
  ASSERT_EQ(l.lines.size(), 4u);
  EXPECT_EQ(l.pixelSize, 20);
  EXPECT_GT(l.lineHeight, 20.0f);
  EXPECT_FLOAT_EQ(l.height, 4 * l.lineHeight);
  EXPECT_FLOAT_EQ(l.lines[1].baseline - l.lines[0].baseline, l.lineHeight);
  EXPECT_FLOAT_EQ(l.lines[0].baseline, l.ascent);
  // Two newlines in a row still make a line: it has no glyphs but takes its full line height.
  EXPECT_EQ(l.lines[2].glyphCount, 0);
  EXPECT_FLOAT_EQ(l.width, l.lines[0].width);
  EXPECT_LT(l.lines[1].width, l.lines[0].width);
  // Every line starts at its own left edge.
  EXPECT_NEAR(l.glyphs[l.lines[3].firstGlyph].x, 0, 2);
  EXPECT_EQ(l.glyphs[l.lines[3].firstGlyph].line, 3);
  // A cluster is an index into the laid-out text, so it leads from a glyph back to its character,
  // here the first letter of the fourth line.
  EXPECT_EQ(l.text[l.glyphs[l.lines[3].firstGlyph].cluster], U'l');
}

TEST(TextLayout, MeasureGrowsWithTextAndSize) {
  const Vec2 two = Engine().Measure("AA", 20);
  const Vec2 four = Engine().Measure("AAAA", 20);
  EXPECT_NEAR(four.x, 2 * two.x, 1.0f);
  EXPECT_FLOAT_EQ(four.y, two.y);
  const Vec2 big = Engine().Measure("AA", 40);
  EXPECT_NEAR(big.x, 2 * two.x, 2.0f);
  EXPECT_GT(big.y, 1.9f * two.y);
  EXPECT_EQ(Engine().Measure("", 20), Vec2(0, 0));
  // Tags take no room.
  EXPECT_FLOAT_EQ(Engine().Measure("<color=#FF0000>AA</color>", 20).x, two.x);
}

TEST(TextLayout, OddSizesAreClampedToWholePixels) {
  EXPECT_EQ(Engine().Layout("x", 13.4f).pixelSize, 13);
  EXPECT_EQ(Engine().Layout("x", 0.1f).pixelSize, 1);
  EXPECT_EQ(Engine().Layout("x", NAN).pixelSize, 1);
  EXPECT_LE(Engine().Layout("x", 1e9f).pixelSize, 512);
}

TEST(TextLayout, MissingFontsAreReportedClearlyAndTheRestStillWork) {
  // Only the Latin font is present in this folder.
  const std::filesystem::path dir = TempDir() / "text_partial_fonts";
  // Clears what an aborted earlier run may have left, because copy_file fails when its target
  // already exists.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", dir / "NotoSans-Regular.ttf");
  {
    TextEngine partial(dir.string());
    EXPECT_FALSE(partial.Ok());
    EXPECT_NE(partial.Error().find("NotoSansArabic-Regular.ttf"), std::string::npos) << partial.Error();
    EXPECT_NE(partial.Error().find("NotoSansCJK-Regular.ttc"), std::string::npos) << partial.Error();
    EXPECT_NE(partial.Error().find("RAGDOLL_FONT_DIR"), std::string::npos) << partial.Error();
    const TextLayout l = partial.Layout("Hi 你好", 20);
    // Five characters give five glyphs: H, i, the space, then the two Chinese ones at 3 and 4.
    ASSERT_EQ(l.glyphs.size(), 5u);
    EXPECT_NE(l.glyphs[0].glyphId, 0u);
    EXPECT_EQ(l.glyphs[3].glyphId, 0u);  // a box, not a crash
    EXPECT_EQ(partial.FontFamily(l.glyphs[3].font), "Noto Sans");
  }
  {
    // The environment variable points the engine at a folder too.
    TextEngine none((dir / "empty").string());
    // The "empty" subfolder is never created, so this engine has no font at all and must give an
    // empty layout instead of failing.
    EXPECT_FALSE(none.Ok());
    EXPECT_TRUE(none.Layout("Hello", 20).glyphs.empty());
    EXPECT_EQ(none.Measure("Hello", 20).x, 0.0f);
  }
  {
    const char* old = std::getenv("RAGDOLL_FONT_DIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("RAGDOLL_FONT_DIR", dir.string().c_str(), 1);
    TextEngine fromEnv;
    // The engine has been constructed by now, so the variable is put back before any check. One
    // that was unset is removed again, not left empty.
    if (old) setenv("RAGDOLL_FONT_DIR", saved.c_str(), 1); else unsetenv("RAGDOLL_FONT_DIR");
    EXPECT_FALSE(fromEnv.Ok());
    EXPECT_NE(fromEnv.Error().find(dir.string()), std::string::npos) << fromEnv.Error();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng
