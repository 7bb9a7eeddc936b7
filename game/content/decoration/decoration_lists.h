#pragma once
// The decoration panel's lists: block shapes, background colours (each with
// the tints of the three shape previews and of the blocks), platform colours
// and the music clip of each style. Colours are 32-bit RGBA.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"

namespace decoration {

/// How a block looks: the game has no art, so a block sprite is a drawing style.
enum class BlockSprite { Plain, Rounded, Brick, Stone };

inline constexpr std::array kShapes = {BlockSprite::Plain, BlockSprite::Rounded, BlockSprite::Brick,
                                       BlockSprite::Stone};

inline constexpr std::array<std::uint32_t, 8> kBackgrounds = {
    0x293352FF, 0x8CC7F2FF, 0xF2C98CFF, 0x3D2B4FFF, 0x7FBF8CFF, 0x1E1E24FF, 0xE8A0A8FF, 0xD9D9E0FF};
// The shape previews and the blocks follow the background: a tint that reads on it.
inline constexpr std::array<std::uint32_t, 8> kShapeTint1 = {
    0xE0B050FF, 0x406080FF, 0x805030FF, 0xC090E0FF, 0x305838FF, 0xC0C0D0FF, 0x803040FF, 0x505060FF};
inline constexpr std::array<std::uint32_t, 8> kShapeTint2 = {
    0xD07050FF, 0x305070FF, 0x704020FF, 0xA070C0FF, 0x284830FF, 0xA0A0B0FF, 0x702030FF, 0x404050FF};
inline constexpr std::array<std::uint32_t, 8> kShapeTint3 = {
    0x70A0D0FF, 0x507090FF, 0x906040FF, 0xE0B0F0FF, 0x407048FF, 0xE0E0F0FF, 0x904050FF, 0x606070FF};
/// The blocks (walls) in the scenes, by background; entry 0 is the walls' own grey.
inline constexpr std::array<std::uint32_t, 8> kBlockTint = {
    0x80808FFF, 0x406080FF, 0x805030FF, 0xC090E0FF, 0x305838FF, 0xC0C0D0FF, 0x803040FF, 0x505060FF};
/// The level's sky for each background; entry 0 is the level's own sky.
inline constexpr std::array<std::uint32_t, 8> kLevelBackgrounds = {
    0x8FCCF5FF, 0xBFE3F7FF, 0xF5D9A8FF, 0x4A3A63FF, 0xA8D9B0FF, 0x2A2A33FF, 0xF2C2C8FF, 0xE6E6EBFF};

inline constexpr std::array<std::uint32_t, 12> kPlatforms = {
    0x5C4D42FF, 0x8C6A4AFF, 0x4F8F4FFF, 0xB04A3AFF, 0x3A6FB0FF, 0xC9A43AFF,
    0x7A4FA0FF, 0x3AA0A0FF, 0xD07AA0FF, 0x505058FF, 0xE0E0E0FF, 0xA0A040FF};

/// The music clip of each style, for the home start and the panel alike.
inline constexpr std::array<std::size_t, 3> kMusicOfStyle = {0, 4, 6};
inline constexpr int kMusicStyles = int(kMusicOfStyle.size());

// Every list a key indexes is at least as long as the panel's list for that key.
static_assert(kShapeTint1.size() >= kBackgrounds.size() && kShapeTint2.size() >= kBackgrounds.size() &&
              kShapeTint3.size() >= kBackgrounds.size() && kBlockTint.size() >= kBackgrounds.size() &&
              kLevelBackgrounds.size() >= kBackgrounds.size());

/// A 32-bit RGBA colour as the renderer's: each byte / 255.
constexpr eng::Color ToColor(std::uint32_t rgba) {
  return eng::Color::FromRgb8(std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8),
                              std::uint8_t(rgba));
}

/// Entry `index` of a list, or entry 0 when a stored index lies beyond it.
template <class List>
auto EntryOr0(const List& list, int index) -> decltype(list[0]) {
  return list[index >= 0 && std::size_t(index) < list.size() ? std::size_t(index) : 0];
}

}  // namespace decoration
