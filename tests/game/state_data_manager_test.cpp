// Saved counters, first-run defaults and the screen ratio.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "engine/core/game_object.h"
#include "game/state/data_manager.h"
#include "state_test_support.h"

namespace {

using eng::StoredValue;
using state_test::FileStore;
using state_test::MakeWorld;
using state_test::MemoryStore;
using state_test::TempDir;

// Runs the data manager against memory and file stores and checks what it writes at startup, what
// it reads back and what its events carry. Entries turns a store into a map sorted by key, so
// whole stores can be compared whatever order they list their entries in. StartDataManager builds
// the component and runs one frame, and most tests begin with it. Tests that need a restart open a
// second world on the same file, while the events are static and need an explicit unsubscribe.
std::map<std::string, StoredValue> Entries(const eng::KeyValueStore& store) {
  std::map<std::string, StoredValue> out;
  for (const eng::StoredEntry& e : store.AllEntries()) out[e.key] = e.value;
  return out;
}

DataManager* StartDataManager(eng::World& world, const char* name = "DataManager") {
  DataManager* dm = nullptr;
  // The callback hands the new component out so that it can be returned after its first frame. The
  // world holds the object, so the pointer must not be used after the world is gone.
  world.Build(name, [&](eng::GameObject& o) { dm = o.AddComponent<DataManager>(); });
  world.Frame(1 / 64.f);
  return dm;
}

TEST(DataManager, FirstStartWritesExactlyTheFirstRunDefaults) {
  auto world = MakeWorld(MemoryStore(), 2400, 1080);
  DataManager* dm = StartDataManager(*world);

  // The whole store is compared, so a key too many fails the test just as a missing one does. The
  // ratio comes from the screen size given above: 2400 / 1080 = 2.222, stored as 2.22.
  const std::map<std::string, StoredValue> expected = {
      {"PhraseLibrary.CurrentLanguage", std::string("English")},
      {"isBuyVanForever", 0},  {"LevelVane", 0},     {"isTutVaneDone", 0},   {"isTutMagnetDone", 0},
      {"isSlow", 1},           {"Sound", 1},         {"Music", 1},           {"SlowMotionCheck", 1},
      {"ColorR", 0},           {"ColorG", 128},      {"ColorB", 255},        {"GetCharacterNumber", 0},
      {"BlackLisPVP", 0},      {"FIRSTTIME", 1},     {"scrensize", 2.22f},
  };
  EXPECT_EQ(Entries(world->store()), expected);
  // Nothing stored for the counters yet: they read their defaults.
  EXPECT_EQ(dm->FreeAdNumber(), 10);
  EXPECT_FLOAT_EQ(dm->TimeFlying(), 4.0f);
  EXPECT_EQ(dm->Magnet(), 0);
}

TEST(DataManager, LaterStartsRewriteOnlyTheScreenRatio) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  // Declared outside the block because the first world has to be gone before the second opens the
  // same file, while its entries are still needed for the comparison.
  std::map<std::string, StoredValue> afterFirst;
  {
    auto world = MakeWorld(FileStore(path), 2400, 1080);
    StartDataManager(*world);
    // The value differs from the first-run 128, so a later start that wrote the defaults again
    // would be caught.
    world->store().SetInt("ColorG", 7);  // the player picks another theme colour
    afterFirst = Entries(world->store());
  }
  auto world = MakeWorld(FileStore(path), 1920, 1080);
  StartDataManager(*world);
  std::map<std::string, StoredValue> expected = afterFirst;
  // 1920 / 1080 = 1.777, rounded to 1.78. This is the one entry the second start may change.
  expected["scrensize"] = 1.78f;
  EXPECT_EQ(Entries(world->store()), expected);
}

// The ratio is rounded as a count of hundredths: 1024 / 768 = 1.3333 gives 133 and so 1.33. At an
// exact half the even neighbour wins, so 433 / 200 = 2.165 gives 2.16 where rounding halves up
// would give 2.17. The comparison is exact, so the result must be the very float the literal
// names.
TEST(DataManager, ScreenRatioRoundsToTwoDecimalsHalvesToEven) {
  struct Case {
    int width, height;
    float ratio;
  };
  const Case cases[] = {
      {2400, 1080, 2.22f}, {1920, 1080, 1.78f}, {1024, 768, 1.33f}, {1280, 720, 1.78f},
      {355, 200, 1.78f},   // 177.5 goes up to the even 178
      {433, 200, 2.16f},   // 216.5 goes down to the even 216
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataManager::ScreenRatio(c.width, c.height), c.ratio) << c.width << "x" << c.height;
}

