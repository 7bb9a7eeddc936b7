#pragma once
// The names of the game's stored keys, one place for each literal so a reader and
// a writer can never drift apart. Grouped by the part of the game that owns them.
#include <string_view>

namespace stored_keys {

// --- Game state: first run, screen, languages ---------------------------------
inline constexpr std::string_view FIRSTTIME = "FIRSTTIME";  // I: the first-run defaults were written
inline constexpr std::string_view scrensize = "scrensize";  // F: screen width / height, two decimals
inline constexpr std::string_view LanguageSave = "LanguageSave";  // I: "Localize" table language index
// S: the phrase library's current language by English name ("English", "Arabic", …).
inline constexpr std::string_view PhraseLibraryCurrentLanguage = "PhraseLibrary.CurrentLanguage";

// --- Settings (I, 1 = on) ------------------------------------------------------
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view CameraShake = "CameraShake";
inline constexpr std::string_view CameraZoomOnImpact = "CameraZoomOnImpact";
inline constexpr std::string_view CameraSlowMotion = "CameraSlowMotion";
inline constexpr std::string_view CameraZoom = "CameraZoom";  // I: camera distance step

// --- First-run only (written once, read elsewhere or nowhere) ------------------
inline constexpr std::string_view isBuyVanForever = "isBuyVanForever";
inline constexpr std::string_view LevelVane = "LevelVane";
inline constexpr std::string_view isTutVaneDone = "isTutVaneDone";
inline constexpr std::string_view isTutMagnetDone = "isTutMagnetDone";
inline constexpr std::string_view isSlow = "isSlow";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view SlowMotionCheck = "SlowMotionCheck";
inline constexpr std::string_view ColorR = "ColorR";
inline constexpr std::string_view ColorG = "ColorG";
inline constexpr std::string_view ColorB = "ColorB";
inline constexpr std::string_view GetCharacterNumber = "GetCharacterNumber";
inline constexpr std::string_view BlackLisPVP = "BlackLisPVP";

// --- Progress counters (I unless noted) ------------------------------------------
inline constexpr std::string_view FreeAdsNumber = "FreeAdsNumber";
inline constexpr std::string_view Customcumber = "Customcumber";
inline constexpr std::string_view JoyStick = "JoyStick";
inline constexpr std::string_view TimeFlyingNumber = "TimeFlyingNumber";  // F
inline constexpr std::string_view VaneBamboo = "VaneBamboo";
inline constexpr std::string_view MagnetOwn = "MagnetOwn";
inline constexpr std::string_view CheckForAds = "CheckForAds";
inline constexpr std::string_view IntAds = "IntAds";
inline constexpr std::string_view PlayTimes = "PlayTimes";
inline constexpr std::string_view PlayTimesPVP = "PlayTimesPVP";
inline constexpr std::string_view Mis = "Mis";
inline constexpr std::string_view Mapsown = "Mapsown";
inline constexpr std::string_view Vehicleown = "Vehicleown";
inline constexpr std::string_view x2Coin = "x2Coin";
inline constexpr std::string_view CharacterOwn = "CharacterOwn";
inline constexpr std::string_view PropsOwn = "PropsOwn";
inline constexpr std::string_view FreeMapsOwn = "FreeMapsOwn";
inline constexpr std::string_view Diamond1 = "Diamond1";
inline constexpr std::string_view Diamond2 = "Diamond2";
inline constexpr std::string_view Diamond3 = "Diamond3";
inline constexpr std::string_view Discount2 = "Discount2";
inline constexpr std::string_view FreeSpin = "FreeSpin";

}  // namespace stored_keys
