/*
 * Gets the sound library from a cache file, or synthesises it and writes that file. One walk
 * visits the clip slots in a fixed order, driven either by a writer that records counts and clip
 * indices or by a reader that plays those numbers back into an empty library. A cache that cannot
 * be read, does not fit the walk or fails the bank's validation is treated as absent and written
 * anew.
 */
#include "game/content/audio/sound_library.h"

#include <cstdio>
#include <filesystem>
#include <unordered_map>

#include "engine/audio/clip_cache.h"
#include "engine/core/world.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/key_value_store.h"
#include "game/content/audio/sound_bank_recipes.h"

namespace {

// The walk over every clip slot of the library, in one fixed order, shared
// by the writer and the reader so the two cannot drift apart.
template <class Slots>
void Walk(Slots& s, SoundLibrary& lib) {
  // Works on a vector copy because the size may change: the writer leaves n alone, while the
  // reader replaces it with the stored count and the resize makes that many empty slots to fill.
  auto set = [&](ClipSet& clips) {
    std::vector<eng::AudioClipPtr> v(clips.begin(), clips.end());
    size_t n = v.size();
    s.Count(n);
    v.resize(n);
    for (auto& c : v) s.Clip(c);
    clips = ClipSet(std::move(v));
  };
  SoundBankClips& b = lib.bank;
  s.Clip(b.none);
  // This order is the file's layout. A set left out is neither written nor read, so a new one must
  // be added here.
  for (ClipSet* c : {&b.Click, &b.Gift, &b.coinPickup, &b.Typing, &b.LockMap, &b.LockCharacter, &b.LockVechicle,
                     &b.BreakVehicle, &b.Explosion, &b.CountDown, &b.FinishPopup, &b.PaddingSound, &b.IntroExplosion})
    set(*c);
  size_t characters = b._Character.size();
  s.Count(characters);
  b._Character.resize(characters);
  for (SOUND_CHARACTER& ch : b._Character) {
    s.Clip(ch.AirFlying);
    set(ch.BodyHit);
    set(ch.BoneBreak);
  }
  for (eng::AudioClipPtr* c : {&b.DeleteLv, &b.Slide, &b.ChoosePose, &b.NewRecord, &b.Lose, &b.Item, &b.CoinDrop,
                               &b.BonusSound, &b.BonusPick, &b.MagnetEquip, &b.DisableFan, &b.MagnetEffect, &b.Upgrade,
                               &b.UpgradeComplete, &b.WooHoo, &b.CoinRewarded})
    s.Clip(*c);
  size_t tracks = lib.music.size();
  s.Count(tracks);
  lib.music.resize(tracks);
  for (auto& m : lib.music) s.Clip(m);
}

// Flattens counts and clip indices into one list of numbers. If the first thing walked were a set
// of A, B and A, the layout would be 3, 0, 1, 0 with two clips stored.
class SlotWriter {
 public:
  eng::ClipCacheContents contents;
  bool complete = true;
  void Count(size_t& n) { contents.layout.push_back(uint32_t(n)); }
  void Clip(eng::AudioClipPtr& clip) {
    // A null clip has no index to record. The walk carries on, but the flag makes
    // WriteSoundLibrary stop before touching the file.
    if (!clip) {
      complete = false;
      return;
    }
    // The offered index is the place a new clip will take; for a clip already seen, try_emplace
    // keeps the earlier index.
    auto [it, added] = index_.try_emplace(clip.get(), uint32_t(contents.clips.size()));
    if (added) contents.clips.push_back(clip);
    contents.layout.push_back(it->second);
  }

