#pragma once
// The one catalogue of the game's stored keys: every key the game reads or writes,
// with its type, the value a reader gets when the key was never written, and the
// value written on the first run (if any). Code uses these names, never a literal:
// tools/check_stored_keys.py fails the test run on a store call whose key literal or
// type is missing here, and on a key declared here but not listed in kCatalogue.
//
// To add a key: declare it below in its owner's group, then list it in kCatalogue.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace stored_keys {

enum class KeyType { Int, Float, String };

/// A value as the catalogue gives it; the alternative matches the key's type.
using KeyValue = std::variant<std::int32_t, float, std::string_view>;

struct StoredKey {
  std::string_view name;
  KeyType type;
  KeyValue absent;                   ///< what a read gets when the key was never written
  std::optional<KeyValue> firstRun;  ///< written before any other use; none when empty
  std::string_view owner;            ///< the subsystem that owns the key's meaning

  /// A key reads as its name wherever the store wants one.
  constexpr operator std::string_view() const { return name; }
};

namespace detail {
constexpr StoredKey I(std::string_view n, std::int32_t absent, std::optional<std::int32_t> first,
                      std::string_view owner) {
  return {n, KeyType::Int, absent, first ? std::optional<KeyValue>(*first) : std::nullopt, owner};
}
constexpr StoredKey F(std::string_view n, float absent, std::string_view owner) {
  return {n, KeyType::Float, absent, std::nullopt, owner};
}
constexpr StoredKey S(std::string_view n, std::optional<std::string_view> first, std::string_view owner) {
  return {n, KeyType::String, std::string_view(), first ? std::optional<KeyValue>(*first) : std::nullopt, owner};
}
inline constexpr std::optional<std::int32_t> none = std::nullopt;
}  // namespace detail

using detail::F;
using detail::I;
using detail::S;
using detail::none;

// --- Game state: first run, wallet, screen, languages ---------------------------------
inline constexpr StoredKey FIRSTTIME = I("FIRSTTIME", 0, 1, "state");  // the first-run defaults were written
inline constexpr StoredKey COIN = I("COIN", 0, none, "state");         // the wallet (home stores 500 first)
inline constexpr StoredKey scrensize = F("scrensize", 0, "state");     // width / height, rewritten every start
inline constexpr StoredKey LanguageSave = I("LanguageSave", 0, none, "state");  // "Localize" table index
// The phrase library's current language by English name ("English", "Arabic", …).
inline constexpr StoredKey PhraseLibraryCurrentLanguage = S("PhraseLibrary.CurrentLanguage", "English", "state");

// --- Settings (1 = on) -----------------------------------------------------------------
inline constexpr StoredKey Sound = I("Sound", 1, 1, "settings");
inline constexpr StoredKey CameraShake = I("CameraShake", 1, 1, "settings");
inline constexpr StoredKey CameraZoomOnImpact = I("CameraZoomOnImpact", 1, 1, "settings");
inline constexpr StoredKey CameraSlowMotion = I("CameraSlowMotion", 1, 1, "settings");
inline constexpr StoredKey CameraZoom = I("CameraZoom", 9, 9, "settings");  // camera distance step

// --- Written on the first run only -------------------------------------------------------
inline constexpr StoredKey isSlow = I("isSlow", 0, 1, "state");
inline constexpr StoredKey Music = I("Music", 0, 1, "state");
inline constexpr StoredKey SlowMotionCheck = I("SlowMotionCheck", 0, 1, "state");
inline constexpr StoredKey BlackLisPVP = I("BlackLisPVP", 0, 0, "state");

