// The decoration panel: its pickers, what closing it does, and the choices
// applied in the home screen and the level.
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "game/content/decoration/decoration_lists.h"
#include "game/screens/deco_colors.h"
#include "game/screens/decorate_manager.h"
#include "game/screens/decorate_option.h"
#include "game/screens/home_scripts.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "screens_fixture.h"

namespace {

// Drives the decoration panel with button taps and direct calls, then checks the stored choices,
// the labels, the colours drawn and the music played. The store is the state shared by everything
// here: picks write an index under a key, and the panel, the home screen and the level read it
// back. SetUp starts from the Boot scene and waits until the start button exists, and Open has to
// run before a picker is tapped. The last test needs no scene and builds its own small world.
struct Decoration : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    world->LoadSceneNow("Boot");
    ASSERT_TRUE(Until([this] { return eng::FindUIElement(*world, "btnStartPlay") != nullptr; }, 5));
    RealSeconds(1.2);  // past the home music's start
  }
  // Searches the world at each call, so a call after a scene load does not reuse an object found
  // before it.
  DecorateManager& manager() { return *world->FindObjectOfType<DecorateManager>(true); }
  DecorateOption& panel() { return *world->FindObjectOfType<DecorateOption>(true); }
  void Open() {
    Tap("btnDecorate");
    RealSeconds(0.3);
  }
  eng::AudioSource& musicSource() { return *Music::instance->musicAudioSource.Get(); }
};

TEST_F(Decoration, ClosingReloadsHomeOnlyForAShapeAColourOrALanguageChange) {
  struct Case {
    const char* what;
    std::vector<const char*> presses;
    bool reloads;
  };
  // The rows separate a net change from a press. Background +2 -1 ends at 1 instead of 0 and
  // reloads, while shape +1 -1 is back at 0 and does not. A language button reloads even when its
  // language is already the current one.
  const Case cases[] = {
      {"background +2 -1", {"btnNextBG", "btnNextBG", "btnPrevBG"}, true},
      {"shape +1 -1", {"btnNextShape", "btnPrevShape"}, false},
      {"platform +1", {"btnNextPlatform"}, true},
      {"music only", {"btnNextMusic"}, false},
      {"the current language again", {"btnLangEnglish"}, true},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // gtest has already run SetUp before the body, so the first row sets up twice. Without this
    // call a row would start from the indices the row before it stored.
    SetUp();  // a fresh store and home for each row
    Open();
    EXPECT_TRUE(HomeScripts::isClickBackKey);
    for (const char* b : c.presses) Tap(b);
    // Counted after the picks and before the close, so only a load caused by closing makes the
    // count grow.
    const long loads = world->sceneLoadCount();
    Tap("btnCloseDeco");
    Frames(2);
    EXPECT_FALSE(HomeScripts::isClickBackKey);
    EXPECT_EQ(world->sceneLoadCount() > loads, c.reloads);
    EXPECT_TRUE(InScene("Home"));
  }
}

TEST_F(Decoration, EveryPickIsStoredAtOnceAndTheLabelsCountFromOne) {
  Open();
  Tap("btnNextBG");
  Tap("btnNextBG");
  Tap("btnNextShape");
  Tap("btnNextMusic");
  Tap("btnNextMusic");
  // Read while the panel is still open, so closing it cannot be what stores the picks. Two taps
  // from 0 store 2, and the label shows 3.
  EXPECT_EQ(store().GetInt("GetBGColor"), 2);
  EXPECT_EQ(store().GetInt("GetShapeDeco"), 1);
  EXPECT_EQ(store().GetInt("MusicStyle"), 2);
  EXPECT_EQ(panel().BGInfo->text, "3");
  EXPECT_EQ(panel().MusicText->text, "3");
  Frames(1);
  EXPECT_FALSE(panel().NextMusicBtn->interactable);  // style 2 is the last
  // Two background, one shape and two music taps make five clicks; the tap that opened the panel
  // is not among them.
  EXPECT_EQ(OneShots(std::string(FXSound::instance->Click[3]->name())), 5);
}

