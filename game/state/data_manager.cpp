/*
 * Loads the player's counters from the key-value store when the object is created and writes later
 * changes back to it. OnCreate settles which copy owns Instance, seeds a fresh store, records the
 * screen ratio, picks the table language and then fills the members through ResetFreeAds. From
 * then on the integer Add and Remove methods go through Change, and the float flight time follows
 * the same steps in AddTimeFlying, so member, stored key and event stay in step.
 */
#include "game/state/data_manager.h"

#include <variant>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/localization_system.h"
#include "game/state/stored_keys.h"

namespace {

// One row of the first-run table; the type held in the variant decides which store setter is used.
// The views do not own their text, so it must outlive the table.
struct FirstRunValue {
  std::string_view key;
  std::variant<int, std::string_view> value;
};

// Written in this order on the very first start, before anything reads them.
const FirstRunValue kFirstRunDefaults[] = {
    {stored_keys::PhraseLibraryCurrentLanguage, std::string_view("English")},
    {stored_keys::isBuyVanForever, 0},
    {stored_keys::LevelVane, 0},
    {stored_keys::isTutVaneDone, 0},
    {stored_keys::isTutMagnetDone, 0},
    {stored_keys::isSlow, 1},
    {stored_keys::Sound, 1},
    {stored_keys::Music, 1},
    {stored_keys::SlowMotionCheck, 1},
    {stored_keys::ColorR, 0},
    {stored_keys::ColorG, 128},
    {stored_keys::ColorB, 255},
    {stored_keys::GetCharacterNumber, 0},
    {stored_keys::BlackLisPVP, 0},
    {stored_keys::FIRSTTIME, 1},
};

}  // namespace

// The underscore members keep their in-class zeros until this has run, because the ResetFreeAds
// call at the end is what fills them.
void DataManager::OnCreate() {
  eng::World& w = world();
  // Only a different live instance makes this copy the loser. With none, or with this object
  // already published, it takes or keeps the slot and survives scene changes.
  if (Instance && Instance != this) {
    w.Destroy(&gameObject());
  } else {
    Instance = this;
    w.DontDestroyOnLoad(&gameObject());
  }
  // The rest runs on a losing copy too; it rewrites the same values.
  eng::KeyValueStore& store = w.store();
  // An absent flag reads as 0 and the table itself stores FIRSTTIME as 1, so later starts skip
  // this. Writing the table again would overwrite the player's saved language, Sound and Music
  // values.
  if (store.GetInt(stored_keys::FIRSTTIME, 0) == 0) WriteFirstRunDefaults();
  store.SetFloat(stored_keys::scrensize, ScreenRatio(w.screenWidth(), w.screenHeight()));
  LocalizationSystem::SetCurrentLanguage();
  ResetFreeAds();
}

// A losing copy is destroyed while the winner lives on, so the pointer is cleared only by the
// object it names; otherwise that copy would leave Instance null for everyone.
void DataManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// For 1920 by 1080 the quotient is about 1.7778, which becomes 177.78, rounds to 178 and returns
// 1.78. A height of zero or less returns 0 instead of dividing.
float DataManager::ScreenRatio(int widthPixels, int heightPixels) {
  if (heightPixels <= 0) return 0;
  const float ratio = float(widthPixels) / float(heightPixels);
  return eng::RoundHalfEven(ratio * 100.0f) / 100.0f;
}

// Follows the table's order, so the FIRSTTIME flag is set after the values it stands for.
void DataManager::WriteFirstRunDefaults() {
  eng::KeyValueStore& store = world().store();
  for (const FirstRunValue& entry : kFirstRunDefaults) {
    // get_if gives null for a text row, and with just two alternatives the else branch can then
    // take the string_view without std::get throwing.
    if (const int* i = std::get_if<int>(&entry.value))
      store.SetInt(entry.key, *i);
    else
      store.SetString(entry.key, std::get<std::string_view>(entry.value));
  }
}

// Overwrites the members without raising change events, so a listener that shows a counter has to
// read its getter after a reload.
void DataManager::ResetFreeAds() {
  const eng::KeyValueStore& store = world().store();
  namespace k = stored_keys;
  _freeadnum = store.GetInt(k::FreeAdsNumber, initialFreeAdNumber);
  // The member is both fallback and destination here, so with the key absent a repeated call keeps
  // the current value, where the other counters return to their initial value or 0.
  initialCustom = store.GetInt(k::Customcumber, initialCustom);
  _joystick = store.GetInt(k::JoyStick, initialJoyStick);
  _timeflying = store.GetFloat(k::TimeFlyingNumber, initialTimeFlying);
  _vanebamboom = store.GetInt(k::VaneBamboo, initialVaneBamboo);
  _magnet = store.GetInt(k::MagnetOwn, initialMagnet);
  _checkforads = store.GetInt(k::CheckForAds, initialcheckads);
  _intads = store.GetInt(k::IntAds, initialintads);
  _playtimes = store.GetInt(k::PlayTimes, initplaytime);
  _playtimespvp = store.GetInt(k::PlayTimesPVP, initplaytimepvp);
  _missions = store.GetInt(k::Mis, 0);
  _maps = store.GetInt(k::Mapsown, 0);
  _vehicle = store.GetInt(k::Vehicleown, 0);
  _x2coins = store.GetInt(k::x2Coin, 0);
  _character = store.GetInt(k::CharacterOwn, 0);
  _props = store.GetInt(k::PropsOwn, 0);
  _freemaps = store.GetInt(k::FreeMapsOwn, 0);
  _diamond1 = store.GetInt(k::Diamond1, 0);
  _diamond2 = store.GetInt(k::Diamond2, 0);
  _diamond3 = store.GetInt(k::Diamond3, 0);
  _discount2 = store.GetInt(k::Discount2, 0);
  _freespin = store.GetInt(k::FreeSpin, 0);
}

