#include "game/editor/customize_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/png_bytes.h"
#include "engine/platform/screen_capture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "game/editor/custom_items.h"
#include "game/editor/custom_level_extent.h"
#include "game/editor/customize_gui.h"
#include "game/editor/launch_spots.h"
#include "game/editor/level_files.h"
#include "game/play/decor/decorative_effects.h"
#include "game/play/player_control_manager.h"
#include "game/progression/mission_control.h"
#include "game/screens/gui_manager.h"
#include "game/state/bad_logic.h"

namespace {

constexpr int kShotWidth = 96, kShotHeight = 54;

// Strips spaces and tabs at both ends only: "  my level " becomes "my level", and a name of blanks
// becomes empty.
std::string Trimmed(std::string s) {
  auto space = [](unsigned char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && space((unsigned char)s.back())) s.pop_back();
  size_t i = 0;
  while (i < s.size() && space((unsigned char)s[i])) ++i;
  return s.substr(i);
}

// Looks for a part of a name, not the whole: "Lev1" is found in "Lev12".
bool AnySaveContains(const std::vector<SceneFileRecord>& saves, const std::string& part) {
  return std::any_of(saves.begin(), saves.end(), [&](const SceneFileRecord& r) { return r.name.find(part) != std::string::npos; });
}

// The editor's marks on the items (handles, delete dots, the selection's
// outline) that a played level does not show; they come back on release.
class HiddenEditingMarks {
 public:
  explicit HiddenEditingMarks(eng::World& world) {
    for (auto& o : world.objects()) {
      if (!o->activeInHierarchy()) continue;
      const bool mark = o->tag == "ToolUI";
      for (auto& c : o->components()) {
        auto* r = dynamic_cast<eng::Renderer*>(c.get());
        if (!r || !r->enabled()) continue;
        const bool outline = dynamic_cast<eng::LineRenderer*>(r) && o->GetComponent<LevelItem>();
        if (mark || outline) {
          r->SetEnabled(false);
          hidden_.emplace_back(r);
        }
      }
    }
  }
  ~HiddenEditingMarks() {
    for (auto& r : hidden_)
      if (auto* p = r.Get()) p->SetEnabled(true);
  }

 private:
  std::vector<eng::Ref<eng::Renderer>> hidden_;
};

// A small picture of the level as it plays: without the editor's panels and marks.
std::string Screenshot(eng::World& world) {
  eng::Image full;
  {
    HiddenEditingMarks marks(world);
    eng::ScreenCapture(world).Capture(full, /*screenSpace=*/false);
  }
  if (full.width <= 0 || full.height <= 0) return {};
  eng::Image small(kShotWidth, kShotHeight);
  for (int y = 0; y < kShotHeight; ++y)
    for (int x = 0; x < kShotWidth; ++x) small.Set(x, y, full.At(x * full.width / kShotWidth, y * full.height / kShotHeight));
  return eng::EncodePng(small, nullptr);
}

}  // namespace

void CustomizeManager::OnStart() {
  sceneFileName = SceneFile;
  if (CurrentSceneFile)
    if (auto* field = CustomizeInputField.Get()) field->SetText(CurrentSceneFile->name);
  if (auto* gui = CustomizeGUI::Instance.Get()) gui->ConfigureSaveButtonMap(CurrentSceneFile.has_value());
  // A saved level opened to play has no mission: its banner shows dashes, as in test play.
  if (BadLogic::isPlayCustomize)
    if (auto* m = world().FindObjectOfType<MissionControl>()) m->PlayCustomize();
}

void CustomizeManager::OnUpdate() {
  // Unscaled time keeps the count right when the game's time scale is changed. Play time isn't
  // counted here.
  if (!BadLogic::isPlayCustomize) editorSeconds += world().time.unscaledDeltaTime;
}

void CustomizeManager::SetNameLv() {
  auto* field = CustomizeInputField.Get();
  if (field) field->characterLimit = 10;
  sceneFileName = field ? field->text() : std::string("DEMO");
  // Clearing the field leaves SceneFile on its last name.
  if (!sceneFileName.empty()) SceneFile = sceneFileName;
}