TEST_F(Decoration, AtTheLastBackgroundNextIsOffAndADirectStepChangesNothing) {
  Open();
  const int last = int(decoration::kBackgrounds.size()) - 1;
  // Written straight to the store, past the pickers. The panel has one frame to take it up before
  // its buttons are checked.
  store().SetInt("GetBGColor", last);
  Frames(1);
  EXPECT_FALSE(panel().NextBGBtn->interactable);
  EXPECT_TRUE(panel().PrevBGBtn->interactable);
  const size_t clicks = recorder->EventsOf(eng::AudioEventKind::PlayOneShot).size();
  // Called directly because the button is off: the method has to keep the upper bound by itself,
  // without a click sound. PrevBGColor is held to the same rule at 0.
  panel().NextBGColor();
  EXPECT_EQ(store().GetInt("GetBGColor"), last);
  EXPECT_EQ(recorder->EventsOf(eng::AudioEventKind::PlayOneShot).size(), clicks);
  store().SetInt("GetBGColor", 0);
  panel().PrevBGColor();
  EXPECT_EQ(store().GetInt("GetBGColor"), 0);
}

TEST_F(Decoration, AMusicChangeAlonePlaysTheNewStyleWhichTheNextHomeStartPlaysToo) {
  Open();
  Tap("btnNextMusic");
  Tap("btnCloseDeco");
  RealSeconds(0.3);  // the closing clip calls the music check
  // A style is not a clip index: kMusicOfStyle turns style 1 into the position in the music array.
  const eng::AudioClipPtr style1 = Music::instance->music[decoration::kMusicOfStyle[1]];
  EXPECT_EQ(musicSource().clip, style1);
  EXPECT_TRUE(musicSource().isPlaying());
  world->LoadScene("Home");
  RealSeconds(1.2);
  EXPECT_EQ(musicSource().clip, style1);
  EXPECT_TRUE(musicSource().loop);
}

TEST_F(Decoration, TheChoicesShowInTheHomeScreenAndInEveryPlatformOfTheLevel) {
  store().SetInt("GetBGColor", 3);
  store().SetInt("GetPlatformColor", 2);
  world->LoadScene("Home");
  Frames(2);
  EXPECT_EQ(world->mainCamera()->backgroundColor, decoration::ToColor(decoration::kBackgrounds[3]));

  StartLevel();
  // The same stored index 3 picks from a different list here than in the home screen.
  EXPECT_EQ(world->mainCamera()->backgroundColor, decoration::ToColor(decoration::kLevelBackgrounds[3]));
  // Counts the renderers checked, so that a level without platforms fails instead of passing with
  // empty loops.
  int platforms = 0;
  for (DecoPlatformColor* deco : world->FindObjectsOfType<DecoPlatformColor>()) {
    for (auto* r : deco->gameObject().GetComponentsInChildren<eng::ShapeRenderer>(true)) {
      EXPECT_EQ(r->color, decoration::ToColor(decoration::kPlatforms[2])) << deco->gameObject().name;
      ++platforms;
    }
  }
  EXPECT_GT(platforms, 0);
  // A child switched off is tinted as well.
  DecoPlatformColor* deco = world->FindObjectsOfType<DecoPlatformColor>().front();
  eng::GameObject* child = deco->gameObject().children().front();
  child->SetActive(false);
  store().SetInt("GetPlatformColor", 4);
  deco->ChangePlatformColor();
  EXPECT_EQ(child->GetComponent<eng::ShapeRenderer>()->color, decoration::ToColor(decoration::kPlatforms[4]));
}

TEST_F(Decoration, AStoredIndexBeyondTheListsGivesTheFirstEntry) {
  // 99 has to stay beyond the end of every list. The result is entry 0, not the nearest valid
  // entry.
  for (const char* key : {"GetShapeDeco", "GetBGColor", "GetPlatformColor", "MusicStyle"}) store().SetInt(key, 99);
  world->LoadScene("Home");
  RealSeconds(1.2);
  EXPECT_EQ(world->mainCamera()->backgroundColor, decoration::ToColor(decoration::kBackgrounds[0]));
  StartLevel();
  EXPECT_EQ(world->mainCamera()->backgroundColor, decoration::ToColor(decoration::kLevelBackgrounds[0]));
}