// --- Progress counters, read once per start ------------------------------------------------
inline constexpr StoredKey FreeAdsNumber = I("FreeAdsNumber", 10, none, "state");
inline constexpr StoredKey Customcumber = I("Customcumber", 0, none, "state");
inline constexpr StoredKey JoyStick = I("JoyStick", 0, none, "state");
inline constexpr StoredKey TimeFlyingNumber = F("TimeFlyingNumber", 4.0f, "state");
inline constexpr StoredKey VaneBamboo = I("VaneBamboo", 0, none, "state");
inline constexpr StoredKey MagnetOwn = I("MagnetOwn", 0, none, "state");
inline constexpr StoredKey CheckForAds = I("CheckForAds", 0, none, "state");
inline constexpr StoredKey IntAds = I("IntAds", 0, none, "state");
inline constexpr StoredKey PlayTimes = I("PlayTimes", 0, none, "state");
inline constexpr StoredKey PlayTimesPVP = I("PlayTimesPVP", 0, none, "state");
inline constexpr StoredKey Mis = I("Mis", 0, none, "state");
inline constexpr StoredKey Mapsown = I("Mapsown", 0, none, "state");
inline constexpr StoredKey Vehicleown = I("Vehicleown", 0, none, "state");
inline constexpr StoredKey x2Coin = I("x2Coin", 0, none, "state");
inline constexpr StoredKey CharacterOwn = I("CharacterOwn", 0, none, "state");
inline constexpr StoredKey PropsOwn = I("PropsOwn", 0, none, "state");
inline constexpr StoredKey FreeMapsOwn = I("FreeMapsOwn", 0, none, "state");
inline constexpr StoredKey Diamond1 = I("Diamond1", 0, none, "state");
inline constexpr StoredKey Diamond2 = I("Diamond2", 0, none, "state");
inline constexpr StoredKey Diamond3 = I("Diamond3", 0, none, "state");
inline constexpr StoredKey Discount2 = I("Discount2", 0, none, "state");
inline constexpr StoredKey FreeSpin = I("FreeSpin", 0, none, "state");

// --- Ragdoll play ------------------------------------------------------------------------------
inline constexpr StoredKey AirTime = F("AirTime", 0, "play");  // lifetime totals
inline constexpr StoredKey BoneBreaking = F("BoneBreaking", 0, "play");
inline constexpr StoredKey FlipTime = F("FlipTime", 0, "play");
inline constexpr StoredKey VehicleBreaking = F("VehicleBreaking", 0, "play");
inline constexpr StoredKey isVehicleNo = I("isVehicleNo", 0, none, "play");  // the chosen vehicle, 0 to 10
inline constexpr StoredKey isBuyVanForever = I("isBuyVanForever", 0, 0, "play");
inline constexpr StoredKey GetCharacterNumber = I("GetCharacterNumber", 0, 0, "play");  // 0 to 17
inline constexpr StoredKey cameraTarget = I("cameraTarget", 0, none, "play");  // ragdoll the slow-motion zoom follows
inline constexpr StoredKey iteamname = S("iteamname", std::nullopt, "play");   // this level's item
inline constexpr StoredKey isItem = I("isItem", 0, none, "play");  // item picked up this round, 1 to 6
inline constexpr StoredKey GetPropsNumber = I("GetPropsNumber", 0, none, "play");

// --- Screens and scene flow ------------------------------------------------------------------
inline constexpr StoredKey _fistho = I("_fistho", 0, 1, "screens");  // home's own first-run marker
inline constexpr StoredKey isUnlockEditor = I("isUnlockEditor", 0, 1, "screens");  // rewritten every home start
inline constexpr StoredKey numOpen = I("numOpen", 0, none, "screens");  // picks left in the bonus pick game
inline constexpr StoredKey isGetRedeem = S("isGetRedeem", std::nullopt, "screens");
inline constexpr StoredKey GetShapeDeco = I("GetShapeDeco", 0, none, "screens");  // decoration choices
inline constexpr StoredKey GetBGColor = I("GetBGColor", 0, none, "screens");
inline constexpr StoredKey GetPlatformColor = I("GetPlatformColor", 0, none, "screens");
inline constexpr StoredKey MusicStyle = I("MusicStyle", 0, none, "screens");  // 0 to 2
inline constexpr StoredKey ColorR = I("ColorR", 0, 0, "screens");  // the theme colour's bytes
inline constexpr StoredKey ColorG = I("ColorG", 0, 128, "screens");
inline constexpr StoredKey ColorB = I("ColorB", 0, 255, "screens");

// --- Ads and platform services --------------------------------------------------------------
inline constexpr StoredKey x2CoinS = F("x2CoinS", 0, "services");  // double-coin rewards so far
inline constexpr StoredKey QazBestScoreInGame = F("QazBestScoreInGame", 0, "services");

