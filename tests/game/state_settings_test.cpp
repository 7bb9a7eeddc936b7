// The five settings, their store, and the two settings panels.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/content/audio/sound_bank_recipes.h"
#include "game/state/fx_sound.h"
#include "game/state/game_settings.h"
#include "game/state/game_settings_in_game.h"
#include "game/state/music.h"
#include "game/state/option_control.h"
#include "game/state/settings_panel_builder.h"
#include "game/state/settings_prefs.h"
#include "game/state/state_singletons.h"
#include "state_test_support.h"

namespace {

using state_test::FileStore;
using state_test::MakeWorld;
using state_test::MemoryStore;
using state_test::TempDir;

// Follows the settings from the defaults of a new store, through the static fields of
// SettingsPrefs and a panel's working copy, back to the store on saving. The static fields outlive
// a world, so a test either loads them by starting SettingsPrefs or sets them by hand before it
// relies on them. A panel needs the singletons and a canvas first, then a frame to take over the
// settings. Sound is heard at the click, but its field and stored value wait for the save like the
// rest. The last test looks at what the panels draw and how the home panel is laid out.
void StartSettingsPrefs(eng::World& world) {
  world.Build("SettingsPrefs", [](eng::GameObject& o) { o.AddComponent<SettingsPrefs>(); });
  world.Frame(1 / 64.f);
}

// The expected values below are given by position, so the field order is part of their meaning:
// {false, true, true, false, 6} is sound off, slow motion off and camera distance 6.
struct Values {
  bool sound, shake, zoom, slow;
  int zoomCamera;
  bool operator==(const Values&) const = default;
};

// Reads the static fields, not the store or a panel's working copy, so a change shows up here only
// once it has been loaded, saved or assigned.
Values Current() {
  return {SettingsPrefs::_sound, SettingsPrefs::_shake, SettingsPrefs::_zoom, SettingsPrefs::_slow,
          SettingsPrefs::_zoomCamera};
}

TEST(Settings, AFreshStoreGetsTheDefaultsAndAnythingButOneReadsOff) {
  auto world = MakeWorld(MemoryStore());
  StartSettingsPrefs(*world);
  EXPECT_EQ(Current(), (Values{true, true, true, true, 9}));
  // The fallback of -1 tells a key that was never written from one holding its default, which
  // proves that the first start stores the defaults.
  for (const char* key : {"Sound", "CameraShake", "CameraZoomOnImpact", "CameraSlowMotion"})
    EXPECT_EQ(world->store().GetInt(key, -1), 1) << key;
  EXPECT_EQ(world->store().GetInt("CameraZoom", -1), 9);

  // Only 1 means on, so 2 reads as off just as 0 does.
  world->store().SetInt("Sound", 2);
  world->store().SetInt("CameraShake", 0);
  // Writing to the store does not touch the fields; they change at the next load.
  SettingsPrefs::Load();
  EXPECT_FALSE(SettingsPrefs::_sound);
  EXPECT_FALSE(SettingsPrefs::_shake);
  EXPECT_TRUE(SettingsPrefs::_zoom);
}

// The camera distance is one of the slider's steps: a stored value outside
// them (0 leaves the level blank after the launch) reads as the nearest end.
TEST(Settings, AStoredCameraDistanceOutsideTheSlidersRangeReadsAsItsNearestEnd) {
  auto world = MakeWorld(MemoryStore());
  StartSettingsPrefs(*world);
  // The steps run from 5 to 10. The pairs sit on both sides of each end: 4 rises to 5 while 5
  // stays, and 10 stays while 11 drops to 10.
  const std::pair<int, int> cases[] = {{0, 5}, {-3, 5}, {4, 5}, {5, 5}, {7, 7}, {10, 10}, {11, 10}, {1000, 10}};
  for (auto [stored, read] : cases) {
    world->store().SetInt("CameraZoom", stored);
    SettingsPrefs::Load();
    EXPECT_EQ(SettingsPrefs::_zoomCamera, read) << "stored " << stored;
    EXPECT_EQ(world->store().GetInt("CameraZoom"), stored);  // reading changes nothing stored
  }
}

TEST(Settings, SaveRoundTripsThroughTheStoreAcrossARestart) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  {
    // The inner block closes the first world and its store before the same file is opened again,
    // as a restart would.
    auto world = MakeWorld(FileStore(path));
    StartSettingsPrefs(*world);
    SettingsPrefs::_sound = false;
    SettingsPrefs::_slow = false;
    SettingsPrefs::_zoomCamera = 6;
    SettingsPrefs::Save();
  }
  // The statics survive the world, so they are set to the opposite of what was saved; otherwise
  // the check below would pass without anything being loaded.
  SettingsPrefs::_sound = SettingsPrefs::_slow = true;
  SettingsPrefs::_zoomCamera = 9;
  auto world = MakeWorld(FileStore(path));
  StartSettingsPrefs(*world);  // existing keys are not reset to the defaults
  EXPECT_EQ(Current(), (Values{false, true, true, false, 6}));
  EXPECT_EQ(world->store().GetInt("Sound"), 0);
}