// A stored index out of range shows entry 0 in the preview: its label says
// 1, as for entry 0, and the pickers step on from there.
TEST_F(Decoration, AnIndexOutOfRangeIsLabelledAndSteppedAsTheEntryThePreviewShows) {
  // One value below the range and one above it. A step from either must store 1, not -1 or
  // 1000002.
  for (int stored : {-2, 1000001}) {
    SCOPED_TRACE(stored);
    for (const char* key : {"GetShapeDeco", "GetBGColor", "GetPlatformColor", "MusicStyle"}) store().SetInt(key, stored);
    world->LoadScene("Home");
    RealSeconds(1.2);
    Open();
    Frames(1);
    // Taken after the home scene was loaded again, so it refers to this round's panel.
    DecorateOption& p = panel();
    for (eng::UIText* label : {p.ShapeInfo.Get(), p.BGInfo.Get(), p.PlatformInfo.Get(), p.MusicText.Get()})
      EXPECT_EQ(label->text, "1") << label->gameObject().name;
    EXPECT_EQ(p.BGColor->color, decoration::ToColor(decoration::kBackgrounds[0]));
    EXPECT_FALSE(p.PrevBGBtn->interactable);
    EXPECT_TRUE(p.NextBGBtn->interactable);
    EXPECT_FALSE(p.PrevMusicBtn->interactable);
    Tap("btnNextBG");
    Tap("btnNextMusic");
    EXPECT_EQ(store().GetInt("GetBGColor"), 1);
    EXPECT_EQ(store().GetInt("MusicStyle"), 1);
    EXPECT_EQ(p.BGInfo->text, "2");
    EXPECT_EQ(p.BGColor->color, decoration::ToColor(decoration::kBackgrounds[1]));
  }
}

// Each block shape draws in its own style, and the block tint follows the
// background choice while the platforms follow their own.
TEST(DecorationLooks, EachBlockShapeHasItsStyleAndEachTintItsKey) {
  using decoration::BlockSprite;
  using Shape = eng::ShapeRenderer::Shape;
  struct Case {
    BlockSprite sprite;
    Shape shape;
    std::size_t points;  // corner points of a polygon
    float outlineWidth;
  };
  const Case cases[] = {{BlockSprite::Plain, Shape::Box, 0, 0.05f},
                        {BlockSprite::Rounded, Shape::Polygon, 24, 0.05f},
                        {BlockSprite::Brick, Shape::Box, 0, 0.16f},
                        {BlockSprite::Stone, Shape::Polygon, 8, 0.1f}};
  eng::World world;
  world.SetStore(eng::KeyValueStore::OpenInMemory().store);
  for (const Case& c : cases) {
    auto* r = world.CreateObject("Block")->AddComponent<eng::ShapeRenderer>();
    r->size = {2, 1};
    DecoShapeManager::ApplySprite(*r, c.sprite);
    EXPECT_EQ(r->shape, c.shape) << int(c.sprite);
    // Corner points count only for a polygon; for a box the comparison uses 0, whatever its list
    // holds.
    EXPECT_EQ(r->shape == Shape::Polygon ? r->points.size() : 0, c.points) << int(c.sprite);
    EXPECT_FLOAT_EQ(r->outlineWidth, c.outlineWidth) << int(c.sprite);
  }

  // Two different indices, so a tint that read the other's key would get another entry: the blocks
  // must show entry 2 and the platform entry 5.
  world.store().SetInt("GetBGColor", 2);
  world.store().SetInt("GetPlatformColor", 5);
  eng::GameObject* blocks = world.CreateObject("Blocks");
  blocks->AddComponent<eng::ShapeRenderer>();
  auto* blockTint = blocks->AddComponent<DecoShapeColor>();
  // These objects come from no scene, so the colour list is filled by hand, and before the tint
  // call that picks from it.
  blockTint->CorlorShape.assign(decoration::kBlockTint.begin(), decoration::kBlockTint.end());
  blockTint->ChangeShapeColor();
  EXPECT_EQ(blocks->GetComponent<eng::ShapeRenderer>()->color, decoration::ToColor(decoration::kBlockTint[2]));
  eng::GameObject* platform = world.CreateObject("Platform");
  platform->AddComponent<eng::ShapeRenderer>();
  auto* platformTint = platform->AddComponent<DecoPlatformColor>();
  platformTint->CorlorShape.assign(decoration::kPlatforms.begin(), decoration::kPlatforms.end());
  platformTint->ChangePlatformColor();
  EXPECT_EQ(platform->GetComponent<eng::ShapeRenderer>()->color, decoration::ToColor(decoration::kPlatforms[5]));
}

}  // namespace
