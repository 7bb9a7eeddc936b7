// The sound clip cache in the data folder: what it reads back is the bank it
// wrote, and a cache of another build, a damaged or a cut-off one is refused
// and replaced by a freshly made bank, never played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/atomic_file.h"
#include "game/content/audio/sound_bank_recipes.h"
#include "game/content/audio/sound_library.h"
#include "tests/engine/storage_temp_folder.h"

namespace {

using eng::storage_test::TempFolder;

constexpr const char* kKey = "build-1";

std::string CachePath(const TempFolder& folder) { return folder / kSoundCacheFile; }

TEST(SoundCache, ReadsBackTheBankItWrote) {
  TempFolder folder;
  SoundLibrary made = ReadOrSynthesise(folder.path(), kKey);  // no cache yet: made and written
  ASSERT_TRUE(std::filesystem::exists(CachePath(folder)));

  SoundLibrary read;
  std::string why;
  ASSERT_TRUE(ReadSoundLibrary(CachePath(folder), kKey, read, &why)) << why;
  EXPECT_EQ(read.bank.Validate(), "");
  const SoundBankClips& bank = SynthesisedSoundBank();
  ASSERT_EQ(read.bank._Character.size(), bank._Character.size());
  EXPECT_EQ(read.bank._Character[5].BoneBreak[2]->samples(), bank._Character[5].BoneBreak[2]->samples());
  EXPECT_EQ(read.bank._Character[5].BoneBreak[2]->name(), bank._Character[5].BoneBreak[2]->name());
  EXPECT_EQ(read.bank.CoinRewarded->samples(), bank.CoinRewarded->samples());
  ASSERT_EQ(read.music.size(), kMusicClipCount);
  for (size_t i = 0; i < kMusicClipCount; ++i) EXPECT_EQ(read.music[i]->samples(), SynthesisedMusic()[i]->samples());
  EXPECT_EQ(read.music[0], read.music[3]);  // a loop listed twice is one clip, stored once
}

TEST(SoundCache, RefusesStaleDamagedOrCutCachesAndRebuildsThem) {
  TempFolder folder;
  ReadOrSynthesise(folder.path(), kKey);
  const std::string good = *eng::ReadWholeFile(CachePath(folder));

  struct Case {
    const char* what;
    std::string bytes;
    const char* key;
  };
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x40;  // inside the samples
  std::string badLayout = good;
  badLayout[badLayout.size() - 12] ^= 0x7f;  // the last layout entry
  const Case cases[] = {
      {"another build", good, "build-2"},
      {"one sample changed", flipped, kKey},
      {"a layout entry changed", badLayout, kKey},
      {"cut off", good.substr(0, good.size() - 1000), kKey},
      {"empty", "", kKey},
      {"not a cache", std::string(5000, 'x'), kKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { std::ofstream(CachePath(folder), std::ios::binary | std::ios::trunc) << c.bytes; }
    SoundLibrary read;
    EXPECT_FALSE(ReadSoundLibrary(CachePath(folder), c.key, read, nullptr));

    SoundLibrary lib = ReadOrSynthesise(folder.path(), c.key);
    EXPECT_EQ(lib.bank.Validate(), "");
    EXPECT_EQ(lib.bank.Explosion[1]->samples(), SynthesisedSoundBank().Explosion[1]->samples());
    std::string why;
    EXPECT_TRUE(ReadSoundLibrary(CachePath(folder), c.key, read, &why)) << "rewritten: " << why;
  }
}

TEST(SoundCache, NoDataFolderWritesNothing) {
  SoundLibrary lib = ReadOrSynthesise("", kKey);
  EXPECT_EQ(lib.bank.Validate(), "");
  EXPECT_EQ(lib.music.size(), kMusicClipCount);
}

}  // namespace