// Because AnySaveContains matches parts of names, numbers can be skipped: with only "Lev12" saved,
// "Lev" gives "Lev2", since "Lev1" is part of "Lev12". If 99,999 numbers are taken, the plain name
// comes back.
std::string CustomizeManager::GetNextAvailableFile(const std::string& name) {
  const auto saves = LevelFiles::ValidSaves();
  // Past 98 the numbers go on: a save as new never takes a used name.
  for (int i = 1; i < 100000; ++i) {
    std::string candidate = name + std::to_string(i);
    if (!AnySaveContains(saves, candidate) && !LevelFiles::Exists(candidate)) return candidate;
  }
  return name;
}

bool CustomizeManager::WriteLevel(const std::string& name, bool exclusive) {
  LevelData level;
  level.name = name;
  // An overwrite keeps the level's creation date and play time; a new
  // level (save as new included) starts its own.
  if (!exclusive)
    if (auto old = LevelFiles::Read(CurrentSceneFile ? CurrentSceneFile->name : name)) {
      level.created = old->created;
      level.totalPlaySeconds = old->totalPlaySeconds;
    }
  level.totalPlaySeconds += editorSeconds;
  level.objects = LevelFiles::Capture(world());
  level.screenshotPng = Screenshot(world());
  std::string error;
  if (!LevelFiles::Write(level, exclusive, &error)) return false;
  editorSeconds = 0;
  return true;
}

bool CustomizeManager::ConfigureNameLv(bool saveAsNew) {
  // An empty name saves as "DEMO"; a name is never a path.
  std::string name = Trimmed(sceneFileName);
  if (name.empty()) name = "DEMO";
  const auto saves = LevelFiles::ValidSaves();
  const std::string old = CurrentSceneFile ? CurrentSceneFile->name : std::string();
  if (saveAsNew || old.empty()) {
    // With "Lev1" saved, a new "Lev" also counts as taken and becomes "Lev2".
    if (AnySaveContains(saves, name) || LevelFiles::Exists(name)) name = GetNextAvailableFile(name);
    if (!WriteLevel(name, true)) return false;
  } else {
    // A new name that another level holds is numbered, never overwritten.
    if (name != old && LevelFiles::Exists(name)) name = GetNextAvailableFile(name);
    if (!WriteLevel(name, false)) return false;
    // A rename deletes the old file only once the new one is written, so a failed write leaves the
    // old level on disk.
    if (name != old) LevelFiles::Delete(old);
  }
  sceneFileName = name;
  SceneFile = name;
  // Reads the list again so that CurrentSceneFile holds the record as it now is on disk. From here
  // on, a plain save goes to this file.
  for (const auto& r : LevelFiles::ValidSaves())
    if (r.name == name) CurrentSceneFile = r;
  if (auto* field = CustomizeInputField.Get()) field->SetText(name);
  if (auto* gui = CustomizeGUI::Instance.Get()) gui->ConfigureSaveButtonMap(true);
  return true;
}

// A level without a file is saved as new; an opened one is written back to its own file, or
// renamed.
bool CustomizeManager::SaveGame() {
  // Save and quit names the level as the save buttons do.
  return ConfigureNameLv(!CurrentSceneFile.has_value());
}

void CustomizeManager::LoadGG() {
  if (testPlayObjects_) LevelFiles::Restore(world(), *testPlayObjects_);
  else if (auto level = LevelFiles::Read(SceneFile)) LevelFiles::Restore(world(), level->objects);
  if (BadLogic::isPlayCustomize) {
    CustomLevelExtent::Fit(world());
    LaunchSpots::Ensure(world());
  }
}

eng::Sequence CustomizeManager::LoadN() {
  co_await eng::WaitRealSeconds(0.1f);
  // The items that overlapped are gone by now: the level plays as it stands.
  testPlayObjects_ = LevelFiles::Capture(world());
  // Set before the load, so the restored items start in play mode.
  BadLogic::isPlayCustomize = true;
  LoadGG();
  if (auto* m = world().FindObjectOfType<MissionControl>()) m->PlayCustomize();
  if (auto* bg = Backgroundrand::Instance.Get()) bg->ShowBG();
  if (auto* items = CustomItems::Instance.Get()) items->ResetPlugin();
  if (auto* gui = GUIManager::Instance.Get()) gui->LoadGameShowMission();
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->LoadGameShowPanel();
}