TEST(DataManager, ASecondCopyInALaterSceneLeavesTheFirstInCharge) {
  auto world = MakeWorld(MemoryStore());
  // The next scene brings a data manager of its own, as happens when a scene that holds one is
  // loaded while the first is still alive.
  world->RegisterScene("Next", 1, [](eng::World& w) { w.Build("DataManager", [](eng::GameObject& o) { o.AddComponent<DataManager>(); }); });
  DataManager* first = StartDataManager(*world);
  // A count that differs from the default marks the first copy, so its survival with its state can
  // be checked after the load.
  first->AddMagnet(2);

  world->LoadSceneNow("Next");
  world->Frame(1 / 64.f);
  EXPECT_EQ(DataManager::Instance, first);
  EXPECT_EQ(first->Magnet(), 2);
  EXPECT_EQ(world->FindObjectsOfType<DataManager>(true).size(), 1u);

  int events = 0;
  // The event outlives this test and the handler refers to a local, so the handler has to be
  // removed by its id before the function returns.
  int id = DataManager::MagnetUpdated.SubscribeForWholeRun([&](int) { ++events; });
  DataManager::Instance->RemoveMagnet(1);
  DataManager::MagnetUpdated.Unsubscribe(id);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(world->store().GetInt("MagnetOwn"), 1);
}

// One table drives the counters through the same steps by way of member function pointers. A new
// integer counter needs only a row here.
TEST(DataManager, EachCounterStoresUnderItsKeyAndRaisesItsEvent) {
  using Op = void (DataManager::*)(int);
  using Get = int (DataManager::*)() const;
  struct Case {
    const char* key;
    Op add, remove;  // remove may be null
    Get get;
    eng::Event<int>* event;
    int initial;
  };
  // The keys are the names in the players' stores, so their spelling has to stay: under a changed
  // key the old count would no longer be found. PlayTimes and PlayTimesPVP raise the same event,
  // so a listener can't tell from the event alone which one changed.
  const Case cases[] = {
      {"FreeAdsNumber", &DataManager::AddFreeAdNumber, &DataManager::RemoveFreeAdNumber, &DataManager::FreeAdNumber, &DataManager::FreeAdNumberUpdated, 10},
      {"Customcumber", &DataManager::AddCountCustom, nullptr, &DataManager::CountCustom, &DataManager::CountCustomUpdated, 0},
      {"JoyStick", &DataManager::AddJoyStick, &DataManager::RemoveJoyStick, &DataManager::JoyStick, &DataManager::JoyStickUpdated, 0},
      {"VaneBamboo", &DataManager::AddVaneBamboo, &DataManager::RemoveVaneBamboo, &DataManager::VaneBamboo, &DataManager::VaneBambooUpdated, 0},
      {"MagnetOwn", &DataManager::AddMagnet, &DataManager::RemoveMagnet, &DataManager::Magnet, &DataManager::MagnetUpdated, 0},
      {"CheckForAds", &DataManager::AddCheckForADS, &DataManager::RemoveCheckForADS, &DataManager::intCheckForAds, &DataManager::intCheckForAdsUpdated, 0},
      {"IntAds", &DataManager::AddIntAds, &DataManager::RemoveIntAds, &DataManager::IntAds, &DataManager::IntAdsUpdated, 0},
      {"PlayTimes", &DataManager::AddPlayTime, nullptr, &DataManager::PlayTimes, &DataManager::PlayTimeUpdated, 0},
      {"PlayTimesPVP", &DataManager::AddPlayTimePVP, nullptr, &DataManager::PlayTimesPVP, &DataManager::PlayTimeUpdated, 0},
      {"Mis", &DataManager::AddMissions, nullptr, &DataManager::Missions, &DataManager::MissionsUpdated, 0},
      {"Mapsown", &DataManager::AddMaps, &DataManager::RemoveMaps, &DataManager::Maps, &DataManager::MapsUpdated, 0},
      {"Vehicleown", &DataManager::AddVehicle, nullptr, &DataManager::Vehicle, &DataManager::VehicleUpdated, 0},
      {"x2Coin", &DataManager::AddX2Coins, nullptr, &DataManager::X2Coins, &DataManager::X2CoinsUpdated, 0},
      {"CharacterOwn", &DataManager::AddCharacter, nullptr, &DataManager::Character, &DataManager::CharacterOwnUpdated, 0},
      {"PropsOwn", &DataManager::AddProps, nullptr, &DataManager::Props, &DataManager::PropsOwnUpdated, 0},
      {"FreeMapsOwn", &DataManager::AddFreeMaps, &DataManager::RemoveFreeMaps, &DataManager::FreeMaps, &DataManager::FreeMapsOwnUpdated, 0},
      {"Diamond1", &DataManager::AddDiamond1, &DataManager::RemoveDiamond1, &DataManager::Diamond1, &DataManager::Diamond1OwnUpdated, 0},
      {"Diamond2", &DataManager::AddDiamond2, &DataManager::RemoveDiamond2, &DataManager::Diamond2, &DataManager::Diamond2OwnUpdated, 0},
      {"Diamond3", &DataManager::AddDiamond3, &DataManager::RemoveDiamond3, &DataManager::Diamond3, &DataManager::Diamond3OwnUpdated, 0},
      {"Discount2", &DataManager::AddDiscount2, &DataManager::RemoveDiscount2, &DataManager::Discount2, &DataManager::Discount2OwnUpdated, 0},
      {"FreeSpin", &DataManager::AddFreeSpin, &DataManager::RemoveFreeSpin, &DataManager::FreeSpin, &DataManager::FreeSpinOwnUpdated, 0},
  };
  auto world = MakeWorld(MemoryStore());
  DataManager* dm = StartDataManager(*world);
  for (const Case& c : cases) {
    // Lives for one pass of the loop, which is why the handler is removed within that pass.
    std::vector<int> seen;
    int id = c.event->SubscribeForWholeRun([&](int v) { seen.push_back(v); });
    (dm->*c.add)(3);
    if (c.remove) (dm->*c.remove)(1);
    c.event->Unsubscribe(id);
    // For FreeAdsNumber this is 10 + 3 - 1 = 12 with the events 13 and 12. Customcumber has no
    // remove, so it ends at 3 with a single event.
    const int expected = c.initial + 3 - (c.remove ? 1 : 0);
    EXPECT_EQ((dm->*c.get)(), expected) << c.key;
    // The fallback of -999 tells a key that was never written from a stored count.
    EXPECT_EQ(world->store().GetInt(c.key, -999), expected) << c.key;
    std::vector<int> events{c.initial + 3};
    if (c.remove) events.push_back(expected);
    EXPECT_EQ(seen, events) << c.key;
  }

  // The flying time is a float with a float event, so it doesn't fit the table. It goes from its
  // default 4 to 6 and then 5.5, values a float holds exactly, so plain equality works.
  std::vector<float> flights;
  int id = DataManager::TimeFlyingUpdated.SubscribeForWholeRun([&](float v) { flights.push_back(v); });
  dm->AddTimeFlying(2);
  dm->RemoveTimeFlying(0.5f);
  DataManager::TimeFlyingUpdated.Unsubscribe(id);
  EXPECT_EQ(flights, (std::vector<float>{6.0f, 5.5f}));
  EXPECT_EQ(world->store().GetFloat("TimeFlyingNumber"), 5.5f);
}