 private:
  std::unordered_map<const eng::AudioClip*, uint32_t> index_;  // a clip used twice is stored once
};

class SlotReader {
 public:
  explicit SlotReader(const eng::ClipCacheContents& contents) : contents_(contents) {}
  // Leftover numbers fail as well, since they mean the layout was made for a bank of another
  // shape.
  bool ok() const { return ok_ && at_ == contents_.layout.size(); }
  void Count(size_t& n) {
    n = Next();
    if (n > kMaxCount) {
      ok_ = false;
      n = 0;
    }
  }
  void Clip(eng::AudioClipPtr& clip) {
    uint32_t i = Next();
    if (i < contents_.clips.size())
      clip = contents_.clips[i];
    else
      ok_ = false;
  }

 private:
  static constexpr size_t kMaxCount = 1024;  // far above any set; a bad count fails, not allocates
  // Running out of numbers yields 0 and marks failure, so the rest of the walk finishes with empty
  // sets instead of reading past the end.
  uint32_t Next() {
    if (at_ < contents_.layout.size()) return contents_.layout[at_++];
    ok_ = false;
    return 0;
  }
  // Held by reference, so the contents must outlive the reader.
  const eng::ClipCacheContents& contents_;
  size_t at_ = 0;
  bool ok_ = true;
};

SoundLibrary Synthesised() { return {SynthesisedSoundBank(), SynthesisedMusic()}; }

}  // namespace

SoundLibrary ReadOrSynthesise(const std::string& dataFolder, const std::string& key) {
  // Without a folder there is nowhere to keep the clips, and without a key nothing to match them
  // against.
  if (dataFolder.empty() || key.empty()) return Synthesised();
  std::string path = (std::filesystem::path(dataFolder) / kSoundCacheFile).string();
  SoundLibrary lib;
  std::string why;
  if (ReadSoundLibrary(path, key, lib, &why)) return lib;
  lib = Synthesised();
  std::string error;
  if (!WriteSoundLibrary(path, key, lib, &error))
    std::fprintf(stderr, "sound cache not written (%s): sounds are made again at the next start\n", error.c_str());
  return lib;
}

bool ReadSoundLibrary(const std::string& path, const std::string& key, SoundLibrary& out, std::string* why) {
  std::optional<std::string> bytes = eng::ReadWholeFile(path);
  if (!bytes) {
    if (why) *why = "no cache";
    return false;
  }
  std::optional<eng::ClipCacheContents> contents = eng::ParseClipCache(*bytes, key, why);
  if (!contents) return false;
  // Filled on the side, so `out` stays untouched unless the checks below pass.
  SoundLibrary lib;
  SlotReader reader(*contents);
  Walk(reader, lib);
  if (!reader.ok()) {
    if (why) *why = "layout does not match the bank";
    return false;
  }
  // Fitting the walk is not enough: a count of zero walks without error, so the bank and the
  // number of tracks are checked too.
  std::string problems = lib.bank.Validate();
  if (!problems.empty() || lib.music.size() != kMusicClipCount) {
    if (why) *why = "incomplete bank: " + problems;
    return false;
  }
  out = std::move(lib);
  return true;
}

bool WriteSoundLibrary(const std::string& path, const std::string& key, const SoundLibrary& library, std::string* error) {
  SoundLibrary copy = library;  // the walk takes a mutable library
  SlotWriter writer;
  Walk(writer, copy);
  if (!writer.complete) {
    if (error) *error = "the bank has missing clips";
    return false;
  }
  return eng::WriteFileAtomically(path, eng::SerializeClipCache(key, writer.contents), error);
}

// The folder matters on the first call only; later calls return the same library whatever they
// pass.
const SoundLibrary& LoadSoundLibrary(const std::string& dataFolder) {
  static const SoundLibrary library = ReadOrSynthesise(dataFolder, eng::ProgramBuildKey());
  return library;
}

// A bare file name has an empty parent path, so it also gives "" and leaves the cache unused.
std::string DataFolderOf(eng::World& world) {
  if (!world.HasStore()) return {};
  const std::string& path = world.store().Path();
  if (path.empty() || path == ":memory:") return {};
  return std::filesystem::path(path).parent_path().string();
}
