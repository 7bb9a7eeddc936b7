#pragma once
// The player's saved progress counters (owned items, collected pickups, booster
// stocks, play counts, vane flight time), each mirrored in one stored key, plus
// the first-run defaults of the store and the per-start screen ratio.
//
// A persistent scene object; the first one created wins and later copies destroy
// their own object (their set-up still runs and rewrites the same values).
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

class DataManager : public eng::Component {
 public:
  static inline DataManager* Instance = nullptr;

  // Defaults of counters whose keys are absent; a scene may set them before creation.
  int initialFreeAdNumber = 10;
  float initialTimeFlying = 4.0f;
  int initialCustom = 0;  ///< Holds the custom-level counter itself.
  int initialVaneBamboo = 0;
  int initialJoyStick = 0;
  int initialMagnet = 0;
  int initialcheckads = 0;
  int initialintads = 0;
  int initplaytime = 0;
  int initplaytimepvp = 0;

  // Change events, raised with the new value by the Add/Remove family.
  static inline eng::Event<int> FreeAdNumberUpdated;
  static inline eng::Event<int> CountCustomUpdated;
  static inline eng::Event<int> JoyStickUpdated;
  static inline eng::Event<float> TimeFlyingUpdated;
  static inline eng::Event<int> VaneBambooUpdated;
  static inline eng::Event<int> MagnetUpdated;
  static inline eng::Event<int> intCheckForAdsUpdated;
  static inline eng::Event<int> IntAdsUpdated;
  static inline eng::Event<int> PlayTimeUpdated;  ///< Shared by PlayTimes and PlayTimesPVP.
  static inline eng::Event<int> MissionsUpdated;
  static inline eng::Event<int> MapsUpdated;
  static inline eng::Event<int> VehicleUpdated;
  static inline eng::Event<int> X2CoinsUpdated;
  static inline eng::Event<int> CharacterOwnUpdated;
  static inline eng::Event<int> PropsOwnUpdated;
  static inline eng::Event<int> FreeMapsOwnUpdated;
  static inline eng::Event<int> Diamond1OwnUpdated;
  static inline eng::Event<int> Diamond2OwnUpdated;
  static inline eng::Event<int> Diamond3OwnUpdated;
  static inline eng::Event<int> Discount2OwnUpdated;
  static inline eng::Event<int> FreeSpinOwnUpdated;

  // The counters as other code reads them.
  int FreeAdNumber() const { return _freeadnum; }
  int CountCustom() const { return initialCustom; }
  int JoyStick() const { return _joystick; }
  float TimeFlying() const { return _timeflying; }
  int VaneBamboo() const { return _vanebamboom; }
  int Magnet() const { return _magnet; }
  int intCheckForAds() const { return _checkforads; }
  int IntAds() const { return _intads; }
  int PlayTimes() const { return _playtimes; }
  int PlayTimesPVP() const { return _playtimespvp; }
  int Missions() const { return _missions; }
  int Maps() const { return _maps; }
  int Vehicle() const { return _vehicle; }
  int X2Coins() const { return _x2coins; }
  int Character() const { return _character; }
  int Props() const { return _props; }
  int FreeMaps() const { return _freemaps; }
  int Diamond1() const { return _diamond1; }
  int Diamond2() const { return _diamond2; }
  int Diamond3() const { return _diamond3; }
  int Discount2() const { return _discount2; }
  int FreeSpin() const { return _freespin; }

  // Each adds to or takes from the counter, stores it (without a flush) and raises
  // its event. There is no lower bound: callers test the counter before spending.
  void AddFreeAdNumber(int amount);
  void RemoveFreeAdNumber(int amount);
  void AddCountCustom(int amount);
  void AddJoyStick(int amount);
  void RemoveJoyStick(int amount);
  void AddTimeFlying(float amount);
  void RemoveTimeFlying(float amount);
  void AddVaneBamboo(int amount);
  void RemoveVaneBamboo(int amount);
  void AddMagnet(int amount);
  void RemoveMagnet(int amount);
  void AddCheckForADS(int amount);
  void RemoveCheckForADS(int amount);
  void AddIntAds(int amount);
  void RemoveIntAds(int amount);
  void AddPlayTime(int amount);
  void AddPlayTimePVP(int amount);
  void AddMissions(int amount);
  void AddMaps(int amount);
  void RemoveMaps(int amount);
  void AddVehicle(int amount);
  void AddX2Coins(int amount);
  void AddCharacter(int amount);
  void AddProps(int amount);
  void AddFreeMaps(int amount);
  void RemoveFreeMaps(int amount);
  void AddDiamond1(int amount);
  void RemoveDiamond1(int amount);
  void AddDiamond2(int amount);
  void RemoveDiamond2(int amount);
  void AddDiamond3(int amount);
  void RemoveDiamond3(int amount);
  void AddDiscount2(int amount);
  void RemoveDiscount2(int amount);
  void AddFreeSpin(int amount);
  void RemoveFreeSpin(int amount);

  /// Loads all 22 counters from their keys; an absent key gives the counter's default.
  void ResetFreeAds();

  /// round(width / height × 100) / 100 in single precision, halves to even.
  static float ScreenRatio(int widthPixels, int heightPixels);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Change(int& counter, int delta, std::string_view key, eng::Event<int>& updated);
  void WriteFirstRunDefaults();

  int _freeadnum = 0;
  int _vanebamboom = 0;
  int _joystick = 0;
  float _timeflying = 0;
  int _magnet = 0;
  int _checkforads = 0;
  int _intads = 0;
  int _playtimes = 0;
  int _playtimespvp = 0;
  int _missions = 0;
  int _maps = 0;
  int _vehicle = 0;
  int _x2coins = 0;
  int _character = 0;
  int _props = 0;
  int _freemaps = 0;
  int _diamond1 = 0;
  int _diamond2 = 0;
  int _diamond3 = 0;
  int _discount2 = 0;
  int _freespin = 0;
};