// The counter is a reference to the member, and the event comes last, so a listener that reads the
// getter already sees the new value. With free ads at 10, a delta of -1 stores 9 and raises 9. Key
// and event must belong to the same counter as the reference, as nothing here checks that.
void DataManager::Change(int& counter, int delta, std::string_view key, eng::Event<int>& updated) {
  counter += delta;
  world().store().SetInt(key, counter);  // no flush: the next flush by any writer covers it
  updated.Invoke(counter);
}

namespace k = stored_keys;

// The sign of n is not tested in this family: Remove just passes -n, so a negative amount given to
// an Add method takes away.
void DataManager::AddFreeAdNumber(int n) { Change(_freeadnum, n, k::FreeAdsNumber, FreeAdNumberUpdated); }
void DataManager::RemoveFreeAdNumber(int n) { Change(_freeadnum, -n, k::FreeAdsNumber, FreeAdNumberUpdated); }
void DataManager::AddCountCustom(int n) { Change(initialCustom, n, k::Customcumber, CountCustomUpdated); }
void DataManager::AddJoyStick(int n) { Change(_joystick, n, k::JoyStick, JoyStickUpdated); }
void DataManager::RemoveJoyStick(int n) { Change(_joystick, -n, k::JoyStick, JoyStickUpdated); }
void DataManager::AddVaneBamboo(int n) { Change(_vanebamboom, n, k::VaneBamboo, VaneBambooUpdated); }
void DataManager::RemoveVaneBamboo(int n) { Change(_vanebamboom, -n, k::VaneBamboo, VaneBambooUpdated); }
void DataManager::AddMagnet(int n) { Change(_magnet, n, k::MagnetOwn, MagnetUpdated); }
void DataManager::RemoveMagnet(int n) { Change(_magnet, -n, k::MagnetOwn, MagnetUpdated); }
void DataManager::AddCheckForADS(int n) { Change(_checkforads, n, k::CheckForAds, intCheckForAdsUpdated); }
void DataManager::RemoveCheckForADS(int n) { Change(_checkforads, -n, k::CheckForAds, intCheckForAdsUpdated); }
void DataManager::AddIntAds(int n) { Change(_intads, n, k::IntAds, IntAdsUpdated); }
void DataManager::RemoveIntAds(int n) { Change(_intads, -n, k::IntAds, IntAdsUpdated); }
void DataManager::AddPlayTime(int n) { Change(_playtimes, n, k::PlayTimes, PlayTimeUpdated); }
// PlayTimeUpdated carries the PVP count here and the other count from AddPlayTime, so a listener
// that needs a particular one reads its getter.
void DataManager::AddPlayTimePVP(int n) { Change(_playtimespvp, n, k::PlayTimesPVP, PlayTimeUpdated); }
void DataManager::AddMissions(int n) { Change(_missions, n, k::Mis, MissionsUpdated); }
void DataManager::AddMaps(int n) { Change(_maps, n, k::Mapsown, MapsUpdated); }
void DataManager::RemoveMaps(int n) { Change(_maps, -n, k::Mapsown, MapsUpdated); }
void DataManager::AddVehicle(int n) { Change(_vehicle, n, k::Vehicleown, VehicleUpdated); }
void DataManager::AddX2Coins(int n) { Change(_x2coins, n, k::x2Coin, X2CoinsUpdated); }
void DataManager::AddCharacter(int n) { Change(_character, n, k::CharacterOwn, CharacterOwnUpdated); }
void DataManager::AddProps(int n) { Change(_props, n, k::PropsOwn, PropsOwnUpdated); }
void DataManager::AddFreeMaps(int n) { Change(_freemaps, n, k::FreeMapsOwn, FreeMapsOwnUpdated); }
void DataManager::RemoveFreeMaps(int n) { Change(_freemaps, -n, k::FreeMapsOwn, FreeMapsOwnUpdated); }
void DataManager::AddDiamond1(int n) { Change(_diamond1, n, k::Diamond1, Diamond1OwnUpdated); }
void DataManager::RemoveDiamond1(int n) { Change(_diamond1, -n, k::Diamond1, Diamond1OwnUpdated); }
void DataManager::AddDiamond2(int n) { Change(_diamond2, n, k::Diamond2, Diamond2OwnUpdated); }
void DataManager::RemoveDiamond2(int n) { Change(_diamond2, -n, k::Diamond2, Diamond2OwnUpdated); }
void DataManager::AddDiamond3(int n) { Change(_diamond3, n, k::Diamond3, Diamond3OwnUpdated); }
void DataManager::RemoveDiamond3(int n) { Change(_diamond3, -n, k::Diamond3, Diamond3OwnUpdated); }
void DataManager::AddDiscount2(int n) { Change(_discount2, n, k::Discount2, Discount2OwnUpdated); }
void DataManager::RemoveDiscount2(int n) { Change(_discount2, -n, k::Discount2, Discount2OwnUpdated); }
void DataManager::AddFreeSpin(int n) { Change(_freespin, n, k::FreeSpin, FreeSpinOwnUpdated); }
void DataManager::RemoveFreeSpin(int n) { Change(_freespin, -n, k::FreeSpin, FreeSpinOwnUpdated); }

// Change takes an int and an int event, so the float counter repeats its steps here in the same
// order. From the default 4.0, adding 1.5 stores and announces 5.5.
void DataManager::AddTimeFlying(float n) {
  _timeflying += n;
  world().store().SetFloat(k::TimeFlyingNumber, _timeflying);
  TimeFlyingUpdated.Invoke(_timeflying);
}

void DataManager::RemoveTimeFlying(float n) { AddTimeFlying(-n); }
