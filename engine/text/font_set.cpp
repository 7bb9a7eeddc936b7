/*
 * Opens a fixed chain of font faces and picks among them per character. Open fills one entry per
 * slot, and a slot's number is the font index that the other methods take and return; a slot that
 * failed keeps its place with a null face, so the indices after it do not shift. Coverage checks
 * go through Face, which turns a bad index or a failed font into null. CjkFaceFor reads a whole
 * line to choose the regional face that FirstCovering then tries.
 */
#include "engine/text/font_set.h"

#include <hb.h>

#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

// Slots of the chain, in fallback order, except that the CJK slot is one of
// the three regional faces of the same collection.
enum Slot { kLatin, kArabic, kCjkChinese, kCjkJapanese, kCjkKorean, kSlotCount };

struct FontFile {
  const char* file;
  const char* systemDir;
  const char* family;  // expected family, to find the face inside a collection
  int expectedIndex;
};

constexpr FontFile kFiles[kSlotCount] = {
    {"NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto", "Noto Sans", 0},
    {"NotoSansArabic-Regular.ttf", "/usr/share/fonts/truetype/noto", "Noto Sans Arabic", 0},
    {"NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto", "Noto Sans CJK SC", 2},
    {"NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto", "Noto Sans CJK JP", 0},
    {"NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto", "Noto Sans CJK KR", 1},
};

// Family returns a reference, so an out-of-range index needs a string that outlives the call.
const std::string kEmpty;

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

}  // namespace

FontSet::~FontSet() {
  // Faces go before the library, since FT_Done_FreeType frees the faces still open in it and a
  // later FT_Done_Face would touch freed memory.
  for (Entry& e : faces_) {
    if (e.face) FT_Done_Face(e.face);
  }
  if (library_) FT_Done_FreeType(library_);
}

bool FontSet::Open(const std::string& dirArg, std::string* error) {
  std::string dir = dirArg;
  if (dir.empty()) {
    if (const char* env = std::getenv("RAGDOLL_FONT_DIR"); env && *env) dir = env;
  }
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    if (error) *error = "cannot start FreeType";
    return false;
  }
  faces_.assign(kSlotCount, Entry{});
  std::string problems;
  std::string lastMissingPath;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const FontFile& f = kFiles[slot];
    const std::string path = (std::filesystem::path(dir.empty() ? f.systemDir : dir) / f.file).string();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      // The three CJK slots are adjacent and share one path, so remembering the last missing path
      // reports that file once instead of three times.
      if (path != lastMissingPath) problems += "font file not found: " + path + "\n";
      lastMissingPath = path;
      continue;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), f.expectedIndex, &face) == 0 && face->family_name &&
        std::string(face->family_name) != f.family) {
      // A collection laid out differently than expected: look the face up by name.
      const FT_Long count = face->num_faces;
      // The face count is read before this call because the call frees the face record.
      FT_Done_Face(face);
      face = nullptr;
      for (FT_Long i = 0; i < count && !face; ++i) {
        FT_Face candidate = nullptr;
        if (FT_New_Face(library_, path.c_str(), i, &candidate) != 0) continue;
        if (candidate->family_name && std::string(candidate->family_name) == f.family) {
          face = candidate;
        } else {
          FT_Done_Face(candidate);
        }
      }
    }
    if (!face) {
      problems += std::string("cannot open font \"") + f.family + "\" from " + path + "\n";
      continue;
    }
    faces_[slot].face = face;
    faces_[slot].family = face->family_name ? face->family_name : f.family;
  }
  if (!problems.empty() && error) {
    *error = problems +
             "Install the Noto fonts (Debian: fonts-noto-core, fonts-noto-cjk) or set RAGDOLL_FONT_DIR to a folder "
             "holding NotoSans-Regular.ttf, NotoSansArabic-Regular.ttf and NotoSansCJK-Regular.ttc.";
  }
  return problems.empty();
}

FT_Face FontSet::Face(int font) const {
  return font >= 0 && font < Count() ? faces_[font].face : nullptr;
}

const std::string& FontSet::Family(int font) const {
  return font >= 0 && font < Count() ? faces_[font].family : kEmpty;
}

int FontSet::IndexOf(FT_Face face) const {
  for (int i = 0; i < Count(); ++i) {
    if (faces_[i].face == face) return i;
  }
  return -1;
}

int FontSet::Primary() const {
  for (int i = 0; i < Count(); ++i) {
    if (faces_[i].face) return i;
  }
  return -1;
}

bool FontSet::SetPixelSize(int font, int pixelSize) {
  FT_Face face = Face(font);
  if (!face) return false;
  // The size lives in the FreeType face that shaping and rendering share, so it must be changed
  // through here, or the remembered pixelSize goes stale and a needed change is skipped.
  if (faces_[font].pixelSize == pixelSize) return true;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  faces_[font].pixelSize = pixelSize;
  return true;
}

bool FontSet::Covers(int font, char32_t cp) const {
  FT_Face face = Face(font);
  return face && FT_Get_Char_Index(face, cp) != 0;
}

// Tries Latin, Arabic, then the line's CJK face, and returns the first slot with a glyph. For a
// Han character in a Korean line whose Korean face did not open, the first loop finds nothing and
// the second returns kCjkChinese (2) if that face has it.
int FontSet::FirstCovering(char32_t cp, CjkFace cjk) const {
  const int cjkSlot = cjk == CjkFace::Japanese ? kCjkJapanese : cjk == CjkFace::Korean ? kCjkKorean : kCjkChinese;
  for (int slot : {static_cast<int>(kLatin), static_cast<int>(kArabic), cjkSlot}) {
    if (Covers(slot, cp)) return slot;
  }
  // A regional face that failed to open can be stood in for by another.
  for (int slot : {kCjkChinese, kCjkJapanese, kCjkKorean}) {
    if (Covers(slot, cp)) return slot;
  }
  return -1;
}

// One kana character settles the line as Japanese at once, while Hangul is only remembered,
// because kana may still follow: Hangul then kana gives Japanese, Hangul with Han gives Korean,
// Han alone gives Chinese.
CjkFace CjkFaceFor(const char32_t* text, size_t count) {
  bool hangul = false;
  for (size_t i = 0; i < count; ++i) {
    const char32_t c = text[i];
    if (InRange(c, 0x3040, 0x30FF) || InRange(c, 0x31F0, 0x31FF) || InRange(c, 0xFF66, 0xFF9F)) {
      return CjkFace::Japanese;
    }
    if (InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3130, 0x318F) || InRange(c, 0xAC00, 0xD7AF)) hangul = true;
  }
  return hangul ? CjkFace::Korean : CjkFace::Chinese;
}

bool IsScriptNeutral(char32_t cp) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), cp);
  // Code points without a known script also count as neutral, so font choice tries their
  // neighbours' fonts first.
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

}  // namespace eng
