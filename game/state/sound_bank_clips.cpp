/*
 * Checks a sound bank against the entries its callers index and gathers the problems as text. The
 * helpers append to one shared string instead of stopping at the first fault, so a single call
 * reports everything.
 */
#include "game/state/sound_bank_clips.h"

#include <string_view>

namespace {

// Reports a short set once by its count, then each null entry it does have. With 4 clips in Click
// and entry 2 null, the result is "Click has 4 clips, callers use 6" and "Click[2] is missing".
// Extra entries are allowed but must not be null.
void NeedSet(std::string& problems, std::string_view name, const ClipSet& set, size_t entries) {
  if (set.size() < entries)
    problems += std::string(name) + " has " + std::to_string(set.size()) + " clips, callers use " +
                std::to_string(entries) + "\n";
  for (size_t i = 0; i < set.size(); ++i)
    if (!set[i]) problems += std::string(name) + "[" + std::to_string(i) + "] is missing\n";
}

void NeedClip(std::string& problems, std::string_view name, const eng::AudioClipPtr& clip) {
  if (!clip) problems += std::string(name) + " is missing\n";
}

}  // namespace

std::string SoundBankClips::Validate() const {
  std::string p;
  NeedClip(p, "none", none);
  // The entry counts the callers index (the random draws take three).
  NeedSet(p, "Click", Click, 6);
  NeedSet(p, "Gift", Gift, 3);
  NeedSet(p, "coinPickup", coinPickup, 4);
  NeedSet(p, "Typing", Typing, 3);
  NeedSet(p, "LockMap", LockMap, 2);
  NeedSet(p, "LockCharacter", LockCharacter, 2);
  NeedSet(p, "LockVechicle", LockVechicle, 2);
  NeedSet(p, "BreakVehicle", BreakVehicle, 3);
  NeedSet(p, "Explosion", Explosion, 3);
  NeedSet(p, "CountDown", CountDown, 1);
  NeedSet(p, "FinishPopup", FinishPopup, 1);
  NeedSet(p, "PaddingSound", PaddingSound, 3);
  // One entry per character, because the chosen character is the index.
  NeedSet(p, "IntroExplosion", IntroExplosion, kCharacterCount);
  if (_Character.size() < size_t(kCharacterCount))
    p += "_Character has " + std::to_string(_Character.size()) + " entries, characters number " +
         std::to_string(kCharacterCount) + "\n";
  // Walks the entries present, not kCharacterCount, so a short list is reported above without
  // reading past its end.
  for (size_t i = 0; i < _Character.size(); ++i) {
    std::string name = "_Character[" + std::to_string(i) + "]";
    // The joined name is a temporary that lives until the call returns, long enough for the
    // helper's string_view.
    NeedClip(p, name + ".AirFlying", _Character[i].AirFlying);
    NeedSet(p, name + ".BodyHit", _Character[i].BodyHit, 3);
    NeedSet(p, name + ".BoneBreak", _Character[i].BoneBreak, 3);
  }
  // Holds pointers to the members, so the clips themselves aren't copied; a new single clip must
  // be added here to be checked.
  const std::pair<std::string_view, const eng::AudioClipPtr*> singles[] = {
      {"DeleteLv", &DeleteLv},         {"Slide", &Slide},
      {"ChoosePose", &ChoosePose},     {"NewRecord", &NewRecord},
      {"Lose", &Lose},                 {"Item", &Item},
      {"CoinDrop", &CoinDrop},         {"BonusSound", &BonusSound},
      {"BonusPick", &BonusPick},       {"MagnetEquip", &MagnetEquip},
      {"DisableFan", &DisableFan},     {"MagnetEffect", &MagnetEffect},
      {"Upgrade", &Upgrade},           {"UpgradeComplete", &UpgradeComplete},
      {"WooHoo", &WooHoo},             {"CoinRewarded", &CoinRewarded},
  };
  for (auto [name, clip] : singles) NeedClip(p, name, *clip);
  return p;
}
