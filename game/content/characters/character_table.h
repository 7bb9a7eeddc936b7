#pragma once
// The 18 characters in shop order: the index is the stored "GetCharacterNumber"
// and the shops' child index. Each name is also its ownership stem
// ("<keyName>unlocked"); the first character is free and has no stem. Every
// shop (home, level, duel) reads this one table.
#include <array>
#include <string_view>

#include "game/state/character_number.h"

namespace content {

struct CharacterEntry {
  std::string_view name;
  std::string_view keyName;  ///< empty: always owned
  int price;                 ///< coins
};

inline constexpr std::array<CharacterEntry, kCharacterCount> kCharacters{{
    {"STICK MAN", "", 0},
    {"STICK ZOMBIE", "STICK ZOMBIE", 1000},
    {"STICK POOL", "STICK POOL", 1500},
    {"STICK HULK", "STICK HULK", 2000},
    {"STICK WINGS", "STICK WINGS", 2500},
    {"STICK DOCTOR", "STICK DOCTOR", 3000},
    {"STICK WOLF", "STICK WOLF", 4000},
    {"STICK CAPTAIN", "STICK CAPTAIN", 5000},
    {"STICK IRON", "STICK IRON", 6000},
    {"STICK ANT", "STICK ANT", 7000},
    {"STICK VISION", "STICK VISION", 8000},
    {"STICK NINJA", "STICK NINJA", 9000},
    {"STICK PIRATE", "STICK PIRATE", 10000},
    {"STICK ROBOT", "STICK ROBOT", 12000},
    {"STICK KNIGHT", "STICK KNIGHT", 14000},
    {"STICK ASTRONAUT", "STICK ASTRONAUT", 16000},
    {"STICK MUMMY", "STICK MUMMY", 18000},
    {"STICK VIKING", "STICK VIKING", 20000},
}};

/// Characters from this index on, and the first, wear the costume skins.
inline constexpr int kFirstCostumeCharacter = 12;
inline constexpr int kKnight = 14;     ///< its shield arm takes the second skin variant
inline constexpr int kAstronaut = 15;  ///< with the knight, the one whose gear collides

}  // namespace content
