/*
 * Collects the live game state into one JSON object, reading the values in memory and not the
 * stored keys, except for the phrase language, which PhraseLibrary looks up in the store.
 */
#include "game/state/state_dump.h"

#include "game/state/data_manager.h"
#include "game/state/localization_system.h"
#include "game/state/phrase_library.h"
#include "game/state/settings_prefs.h"

nlohmann::json GameStateDump() {
  nlohmann::json out;
  // With no DataManager the whole "DataManager" entry is left out, so readers must allow for its
  // absence.
  if (const DataManager* d = DataManager::Instance) {
    out["DataManager"] = {
        {"FreeAdNumber", d->FreeAdNumber()}, {"CountCustom", d->CountCustom()}, {"JoyStick", d->JoyStick()},
        {"TimeFlying", d->TimeFlying()},     {"VaneBamboo", d->VaneBamboo()},   {"Magnet", d->Magnet()},
        {"intCheckForAds", d->intCheckForAds()}, {"IntAds", d->IntAds()},      {"PlayTimes", d->PlayTimes()},
        {"PlayTimesPVP", d->PlayTimesPVP()}, {"Missions", d->Missions()},       {"Maps", d->Maps()},
        {"Vehicle", d->Vehicle()},           {"X2Coins", d->X2Coins()},         {"Character", d->Character()},
        {"Props", d->Props()},               {"FreeMaps", d->FreeMaps()},       {"Diamond1", d->Diamond1()},
        {"Diamond2", d->Diamond2()},         {"Diamond3", d->Diamond3()},       {"Discount2", d->Discount2()},
        {"FreeSpin", d->FreeSpin()},
    };
  }
  // These are static values, so they can be read even when no SettingsPrefs object exists; they
  // then show the defaults or the last values set.
  out["SettingsPrefs"] = {{"_sound", SettingsPrefs::_sound},
                          {"_shake", SettingsPrefs::_shake},
                          {"_zoom", SettingsPrefs::_zoom},
                          {"_slow", SettingsPrefs::_slow},
                          {"_zoomCamera", SettingsPrefs::_zoomCamera}};
  out["tableLanguage"] = std::string(LanguageName(LocalizationSystem::LanguageDefault));
  try {
    // May load the phrase resource as a side effect, which is where the exception can come from.
    out["phraseLanguage"] = PhraseLibrary::Language();
  } catch (const std::exception& e) {  // a dump must not fail on a missing phrase file
    out["phraseLanguage"] = std::string("unavailable: ") + e.what();
  }
  return out;
}
