// Colour tags: removed from the text, colouring the characters they enclose.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_engine.h"

namespace eng {
namespace {

// Follows colour markup from string to pixels. ParseRichText and RichTextPrefix are checked on
// strings alone, then Layout for the tint on each glyph, then a rendered label for the colours
// that reach the image. The last test goes the other way: EscapeMarkup has to keep tags from being
// read as tags at all.
constexpr Color kRed = Color::FromRgb8(255, 0, 0);
constexpr Color kGreen = Color::FromRgb8(0, 255, 0);

// Built on first use, so the tests that only parse strings never load fonts through it.
TextEngine& Engine() {
  static TextEngine engine;
  return engine;
}

TEST(TextRichText, TagsAreStrippedAndColourTheirCharacters) {
  struct Case {
    const char* markup;
    std::u32string text;
    // One entry per character of the stripped text; an empty entry means no tag encloses it.
    std::vector<std::optional<Color>> colors;
  };
  const std::optional<Color> none;
  // In the nested case the first closing tag ends green and returns to red, so c is red again. The
  // two last hex digits are alpha: 80 gives 128. The Arabic row expects five entries for five
  // letters, though they take ten bytes in UTF-8.
  const Case cases[] = {
      {"a<color=#FF0000>bc</color>d", U"abcd", {none, kRed, kRed, none}},
      {"<color=#00ff0080>x</color>", U"x", {Color::FromRgb8(0, 255, 0, 128)}},
      {"<color=black>1</color>", U"1", {Color::Black()}},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", U"abc", {kRed, kGreen, kRed}},
      {"<color=#FF0000>open to the end", U"open to the end", std::vector<std::optional<Color>>(15, kRed)},
      // Anything malformed stays visible as typed.
      {"<color=#12>x", U"<color=#12>x", std::vector<std::optional<Color>>(12, none)},
      {"a</color>", U"a</color>", std::vector<std::optional<Color>>(9, none)},
      {"<color=#FF0000", U"<color=#FF0000", std::vector<std::optional<Color>>(14, none)},
      {"<b>x</b>", U"<b>x</b>", std::vector<std::optional<Color>>(8, none)},
      {"<color=#FF0000>مرحبا</color>", U"مرحبا", std::vector<std::optional<Color>>(5, kRed)},
  };
  for (const Case& c : cases) {
    const RichText rt = ParseRichText(c.markup);
    EXPECT_EQ(rt.text, c.text) << c.markup;
    EXPECT_EQ(rt.color, c.colors) << c.markup;
  }
}

TEST(TextRichText, APrefixKeepsTheFirstCharactersWithTheirColour) {
  struct Case {
    const char* markup;
    // Counts characters left after the tags are stripped, not bytes of markup. A count past the
    // end, such as 9 for five characters, gives the whole string.
    size_t visible;
    const char* prefix;
  };
  const Case cases[] = {
      {"ab<color=#FF0000>cd</color>e", 0, ""},
      {"ab<color=#FF0000>cd</color>e", 2, "ab<color=#FF0000>"},  // tags up to the next character
      {"ab<color=#FF0000>cd</color>e", 3, "ab<color=#FF0000>c"},
      {"ab<color=#FF0000>cd</color>e", 4, "ab<color=#FF0000>cd</color>"},
      {"ab<color=#FF0000>cd</color>e", 9, "ab<color=#FF0000>cd</color>e"},
      {"<color=#FF0000>\xD9\x85\xD8\xB1</color>!", 1, "<color=#FF0000>\xD9\x85"},  // whole code points
      {"<b>x", 2, "<b"},  // malformed tags are characters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RichTextPrefix(c.markup, c.visible), c.prefix) << c.markup << " " << c.visible;
    // Cutting the markup and then parsing must equal parsing and then cutting. A prefix may end
    // inside an open tag, as with 3 visible characters, because an unclosed tag colours to the
    // end. substr also stops at the end of the text, so the count of 9 works here too.
    EXPECT_EQ(ParseRichText(RichTextPrefix(c.markup, c.visible)).text,
              ParseRichText(c.markup).text.substr(0, c.visible));
  }
}

TEST(TextRichText, LaidOutGlyphsCarryTheTagColourAndTagsAreNotDrawn) {
  const TextLayout tagged = Engine().Layout("ab<color=#00FF00>cd</color>", 24);
  const TextLayout plain = Engine().Layout("abcd", 24);
  // Stops the test on a mismatch, since the loop below indexes both lists with one counter.
  ASSERT_EQ(tagged.glyphs.size(), plain.glyphs.size());
  EXPECT_EQ(tagged.text, U"abcd");
  for (size_t i = 0; i < tagged.glyphs.size(); ++i) {
    EXPECT_EQ(tagged.glyphs[i].glyphId, plain.glyphs[i].glyphId);
    // Clusters count characters of the stripped text: a and b are 0 and 1, c and d are 2 and 3, so
    // tinting starts at 2.
    EXPECT_EQ(tagged.glyphs[i].tinted, tagged.glyphs[i].cluster >= 2);
    if (tagged.glyphs[i].tinted) {
      EXPECT_EQ(tagged.glyphs[i].color, kGreen);
    }
  }
}

TEST(TextRichText, RenderedTagColourReplacesTheLabelColour) {
  DrawList list(200, 50);
  list.clearColor = Color::Black();
  list.Text("HH<color=#FF0000>HH</color>", {4, 4}, 32, Color::White());
  SoftwareRenderer renderer(&Engine());
  Image im;
  renderer.Render(list, im);
  // The label starts at x = 4, so the first two letters end at 4 plus their measured width; white
  // belongs left of this and red from it on.
  const float split = Engine().Measure("HH", 32).x + 4;
  int white = 0, red = 0, other = 0;
  for (int y = 0; y < im.height; ++y) {
    for (int x = 0; x < im.width; ++x) {
      const Rgba8 p = im.At(x, y);
      if (p.r < 200) continue;  // background or faint edge
      // A clear colour on the wrong side counts as other, which must stay 0. Blends between the
      // two thresholds are counted nowhere.
      if (p.g > 200 && p.b > 200) (x < split ? white : other)++;
      else if (p.g < 30 && p.b < 30) (x >= split ? red : other)++;
    }
  }
  EXPECT_GT(white, 50);
  EXPECT_GT(red, 50);
  EXPECT_EQ(other, 0);
}

TEST(RichText, EscapedPeerTextShowsItsTagsAsTyped) {
  // A nickname that tries to colour itself stays literal; the joiner is invisible.
  const RichText rich = ParseRichText(EscapeMarkup("<color=red>Bob</color>"));
  for (const auto& c : rich.color) EXPECT_FALSE(c.has_value());
  std::u32string shown;
  // Leaves out U+2060, the word joiner, so that only the visible characters are compared.
  for (char32_t c : rich.text)
    if (c != U'\u2060') shown += c;
  EXPECT_EQ(shown, U"<color=red>Bob</color>");
  // Text without tags comes back unchanged.
  EXPECT_EQ(EscapeMarkup("plain"), "plain");
}

}  // namespace
}  // namespace eng
