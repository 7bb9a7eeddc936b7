#pragma once
// The clips of the sound bank, by the names callers play them under. Kept apart
// from the FXSound component so the synthesised set can be built once and
// handed to every bank object.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/state/character_number.h"
#include "game/state/clip_set.h"

/// One character's own sounds.
struct SOUND_CHARACTER {
  eng::AudioClipPtr AirFlying;  ///< Played while the body flies.
  ClipSet BodyHit;              ///< A random entry per hit.
  ClipSet BoneBreak;            ///< A random entry per broken bone.
};

struct SoundBankClips {
  eng::AudioClipPtr none;  ///< Silent: callers stop a looped effect by setting it.
  ClipSet Click;
  ClipSet Gift;
  ClipSet coinPickup;
  ClipSet Typing;
  ClipSet LockMap;
  ClipSet LockCharacter;
  ClipSet LockVechicle;
  std::vector<SOUND_CHARACTER> _Character;
  ClipSet BreakVehicle;
  ClipSet Explosion;
  ClipSet CountDown;
  ClipSet FinishPopup;
  ClipSet PaddingSound;
  ClipSet IntroExplosion;  ///< Indexed by the chosen character.
  eng::AudioClipPtr DeleteLv, Slide, ChoosePose, NewRecord, Lose, Item, CoinDrop, BonusSound, BonusPick,
      MagnetEquip, DisableFan, MagnetEffect, Upgrade, UpgradeComplete, WooHoo, CoinRewarded;

  /// Every set shorter than its callers index, and every missing clip, one per
  /// line; empty when the bank is complete.
  std::string Validate() const;
};

/// The music list: the home screen plays entries 0 to 2, the decoration panel 0, 4 and 6.
inline constexpr size_t kMusicClipCount = 7;