TEST(Settings, SavedSettingsSurviveAKilledProcess) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  // The child has its own copy of memory, so what it saves can reach the parent only through the
  // file. The parent opens no store before the fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto world = MakeWorld(FileStore(path));
    StartSettingsPrefs(*world);
    SettingsPrefs::_shake = false;
    SettingsPrefs::_zoomCamera = 7;
    SettingsPrefs::Save();
    // SIGKILL cannot be caught, so no destructor closes the store or removes the folder in the
    // child. What the parent finds must have been written by the time Save returned.
    raise(SIGKILL);
  }
  int status = 0;
  // Waiting first makes sure the child is gone before the parent opens the same file.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  auto world = MakeWorld(FileStore(path));
  StartSettingsPrefs(*world);
  EXPECT_FALSE(SettingsPrefs::_shake);
  EXPECT_EQ(SettingsPrefs::_zoomCamera, 7);
}

TEST(Settings, ASecondCopyDestroysItselfButStillLoads) {
  auto world = MakeWorld(MemoryStore());
  StartSettingsPrefs(*world);
  SettingsPrefs* first = SettingsPrefs::instance;
  // Changed between the two starts, so that the move from 9 to 5 shows the second copy loading
  // before it goes.
  world->store().SetInt("CameraZoom", 5);
  StartSettingsPrefs(*world);
  EXPECT_EQ(SettingsPrefs::instance, first);
  EXPECT_EQ(world->FindObjectsOfType<SettingsPrefs>(true).size(), 1u);
  EXPECT_EQ(SettingsPrefs::_zoomCamera, 5);
}

// A world with the state singletons and a canvas to place panels on.
struct PanelWorld {
  std::unique_ptr<eng::World> world = MakeWorld(MemoryStore());
  eng::GameObject* canvas = nullptr;

  // The store has to be filled before the singletons are made, since they take their settings from
  // it.
  explicit PanelWorld(bool soundOn = true) {
    world->store().SetInt("FIRSTTIME", 1);  // not a first run, which would turn sound on
    world->store().SetInt("Sound", soundOn ? 1 : 0);
    game::CreateStateSingletons(*world);
    canvas = world->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
  }
  void Frame() { world->Frame(1 / 64.f); }
  float MusicVolume() const { return Music::instance->musicAudioSource->volume; }
  float EffectsVolume() const { return FXSound::instance->fxSound->volume; }
};

// Finds the row by type, so the tests do not depend on the order of the rows; a type without a row
// gives null.
eng::UIToggle* ToggleOf(const SettingsPanel& panel, SettingsButtonType type) {
  for (const SettingsButton& b : panel.settingsButton)
    if (b.settingsButtonType == type) return b.checkButton.Get();
  return nullptr;
}

