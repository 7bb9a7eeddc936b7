#pragma once
// The per-character hit colour: a damaged part's tint and its blood, indexed
// by the stored "GetCharacterNumber".
#include <array>
#include <cstdint>

#include "engine/core/math.h"

/// A colour as four bytes; the game keeps damage in the alpha byte.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  constexpr eng::Color ToColor() const { return eng::Color::FromRgb8(r, g, b, a); }
  constexpr Color32 WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

inline constexpr std::array<Color32, 18> kUsedColor{{
    {105, 199, 81, 255}, {224, 37, 55, 255},  {49, 212, 80, 255},   {185, 36, 44, 255},   {114, 185, 41, 255},
    {224, 37, 55, 255},  {224, 37, 55, 255},  {255, 212, 81, 255},  {224, 37, 55, 255},   {144, 144, 144, 255},
    {144, 144, 144, 255}, {183, 82, 172, 255}, {224, 37, 55, 255},  {136, 136, 136, 255}, {224, 37, 55, 255},
    {224, 37, 55, 255},  {0, 0, 0, 255},      {144, 28, 19, 255},
}};

/// The entry for a character index; an index outside the table (a damaged
/// store) takes the first character's colour rather than reading past it.
constexpr Color32 UsedColorFor(int character) {
  return character >= 0 && character < int(kUsedColor.size()) ? kUsedColor[size_t(character)] : kUsedColor[0];
}
