// The stored-key catalogue against what the game really writes on a fresh store.
#include <map>
#include <variant>

#include "game/state/stored_keys.h"
#include "screens_fixture.h"

namespace {

using StoredKeys = ScreensWorld;

// The catalogue of stored keys is compared with what a first start leaves in the store. Each entry
// found must be catalogued with the same type, and the first-run values must match what was
// written. Both sides become text, so a single map comparison shows missing, extra and differing
// keys. The last test checks the catalogue on its own.
std::string Text(const stored_keys::KeyValue& v) {
  return std::visit(
      [](auto x) -> std::string {
        if constexpr (std::is_same_v<decltype(x), std::string_view>)
          return std::string(x);
        else
          return eng::StoredValueText(eng::StoredValue(x));
      },
      v);
}

TEST_F(StoredKeys, TheFirstHomeStartWritesExactlyTheFirstRunValuesTheWalletAndTheScreen) {
  store().DeleteAll();
  world->LoadSceneNow("Boot");
  ASSERT_TRUE(Until([this] { return InScene("Home"); }, 2));
  RealSeconds(2);  // past the music's start and the intro's first moves

  std::map<std::string, std::string> expected;
  for (const stored_keys::StoredKey& k : stored_keys::kCatalogue)
    if (k.firstRun) expected[std::string(k.name)] = Text(*k.firstRun);
  // The coins are added by hand, apart from the catalogue's first-run values.
  expected["COIN"] = "500";
  std::map<std::string, std::string> written;
  for (const eng::StoredEntry& e : store().AllEntries()) {
    const stored_keys::StoredKey* k = stored_keys::Find(e.key);
    ASSERT_NE(k, nullptr) << e.key << " is written but not catalogued";
    EXPECT_EQ(int(k->type), int(e.Type())) << e.key << " is written with another type than catalogued";
    // This key is left out of the comparison and only checked for presence below.
    if (e.key != "scrensize") written[e.key] = e.ValueText();
  }
  EXPECT_TRUE(store().HasKey(stored_keys::scrensize));
  EXPECT_EQ(written, expected);
}

TEST(StoredKeyCatalogue, AbsentAndFirstRunValuesHaveTheKeysTypeAndComposedKeysSpellOut) {
  for (const stored_keys::StoredKey& k : stored_keys::kCatalogue) {
    // The variant's index is compared with the type's number, so both must list their types in the
    // same order.
    EXPECT_EQ(int(k.absent.index()), int(k.type)) << k.name;
    if (k.firstRun) {
      EXPECT_EQ(int(k.firstRun->index()), int(k.type)) << k.name;
    }
    // Comparing addresses exposes a repeated name, since Find can return only one of the two
    // entries.
    EXPECT_EQ(stored_keys::Find(k.name), &k) << k.name << " is listed twice";
  }
  EXPECT_EQ(stored_keys::BestScoreKey(12), "12BESTSCORE");
  EXPECT_EQ(stored_keys::UnlockedKey("map3"), "map3unlocked");
  EXPECT_EQ(stored_keys::AchiKey(4), "Achi4");
  EXPECT_EQ(stored_keys::Find("12BESTSCORE"), nullptr);
}

}  // namespace
