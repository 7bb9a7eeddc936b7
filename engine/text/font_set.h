#pragma once
// The fonts of the fallback chain, opened once with FreeType. Which font
// draws a character is decided here: the first in the chain that has it,
// with the CJK slot taking the face of the line's language where that
// matters (kana → Japanese forms, Hangul → Korean, else Simplified Chinese).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace eng {

enum class CjkFace { Chinese, Japanese, Korean };

class FontSet {
 public:
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// Opens every font; `dir` empty means RAGDOLL_FONT_DIR or the system
  /// folders. Returns false with a message naming each font that failed;
  /// the ones that opened remain usable.
  bool Open(const std::string& dir, std::string* error);

  int Count() const { return static_cast<int>(faces_.size()); }
  /// Null when that font failed to open.
  FT_Face Face(int font) const;
  const std::string& Family(int font) const;
  /// Index of `face`, or -1.
  int IndexOf(FT_Face face) const;
  /// The font whose metrics set the line height: the first that opened, or -1.
  int Primary() const;

  /// Sets the pixel size of a font (a no-op when it already has it).
  bool SetPixelSize(int font, int pixelSize);
  bool Covers(int font, char32_t cp) const;
  /// First font of the chain that has `cp`, or -1.
  int FirstCovering(char32_t cp, CjkFace cjk) const;

 private:
  struct Entry {
    FT_Face face = nullptr;
    std::string family;
    int pixelSize = 0;
  };
  FT_Library library_ = nullptr;
  std::vector<Entry> faces_;
};

/// The CJK face a line should use, from the scripts in it.
CjkFace CjkFaceFor(const char32_t* text, size_t count);

/// True for characters every script shares (spaces, digits, punctuation,
/// combining marks): they follow the font of their neighbours.
bool IsScriptNeutral(char32_t cp);

/// FreeType flags used both for shaping advances and for rendering, so the
/// two agree.
inline constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_TARGET_LIGHT;

}  // namespace eng