TEST(DataManager, ARemoveMayGoBelowZero) {
  auto world = MakeWorld(MemoryStore());
  DataManager* dm = StartDataManager(*world);
  // Starts from 0 with nothing stored. Nothing stops the count at zero, so a caller that needs a
  // floor has to check the count before removing.
  dm->RemoveDiscount2(1);
  EXPECT_EQ(dm->Discount2(), -1);
  EXPECT_EQ(world->store().GetInt("Discount2"), -1);
}

TEST(DataManager, ResetFreeAdsLoadsStoredCountersAndDefaultsTheRest) {
  auto store = MemoryStore();
  // These go in before the data manager exists, so its startup finds them.
  store->SetInt("FreeAdsNumber", 3);
  store->SetFloat("TimeFlyingNumber", 9.5f);
  store->SetInt("Diamond2", 4);
  auto world = MakeWorld(std::move(store));
  DataManager* dm = nullptr;
  world->Build("DataManager", [&](eng::GameObject& o) {
    dm = o.AddComponent<DataManager>();
    // Set inside the build callback, before the first frame. The defaults count only where the
    // store has no value: no magnet count is stored, so it reads 2, while the stored 3 wins for
    // the free ads.
    dm->initialMagnet = 2;  // a scene's own default
    dm->initialCustom = 5;
  });
  world->Frame(1 / 64.f);
  EXPECT_EQ(dm->FreeAdNumber(), 3);
  EXPECT_FLOAT_EQ(dm->TimeFlying(), 9.5f);
  EXPECT_EQ(dm->Diamond2(), 4);
  EXPECT_EQ(dm->Magnet(), 2);
  EXPECT_EQ(dm->CountCustom(), 5);
  EXPECT_EQ(dm->Diamond1(), 0);
}

// The counters are never flushed by their writer; they must still be on disk
// when the process dies without closing the store.
TEST(DataManager, CountersSurviveAKilledProcess) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  // The fork comes before either process opens the store, because an SQLite connection must not be
  // carried into a child process.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto world = MakeWorld(FileStore(path));
    DataManager* dm = StartDataManager(*world);
    dm->AddDiamond3(1);
    dm->AddTimeFlying(2);
    // SIGKILL can't be caught, so no destructor or exit handler gets to close the store. The child
    // also never returns into the test runner.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Confirms that the child died by a signal; a normal exit would not test the same thing.
  ASSERT_TRUE(WIFSIGNALED(status));

  auto world = MakeWorld(FileStore(path));
  DataManager* dm = StartDataManager(*world);
  // The counts are 0 + 1 and 4 + 2, read by a process that never saw the child's memory.
  EXPECT_EQ(dm->Diamond3(), 1);
  EXPECT_FLOAT_EQ(dm->TimeFlying(), 6.0f);
  EXPECT_EQ(world->store().GetInt("FIRSTTIME"), 1);
}

}  // namespace