TEST(Settings, HomePanelSoundToggleMutesAtOnceAndClosingSaves) {
  PanelWorld w;
  GameSettings* panel = BuildGameSettingsPanel(*w.canvas);
  panel->GetPrefs();  // the home screen loads the working copy before the panel's first frame
  auto* options = w.world->CreateObject("Options")->AddComponent<OptionControl>();
  options->Settings = &panel->gameObject();
  bool backKeyTaken = false;
  // Takes the place of the home screen, which is told when the open panel claims the back key and
  // when it lets go.
  options->home.setBackKeyTaken = [&](bool taken) { backKeyTaken = taken; };
  w.Frame();
  ASSERT_TRUE(ToggleOf(*panel, SettingsButtonType::Sound)->isOn());
  EXPECT_EQ(w.MusicVolume(), 1.0f);

  options->OptionShow();
  EXPECT_TRUE(options->isClickOption);
  EXPECT_TRUE(backKeyTaken);
  ToggleOf(*panel, SettingsButtonType::Sound)->Click();
  // Slow motion has no effect that can be heard, so it shows that closing saves the whole working
  // copy and not just the sound.
  ToggleOf(*panel, SettingsButtonType::SlowMotion)->Click();
  EXPECT_FALSE(ToggleOf(*panel, SettingsButtonType::Sound)->isOn());
  EXPECT_EQ(w.MusicVolume(), 0.0f);
  EXPECT_EQ(w.EffectsVolume(), 0.0f);
  EXPECT_TRUE(SettingsPrefs::_sound);  // saved only when the panel closes
  EXPECT_EQ(w.world->store().GetInt("Sound"), 1);

  options->OptionShow();  // the second press closes
  EXPECT_FALSE(options->isClickOption);
  EXPECT_FALSE(backKeyTaken);
  EXPECT_EQ(Current(), (Values{false, true, true, false, 9}));
  EXPECT_EQ(w.world->store().GetInt("Sound"), 0);
  EXPECT_EQ(w.world->store().GetInt("CameraSlowMotion"), 0);
}

TEST(Settings, HomeSliderTruncatesTheStepAndScalesThePreview) {
  PanelWorld w;
  GameSettings* panel = BuildGameSettingsPanel(*w.canvas);
  panel->GetPrefs();
  w.Frame();
  EXPECT_FLOAT_EQ(panel->gameView->value(), 9);
  EXPECT_FLOAT_EQ(panel->gameArea->gameObject().localScale.x, 2.0f);  // the distance the panel opened with

  panel->gameView->SetValue(7.9f);
  EXPECT_EQ(panel->zoomCamera, 7);
  // The preview follows the slider's exact value while the setting keeps the whole step. With 9 as
  // the opening distance and 0.2 of scale per unit, 7.9 gives 2 + 1.1 * 0.2 = 2.22, where the
  // truncated 7 would give 2.4. At 5 it is 2 + 4 * 0.2 = 2.8.
  EXPECT_NEAR(panel->gameArea->gameObject().localScale.x, 2.22f, 1e-5f);
  EXPECT_NEAR(panel->gameArea->gameObject().localScale.y, 2.22f, 1e-5f);
  panel->gameView->SetValue(5);
  EXPECT_NEAR(panel->gameArea->gameObject().localScale.x, 2.8f, 1e-5f);
  panel->SavePrefs();
  EXPECT_EQ(w.world->store().GetInt("CameraZoom"), 5);
}

TEST(Settings, PausePanelChangesApplyOnlyWhenSavedButSoundIsHeardAtOnce) {
  PanelWorld w;
  // Set before the first frame, because that is when the panel copies the settings; a later change
  // would not reach the slider.
  SettingsPrefs::_zoomCamera = 8;
  GameSettingsInGame* panel = BuildGameSettingsInGamePanel(*w.canvas);
  // -1 is no slider step, so it still standing below proves that the camera callback was not
  // called before the save.
  int movedTo = -1;
  panel->changeCameraDistance = [&](int distance) { movedTo = distance; };
  w.Frame();
  EXPECT_FLOAT_EQ(panel->gameView->value(), 8);  // copied from the settings at its first frame

  ToggleOf(*panel, SettingsButtonType::ShakeCamera)->Click();
  ToggleOf(*panel, SettingsButtonType::Sound)->Click();
  panel->gameView->SetValue(6.5f);
  EXPECT_TRUE(SettingsPrefs::_shake);  // left without saving: old values stand
  EXPECT_EQ(SettingsPrefs::_zoomCamera, 8);
  EXPECT_EQ(w.MusicVolume(), 0.0f);    // while the new volume is already in effect
  EXPECT_EQ(movedTo, -1);

  panel->SavePrefs();
  // The callback gets the truncated step, 6 for a slider at 6.5, the same number that ends up in
  // the setting.
  EXPECT_EQ(movedTo, 6);
  EXPECT_EQ(Current(), (Values{false, false, true, true, 6}));
}

TEST(Settings, AToggleOfUnknownTypeStopsThePanelAtItsFirstFrame) {
  PanelWorld w;
  GameSettingsInGame* panel = BuildGameSettingsInGamePanel(*w.canvas);
  // Must be changed before the frame, since the type is looked up there; the exception then passes
  // out through Frame.
  panel->settingsButton[2].settingsButtonType = SettingsButtonType(7);
  EXPECT_THROW(w.Frame(), std::out_of_range);
}

