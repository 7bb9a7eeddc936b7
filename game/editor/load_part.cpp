/*
 * Fills one row of the saved-levels menu from a file record and runs its play, edit and delete
 * actions. OnEnable must have fetched the translated words before SetInfo copies them into the
 * row's texts. SetInfo also keeps the record, and later clicks act on that copy: playing and
 * editing hand its name to CustomizeManager and load the "MainCustom" scene, while deleting
 * removes the file and has the menu rebuild its pages.
 */
#include "game/editor/load_part.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/png_bytes.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_picture.h"
#include "game/editor/custom_level_menu.h"
#include "game/editor/customize_manager.h"
#include "game/play/fx.h"
#include "game/screens/screen_sounds.h"
#include "game/screens/start_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/translate_phrase.h"

namespace {
void Set(const eng::Ref<eng::UIText>& t, const std::string& text) {
  if (auto* p = t.Get()) p->text = text;
}
}  // namespace

void LoadPart::OnEnable() {
  gameObject().localScale = {0.49f, 0.49f};
  lastplay = TranslatePhrase("LastPlay");
  created = TranslatePhrase("Create");
  totaltime = TranslatePhrase("TotalTime");
  secds = TranslatePhrase("secondLoad");
  mins = TranslatePhrase("MINS");
  hours = TranslatePhrase("Hours");
  _days = TranslatePhrase("DAYS");
}

std::string LoadPart::FormatDate(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return std::to_string(tm.tm_mday) + "/" + std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_year + 1900);
}

// Integer division picks the unit and drops the remainder: 7300 seconds is 0 days, then 7300 /
// 3600 = 2, so the result is 2 with the hours word. Under a minute, zero included, the seconds
// word is used.
std::string LoadPart::FormatTotal(double seconds) const {
  const long long s = (long long)std::floor(seconds);
  if (s / 86400 != 0) return std::to_string(s / 86400) + " " + _days;
  if (s / 3600 != 0) return std::to_string(s / 3600) + " " + hours;
  if (s / 60 != 0) return std::to_string(s / 60) + " " + mins;
  return std::to_string(s) + " " + secds;
}

void LoadPart::ResetTexts() {
  for (auto* t : {&Title, &Line1, &Line1_1, &Line3, &Line3_1, &Line4, &Line4_1}) Set(*t, "");
}

void LoadPart::SetInfo(const SceneFileRecord& file) {
  sceneFile = file;
  // Texts are cleared first because a record without stats fills only the title and first line;
  // otherwise a reused row would keep another level's creation date and total time.
  ResetTexts();
  Set(Title, file.name);
  Set(Line1, lastplay);
  Set(Line1_1, FormatDate(file.modified));
  if (file.hasStats) {
    Set(Line3, created);
    Set(Line3_1, FormatDate(file.created));
    Set(Line4, totaltime);
    Set(Line4_1, FormatTotal(file.totalSeconds));
  }
  if (auto* pic = Screenshot.Get()) {
    eng::Image image;
    const bool ok = !file.screenshotPng.empty() && eng::DecodePng(file.screenshotPng, LevelFiles::kMaxScreenshotSide, image);
    // An absent or undecodable screenshot clears the old picture and hides its object, so the row
    // never shows another level's image.
    pic->image = ok ? std::move(image) : eng::Image();
    pic->gameObject().SetActive(ok);
  }
}

eng::Sequence LoadPart::Open(bool edit) {
  if (auto* start = StartManager::Instance.Get()) start->MainCustomPlay();
  co_await eng::WaitRealSeconds(0.3f);
  CustomizeManager::SceneFile = sceneFile.name;
  world().LoadScene("MainCustom");
  if (edit) {
    CustomizeManager::CurrentSceneFile = sceneFile;
    BadLogic::isPlayCustomize = false;
    BadLogic::isEditCustom = true;
  } else {
    BadLogic::isPlayCustomize = true;
  }
}

void LoadPart::OnClick() { StartSequence(Open(false)); }
void LoadPart::OnClickEdit() { StartSequence(Open(true)); }

void LoadPart::DeleteFileScene() {
  StopFxMainClip();
  PlayBankClip(&SoundBankClips::DeleteLv);
  LevelFiles::Delete(sceneFile.name);
  // The list is read again: every other level stays reachable.
  if (auto* m = menu.Get()) m->ResetPages();
}
