// The offers' texts on screen: every one of them lays out with a glyph for
// each character, and the Arabic ones run right to left in the Arabic font
// with their digits left to right.
#include <gtest/gtest.h>

#include "engine/text/text_engine.h"
#include "game/dialogues/offer_texts.h"

namespace {

eng::TextEngine& Text() {
  static eng::TextEngine engine;
  return engine;
}

bool IsArabicLetter(char32_t c) { return c >= 0x0621 && c <= 0x064A; }

TEST(OfferTexts, EveryTextRendersWithoutAMissingGlyphAndArabicRunsRightToLeft) {
  ASSERT_TRUE(Text().Ok()) << Text().Error();
  const char* slots[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11", "S12", "S13", "S14", "S15"};
  int texts = 0;
  for (int k = 0; k < kOfferKindCount; ++k)
    for (int l = 0; l < kLanguageCount; ++l)
      for (const char* slot : slots) {
        const std::string& s = OfferTexts::Of(OfferKind(k)).Text(slot, Language(l));
        if (s.empty()) continue;
        ++texts;
        SCOPED_TRACE(s);
        const eng::TextLayout& layout = Text().Layout(s, 32);
        ASSERT_FALSE(layout.glyphs.empty());
        for (const auto& g : layout.glyphs) {
          const char32_t c = layout.text[g.cluster];
          EXPECT_NE(g.glyphId, 0u) << "U+" << std::hex << uint32_t(c);
          if (IsArabicLetter(c)) {
            EXPECT_EQ(Text().FontFamily(g.font), "Noto Sans Arabic");
            EXPECT_EQ(g.direction, eng::TextDirection::RightToLeft);
          }
          if (Language(l) == Language::Arabic && c >= '0' && c <= '9') { EXPECT_EQ(g.direction, eng::TextDirection::LeftToRight); }
        }
      }
  EXPECT_GT(texts, 700);  // the six tables were all read
}

}  // namespace
