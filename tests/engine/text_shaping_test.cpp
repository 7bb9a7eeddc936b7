// Shaping and font fallback: each script is drawn by the font that covers
// it, Arabic is joined and runs right to left, mixed strings split per run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/text_engine.h"

namespace eng {
namespace {

TextEngine& Engine() {
  static TextEngine engine;
  return engine;
}

std::vector<LaidOutGlyph> GlyphsOf(const char* utf8, float size = 32) {
  return Engine().Layout(utf8, size).glyphs;  // a copy: later layouts may evict the cached one
}

const std::string& FamilyOf(const LaidOutGlyph& g) { return Engine().FontFamily(g.font); }

std::vector<LaidOutGlyph> InLogicalOrder(std::vector<LaidOutGlyph> glyphs) {
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const LaidOutGlyph& a, const LaidOutGlyph& b) { return a.cluster < b.cluster; });
  return glyphs;
}

TEST(TextShaping, AllFontsOfTheChainOpen) { ASSERT_TRUE(Engine().Ok()) << Engine().Error(); }

TEST(TextShaping, ArabicIsJoinedAndRunsRightToLeftInTheArabicFont) {
  // م ر ح ب ا ' ' ب ا ل ع ا ل م: beh is medial at index 3 and initial at index 6.
  const std::vector<LaidOutGlyph> glyphs = GlyphsOf("مرحبا بالعالم");
  ASSERT_GE(glyphs.size(), 10u);
  for (const LaidOutGlyph& g : glyphs) {
    EXPECT_EQ(FamilyOf(g), "Noto Sans Arabic");
    EXPECT_EQ(g.direction, TextDirection::RightToLeft);
    EXPECT_NE(g.glyphId, 0u) << "missing glyph at " << g.cluster;
  }
  const std::vector<LaidOutGlyph> logical = InLogicalOrder(glyphs);
  for (size_t i = 1; i < logical.size(); ++i) {
    if (logical[i].cluster != logical[i - 1].cluster) {
      EXPECT_LT(logical[i].x, logical[i - 1].x) << i;
    }
  }
  const uint32_t isolatedBeh = GlyphsOf("ب").at(0).glyphId;
  for (uint32_t cluster : {3u, 6u}) {
    auto it = std::find_if(logical.begin(), logical.end(), [&](auto& g) { return g.cluster == cluster; });
    ASSERT_NE(it, logical.end());
    EXPECT_NE(it->glyphId, isolatedBeh) << "beh at " << cluster << " is not in a joining form";
  }
}

TEST(TextShaping, ArabicInsideEnglishKeepsTheLineLeftToRight) {
  const std::vector<LaidOutGlyph> glyphs = GlyphsOf("Level مرحبا end");
  float latinRight = 0, arabicLeft = 1e9f, arabicRight = 0, endX = 0;
  for (const LaidOutGlyph& g : glyphs) {
    if (g.cluster < 5) {
      EXPECT_EQ(g.direction, TextDirection::LeftToRight);
      latinRight = std::max(latinRight, g.x + g.advance);
    } else if (g.cluster >= 6 && g.cluster <= 10) {
      EXPECT_EQ(g.direction, TextDirection::RightToLeft);
      EXPECT_EQ(FamilyOf(g), "Noto Sans Arabic");
      arabicLeft = std::min(arabicLeft, g.x);
      arabicRight = std::max(arabicRight, g.x + g.advance);
    } else if (g.cluster == 12) {
      endX = g.x;
    }
  }
  EXPECT_LE(latinRight, arabicLeft);
  EXPECT_GE(endX, arabicRight);
}

TEST(TextShaping, EachScriptUsesTheFontThatCoversIt) {
  struct Case {
    const char* text;
    const char* family;
  };
  const Case cases[] = {
      {"你好世界", "Noto Sans CJK SC"},
      {"こんにちは世界", "Noto Sans CJK JP"},  // kana pick the Japanese forms of the shared characters
      {"안녕하세요", "Noto Sans CJK KR"},
      {"Привет мир", "Noto Sans"},
      {"Größe Ça ¿Cómo?", "Noto Sans"},
  };
  for (const Case& c : cases) {
    const std::vector<LaidOutGlyph> glyphs = GlyphsOf(c.text);
    ASSERT_FALSE(glyphs.empty()) << c.text;
    float lastX = -1;
    for (const LaidOutGlyph& g : glyphs) {
      EXPECT_EQ(FamilyOf(g), c.family) << c.text << " @" << g.cluster;
      EXPECT_NE(g.glyphId, 0u) << c.text << " @" << g.cluster;
      EXPECT_EQ(g.direction, TextDirection::LeftToRight) << c.text;
      EXPECT_GT(g.x, lastX) << c.text;
      lastX = g.x;
    }
  }
}

TEST(TextShaping, MixedStringFallsBackPerRun) {
  // S c o r e : ' ' 得 分 ' ' 1 2 3
  const std::vector<LaidOutGlyph> glyphs = InLogicalOrder(GlyphsOf("Score: 得分 123"));
  ASSERT_EQ(glyphs.size(), 13u);
  for (const LaidOutGlyph& g : glyphs) {
    EXPECT_NE(g.glyphId, 0u) << g.cluster;
    if (g.cluster <= 5) {
      EXPECT_EQ(FamilyOf(g), "Noto Sans") << g.cluster;
    } else if (g.cluster == 7 || g.cluster == 8) {
      EXPECT_EQ(FamilyOf(g), "Noto Sans CJK SC") << g.cluster;
    }
  }
  // Neutral characters stay with a neighbour's font, so the fonts form runs.
  int switches = 0;
  for (size_t i = 1; i < glyphs.size(); ++i) switches += glyphs[i].font != glyphs[i - 1].font;
  EXPECT_LE(switches, 2);
}

TEST(TextShaping, CharactersNoFontHasShowAsMissingGlyphsWithoutBreakingTheLine) {
  const std::vector<LaidOutGlyph> glyphs = GlyphsOf("a\xF0\x9F\x9B\xB8z\xFF");  // U+1F6F8 and a stray byte
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_NE(glyphs[0].glyphId, 0u);
  EXPECT_NE(glyphs[2].glyphId, 0u);
  EXPECT_GT(glyphs[2].x, glyphs[0].x);
}

}  // namespace
}  // namespace eng