// --- Progression and rewards --------------------------------------------------------------------
inline constexpr StoredKey LevelVane = I("LevelVane", 0, 0, "progression");  // vane upgrade 0 to 4
inline constexpr StoredKey isTutVaneDone = I("isTutVaneDone", 0, 0, "progression");
inline constexpr StoredKey isTutMagnetDone = I("isTutMagnetDone", 0, 0, "progression");
inline constexpr StoredKey _date = I("_date", 0, none, "progression");  // network date of the last daily claim
inline constexpr StoredKey _timer = S("_timer", std::nullopt, "progression");  // "Standby" or a time
inline constexpr StoredKey MisteryBox = I("MisteryBox", 0, none, "progression");
inline constexpr StoredKey TimedRewardsTime = S("TimedRewardsTime", std::nullopt, "progression");

// --- Level editor ---------------------------------------------------------------------------------
inline constexpr StoredKey DeleteConfirmation = I("DeleteConfirmation", 0, none, "editor");

// --- Online duel ------------------------------------------------------------------------------------
inline constexpr StoredKey PlayerName = S("PlayerName", std::nullopt, "duel");
inline constexpr StoredKey totalscorePVP = I("totalscorePVP", 0, none, "duel");
inline constexpr StoredKey damagescorePVP = I("damagescorePVP", 0, none, "duel");
inline constexpr StoredKey airscorePVP = I("airscorePVP", 0, none, "duel");
inline constexpr StoredKey flipscorePVP = I("flipscorePVP", 0, none, "duel");
inline constexpr StoredKey bonebreakingscorePVP = I("bonebreakingscorePVP", 0, none, "duel");
inline constexpr StoredKey statwInL = S("statwInL", std::nullopt, "duel");
inline constexpr StoredKey winnerPVP = S("winnerPVP", std::nullopt, "duel");  // "null" while open
inline constexpr StoredKey CurrntPVP = I("CurrntPVP", 0, none, "duel");
inline constexpr StoredKey GetMapsNumber = I("GetMapsNumber", 0, none, "duel");

/// Every key above, for first-run checks and dumps.
inline constexpr std::array kCatalogue = {
    FIRSTTIME, COIN, scrensize, LanguageSave, PhraseLibraryCurrentLanguage,
    Sound, CameraShake, CameraZoomOnImpact, CameraSlowMotion, CameraZoom,
    isSlow, Music, SlowMotionCheck, BlackLisPVP,
    FreeAdsNumber, Customcumber, JoyStick, TimeFlyingNumber, VaneBamboo, MagnetOwn, CheckForAds, IntAds,
    PlayTimes, PlayTimesPVP, Mis, Mapsown, Vehicleown, x2Coin, CharacterOwn, PropsOwn, FreeMapsOwn,
    Diamond1, Diamond2, Diamond3, Discount2, FreeSpin,
    AirTime, BoneBreaking, FlipTime, VehicleBreaking, isVehicleNo, isBuyVanForever, GetCharacterNumber,
    cameraTarget, iteamname, isItem, GetPropsNumber,
    _fistho, isUnlockEditor, numOpen, isGetRedeem, GetShapeDeco, GetBGColor, GetPlatformColor, MusicStyle,
    ColorR, ColorG, ColorB,
    x2CoinS, QazBestScoreInGame,
    LevelVane, isTutVaneDone, isTutMagnetDone, _date, _timer, MisteryBox, TimedRewardsTime,
    DeleteConfirmation,
    PlayerName, totalscorePVP, damagescorePVP, airscorePVP, flipscorePVP, bonebreakingscorePVP, statwInL,
    winnerPVP, CurrntPVP, GetMapsNumber,
};

/// The catalogue entry of `name`, or null for a name it lacks (composed keys included).
constexpr const StoredKey* Find(std::string_view name) {
  for (const StoredKey& k : kCatalogue)
    if (k.name == name) return &k;
  return nullptr;
}

// --- Composed keys (all ints but "Achi", a float) -----------------------------------------------
/// A map's best score: "3BESTSCORE" for map 3.
inline std::string BestScoreKey(int map) { return std::to_string(map) + "BESTSCORE"; }
inline constexpr std::string_view kBestScoreSuffix = "BESTSCORE";
/// A shop item (map, vehicle, prop, character) is bought: its stem + "unlocked".
inline std::string UnlockedKey(std::string_view stem) { return std::string(stem) + "unlocked"; }
/// An achievement's reward is claimed (float 1): "Achi" + its index.
inline std::string AchiKey(int index) { return "Achi" + std::to_string(index); }

}  // namespace stored_keys
