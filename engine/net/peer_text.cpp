/*
 * Filters text one UTF-8 sequence at a time: SequenceLength validates and decodes, IsControl
 * rejects, and the rest is copied until the limit.
 */
#include "engine/net/peer_text.h"

namespace eng::rooms {
namespace {

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is not one.
size_t SequenceLength(std::string_view s, size_t i, char32_t& cp) {
  auto b = [&](size_t k) { return uint8_t(s[i + k]); };
  uint8_t c = b(0);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, surrogates and values past Unicode's end. C0 AF decodes to 0x2F, below
  // the two-byte minimum 0x80, so it fails.
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

std::string SanitizePeerText(std::string_view text, size_t maxBytes) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    size_t n = SequenceLength(text, i, cp);
    if (n == 0) {
      // Skips a single byte, so a good character right after a broken one survives.
      ++i;
      continue;
    }
    if (!IsControl(cp)) {
      // Stops at the first character that does not fit: with "abc" held and a limit of 4, a
      // two-byte character ends the text.
      if (out.size() + n > maxBytes) break;
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace eng::rooms
