/*
 * Turns label markup into characters that each carry a colour, and cuts or escapes markup as a
 * string. One walker decides what counts as a tag; the parser and the prefix cutter both run on it
 * with their own callbacks, so they agree on which characters are visible. The walker keeps a
 * stack of open colours and passes the innermost one along with each character.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/text/utf8.h"

namespace eng {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

// The colour names label markup commonly accepts.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},  {"magenta", 0xFF00FF},
    {"maroon", 0x800000},  {"navy", 0x000080},   {"olive", 0x808000},  {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
}};

// Gives -1 for a non-hex character, so the caller can tell it from a real zero.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `pos` must not lie past the end of `s`, or substr throws. Near the end the shorter piece simply
// compares unequal.
bool StartsWith(std::string_view s, size_t pos, std::string_view prefix) {
  return s.substr(pos, prefix.size()) == prefix;
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
  // Quotes come off only as a pair; the size test keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    const std::string_view hex = value.substr(1);
    // Allowing just these two lengths keeps `hex[i + 1]` and `bytes[i / 2]` in range below.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromRgb8(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  std::string lower(value);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // UTF-8 bytes can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColor& n : kNamedColors) {
    if (n.name == lower) {
      // Each cast keeps the low 8 bits: 0xFFA500 shifted by 16 is 0xFF, by 8 is 0xFFA5 and so
      // 0xA5, and unshifted leaves 0x00.
      return Color::FromRgb8(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8),
                             static_cast<uint8_t>(n.rgb));
    }
  }
  return std::nullopt;
}

namespace {

// Walks the markup: `onTag(length)` for each well-formed tag at `pos`,
// `onChar(codePoint, colour, start, end)` for each character; either may
// answer false to stop.
template <class OnTag, class OnChar>
void WalkRichText(std::string_view s, OnTag onTag, OnChar onChar) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::vector<Color> open;
  size_t pos = 0;
  while (pos < s.size()) {
    if (s[pos] == '<') {
      if (StartsWith(s, pos, kOpen)) {
        // With no '>' or a bad colour, control falls through and only the '<' is emitted as a
        // character. The walk resumes right behind it, so a real tag later on is still found.
        const size_t end = s.find('>', pos + kOpen.size());
        if (end != std::string_view::npos) {
          if (auto c = ParseTagColor(s.substr(pos + kOpen.size(), end - pos - kOpen.size()))) {
            open.push_back(*c);
            if (!onTag(pos, end + 1 - pos)) return;
            pos = end + 1;
            continue;
          }
        }
      } else if (StartsWith(s, pos, kClose) && !open.empty()) {
        open.pop_back();
        if (!onTag(pos, kClose.size())) return;
        pos += kClose.size();
        continue;
      }
    }
    const size_t start = pos;
    // Decoding moves `pos` by at least one byte, which ends the loop; `start` to `pos` are the
    // source bytes of this character.
    const char32_t cp = DecodeUtf8At(s, pos);
    if (!onChar(cp, open.empty() ? std::nullopt : std::optional<Color>(open.back()), start, pos)) return;
  }
}

}  // namespace

RichText ParseRichText(std::string_view s) {
  RichText out;
  out.text.reserve(s.size());
  out.color.reserve(s.size());
  WalkRichText(
      s, [](size_t, size_t) { return true; },
      [&](char32_t cp, std::optional<Color> color, size_t, size_t) {
        // Text and colour grow together, so one index serves both.
        out.text.push_back(cp);
        out.color.push_back(color);
        return true;
      });
  return out;
}

std::string RichTextPrefix(std::string_view s, size_t visibleCount) {
  std::string out;
  size_t shown = 0;
  WalkRichText(
      s,
      [&](size_t pos, size_t length) {
        out.append(s.substr(pos, length));
        return true;
      },
      [&](char32_t, std::optional<Color>, size_t start, size_t end) {
        // Testing before appending keeps tags that directly follow the last shown character:
        // "<color=red>ab</color>c" cut to 2 ends with "</color>", cut to 1 gives "<color=red>a". A
        // tag left open is fine for the parser, as its colour just runs to the end.
        if (shown == visibleCount) return false;
        out.append(s.substr(start, end - start));
        ++shown;
        return true;
      });
  return out;
}

std::string EscapeMarkup(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    out += c;
    if (c == '<') out += "\u2060";
  }
  return out;
}

}  // namespace eng