TEST(Settings, WithSoundOffBothSourcesStartMuted) {
  PanelWorld w(/*soundOn=*/false);
  w.Frame();
  EXPECT_FALSE(SettingsPrefs::_sound);
  EXPECT_EQ(w.MusicVolume(), 0.0f);
  EXPECT_EQ(w.EffectsVolume(), 0.0f);
  // The assignment alone leaves both volumes as they are; the call after it carries the setting
  // over to the sources.
  SettingsPrefs::_sound = true;
  ApplySoundVolume();  // what the ads controller does after an ad
  EXPECT_EQ(w.MusicVolume(), 1.0f);
}

}  // namespace

namespace {

// An object counts as drawn if it has a graphic, the graphic is enabled, and the object and its
// parents are active. A missing object counts as not drawn, so an absent knob fails in the state
// that should show it.
bool Drawn(const eng::GameObject* o) {
  const auto* g = o ? o->GetComponent<eng::UIGraphic>() : nullptr;
  return g && g->enabled() && o->activeInHierarchy();
}

}  // namespace

// A switch shows a knob at its "on" end while on and at its "off" end while
// off, in both panels; the home panel's zoom preview says what it is and
// lies clear of the rows.
TEST(Settings, EverySwitchShowsItsKnobOnAndOffAndThePreviewHasACaption) {
  PanelWorld w;
  GameSettings* home = BuildGameSettingsPanel(*w.canvas);
  SettingsPanel* panels[] = {home, BuildGameSettingsInGamePanel(*w.canvas)};
  w.Frame();
  for (SettingsPanel* panel : panels) {
    for (const SettingsButton& b : panel->settingsButton) {
      eng::UIToggle* toggle = b.checkButton.Get();
      ASSERT_NE(toggle, nullptr);
      SCOPED_TRACE(toggle->gameObject().name);
      // Both knobs are found by name, the toggle's own plus "Check" or "Off", so renaming a toggle
      // means renaming these children too.
      const eng::GameObject* on = toggle->gameObject().FindChild(toggle->gameObject().name + "Check");
      const eng::GameObject* off = toggle->gameObject().FindChild(toggle->gameObject().name + "Off");
      // Three states cover the change in both directions, whichever way the switch starts.
      for (bool state : {true, false, true}) {
        // A click flips the switch, so it is sent only when the state differs from the wanted one.
        if (toggle->isOn() != state) toggle->Click();
        w.Frame();
        EXPECT_EQ(Drawn(on), state);
        EXPECT_EQ(Drawn(off), !state);
      }
    }
  }
  const eng::GameObject* caption = home->gameObject().FindChild("GameAreaLabel");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetComponent<eng::UIText>()->text, "Camera view");
  // At its largest the preview stays right of the toggles and below the caption.
  home->gameView->SetValue(5);
  const eng::UIRect* area = home->gameArea.Get();
  // Half the size as drawn: sizeDelta does not include the scale, which is what makes the preview
  // grow. The sums below treat anchoredPosition as the centre of a rectangle, with y pointing up.
  const eng::Vec2 half = eng::Vec2{area->sizeDelta.x, area->sizeDelta.y} * area->gameObject().localScale.x * 0.5f;
  const eng::Vec2 at = area->anchoredPosition;
  const eng::UIRect* label = caption->GetComponent<eng::UIRect>();
  EXPECT_LT(at.y + half.y, label->anchoredPosition.y - label->sizeDelta.y / 2);
  for (const SettingsButton& b : home->settingsButton) {
    const eng::UIRect* r = b.checkButton->gameObject().GetComponent<eng::UIRect>();
    // The preview's left edge against the toggle's right edge, for each row in turn.
    EXPECT_GT(at.x - half.x, r->anchoredPosition.x + r->sizeDelta.x / 2);
  }
  const eng::UIRect* slider = home->gameView->gameObject().GetComponent<eng::UIRect>();
  // Lying wholly above the slider or wholly to its right is enough to keep the two apart, so
  // either one passes.
  const bool besideSlider = at.y - half.y > slider->anchoredPosition.y + slider->sizeDelta.y / 2 ||
                            at.x - half.x > slider->anchoredPosition.x + slider->sizeDelta.x / 2;
  EXPECT_TRUE(besideSlider);
}
