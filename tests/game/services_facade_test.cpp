// The services facade: the leaderboard report order and the sign-in path,
// the platform screens drawn over the game, the score share's text and files, the tracking request, the store links,
// and the start-up of the measurement SDKs.
#include <filesystem>

#include "engine/core/component.h"
#include "engine/platform/local_game_services.h"
#include "engine/storage/atomic_file.h"
#include "game/services/analytics_initialize.h"
#include "game/services/app_events_initialize.h"
#include "game/content/services_settings.h"
#include "game/content/ui_kit.h"
#include "services_fixture.h"

namespace {

using Facade = ServicesWorld;

// The pointer is dereferenced unchecked, so this works only on a platform that has local game
// services. It returns a reference, so each call reads the live counters and reports rather than a
// snapshot.
eng::LocalGameServices& Boards(eng::PlatformServices& p) { return *p.localGameServices(); }

// The eight expected values all differ, so two boards that swapped their sources would show up.
// Two best scores are stored, 12345 and 700, and the first board has to get 12345.
TEST_F(Facade, TheBoardButtonFirstOnlySignsInThenReportsTheEightBoardsInOrderAndOpensThem) {
  store().SetInt("FIRSTTIME", 1);
  for (auto [key, value] : {std::pair{"Mapsown", 2}, {"Mis", 5}, {"CharacterOwn", 3}, {"Vehicleown", 1},
                            {"PropsOwn", 4}, {"PlayTimes", 9}, {"COIN", 987}, {"3BESTSCORE", 12345},
                            {"0BESTSCORE", 700}})
    store().SetInt(key, value);
  // The store is filled first, so whatever reads it from here on already finds the values.
  CreateSingletons();
  AllServicesControls::ShowLeaderboardUI();  // before game services are ready
  EXPECT_EQ(Boards(*platform).signInRequests(), 1);
  EXPECT_EQ(Boards(*platform).leaderboardScreens(), 0);
  EXPECT_TRUE(Boards(*platform).reports().empty()) << "nothing is reported before the sign-in";
  Frames(3);  // signed in; then the runtime's start reports the boards once
  ASSERT_TRUE(platform->gameServices().IsInitialized());
  EXPECT_EQ(Boards(*platform).reports().size(), 8u);

  AllServicesControls::ShowLeaderboardUI();
  const auto& boards = services_settings::kLeaderboards;
  std::vector<std::pair<std::string, int>> expected = {
      {std::string(boards[0]), 12345}, {std::string(boards[1]), 2}, {std::string(boards[2]), 987},
      {std::string(boards[3]), 5},     {std::string(boards[4]), 3}, {std::string(boards[5]), 1},
      {std::string(boards[6]), 4},     {std::string(boards[7]), 9}};
  // A copy of the full history since the start: eight reports from the runtime's start plus eight
  // from the second press make 16.
  auto reports = Boards(*platform).reports();
  ASSERT_EQ(reports.size(), 16u);
  // Skips the first eight entries, so the order is checked for the reports of the button press
  // alone; the start's own are only counted.
  EXPECT_EQ(decltype(reports)(reports.begin() + 8, reports.end()), expected);
  EXPECT_EQ(Boards(*platform).leaderboardScreens(), 1);
  // Each report also leaves a file named after the board's id; board 2 carries the wallet, 987.
  EXPECT_TRUE(std::filesystem::exists(dir / ("leaderboards/" + std::string(boards[2]) + ".json")));
  EXPECT_EQ(Boards(*platform).BoardOf(std::string(boards[2])).best, 987);
}

TEST_F(Facade, TheRuntimeStartReportsOnceSignedInAndAchievementsWaitForTheSignIn) {
  CreateSingletons();
  // Both calls come before any frame has run, so the sign-in cannot have finished yet.
  AllServicesControls::ShowAchievementUI();
  AllServicesControls::UnlockNewbie();
  EXPECT_EQ(Boards(*platform).achievementScreens(), 0);
  EXPECT_TRUE(Boards(*platform).unlocked().empty());
  Frames(2);
  EXPECT_EQ(Boards(*platform).reports().size(), 8u) << "the runtime's start reported once signed in";
  AllServicesControls::InitLeaderBoard();
  // An explicit call reports the whole set again, even though no value has changed: 8 + 8 = 16.
  EXPECT_EQ(Boards(*platform).reports().size(), 16u);
  AllServicesControls::ShowAchievementUI();
  AllServicesControls::UnlockAchievement_GoldRickMedal();
  EXPECT_EQ(Boards(*platform).achievementScreens(), 1);
  // The set holds the medal alone, so the newbie unlock asked for before the sign-in was dropped,
  // not queued and delivered later. The single achievement screen shows the same for the early
  // request to open it.
  EXPECT_EQ(Boards(*platform).unlocked(), (std::set<std::string>{"gold_rick_medal"}));
}

// Sees the back key as a game component would, after the platform had its turn.
struct BackKeyWatcher : eng::Component {
  int seen = 0;
  // Adds one for each frame in which the key goes down, so a press that the platform consumed
  // leaves the count as it was.
  void OnUpdate() override { seen += world().input.GetKeyDown(eng::Key::Back); }
};

TEST_F(Facade, ThePlatformScreensCoverTheGameShowTheirDataAndTheBackKeyClosesThemWithoutReachingTheGame) {
  store().SetInt("COIN", 4321);
  CreateSingletons();
  auto* watcher = world->CreateObject("Watcher")->AddComponent<BackKeyWatcher>();
  // A button in the middle of the screen serves as the probe: a hit test at its centre finds the
  // platform's panel while a screen is open and the button itself once it is closed.
  auto* under = content::MakeButton(*world, content::MakeCanvas(*world, "Under", 10), "btnUnder",
                                    content::Anchor::At(0.5f, 0.5f), {0, 0}, {300, 120}, "Under", content::palette::kBlue);
  Frames(3);
  ASSERT_TRUE(platform->gameServices().IsInitialized());
  // Press and release go in together before a single frame, so the key is up again afterwards and
  // the next call counts as a new press.
  auto back = [&] {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::KeyDown;
    e.key = eng::Key::Back;
    world->input.Push(e);
    e.kind = eng::InputEvent::Kind::KeyUp;
    world->input.Push(e);
    Frames(1);
  };
  // A missing element reads as "(hidden)", so one comparison covers both presence and wording. An
  // element that is found must carry a UIText, since the component is not checked.
  auto text = [&](const std::string& name) {
    eng::GameObject* o = eng::FindUIElement(*world, name);
    return o ? o->GetComponent<eng::UIText>()->text : std::string("(hidden)");
  };

  AllServicesControls::ShowLeaderboardUI();
  Frames(1);
  EXPECT_EQ(text("GameServicesTitle"), "Leaderboards");
  // The rows read the boards' titles, not the ids the services know them by.
  const std::vector<std::string> titles = {"Best score",          "Longest distance",  "Total coins",
                                           "Best stage",          "Characters unlocked", "Vehicles unlocked",
                                           "Props unlocked",      "Rounds played"};
  // Stops here if a board is added without a title in this list, before the rows are compared.
  ASSERT_EQ(titles.size(), services_settings::kLeaderboards.size());
  for (size_t i = 0; i < titles.size(); ++i)
    EXPECT_EQ(text("LeaderboardName" + std::to_string(i)), titles[i]) << "row " << i;
  EXPECT_EQ(text("LeaderboardBest2"), "4321");
  EXPECT_EQ(text("LeaderboardLatest2"), "4321");
  EXPECT_TRUE(Within(HitAtCentreOf("btnUnder"), eng::FindUIElement(*world, "GameServicesPanel")))
      << "nothing under the screen can be pressed";
  back();
  EXPECT_EQ(Boards(*platform).openScreen(), eng::LocalGameServices::Screen::None);
  EXPECT_EQ(watcher->seen, 0) << "the back key that closed the screen reached the game";
  EXPECT_EQ(text("GameServicesTitle"), "(hidden)");
  EXPECT_EQ(HitAtCentreOf("btnUnder"), &under->gameObject());
  // The count going from 0 to 1 also proves that the watcher does hear the key, which gives the
  // zero above its meaning.
  back();
  EXPECT_EQ(watcher->seen, 1) << "with no screen open the back key is the game's";

  AllServicesControls::ShowAchievementUI();
  Frames(1);
  EXPECT_EQ(text("GameServicesTitle"), "Achievements");
  EXPECT_EQ(text("AchievementsEmpty"), "No achievements unlocked yet");
  // Unlocked while the screen is open: one frame later the rows have replaced the empty line,
  // without reopening it.
  AllServicesControls::UnlockAchievement_GoldRickMedal();
  AllServicesControls::UnlockNewbie();
  Frames(1);
  EXPECT_EQ(text("AchievementsEmpty"), "(hidden)");
  EXPECT_EQ(text("AchievementName0"), "Rich \u2013 Gold");
  EXPECT_EQ(text("AchievementName1"), "Newbie");
  Tap("btnCloseGameServices");
  Frames(1);
  EXPECT_EQ(text("GameServicesTitle"), "(hidden)");
}

TEST_F(Facade, TheShareTextCarriesTheMapsBestScoreTheWalletAndTheLink) {
  // The spacing is part of the check: no blank stands between the score and the bar after it,
  // while the wallet has one on both sides.
  EXPECT_EQ(AllServicesControls::ShareText(12345, 987, "L"),
            "HAHAAAAAA This game has an extremely fun PvP multiplayer mode. Come join me | My Best Score:12345| My "
            "TotalCoins: 987 | Link Download: L");
}

TEST_F(Facade, AScreenshotShareWritesThePictureAndTheTextIntoTheSharesFolder) {
  store().SetInt("FIRSTTIME", 1);
  store().SetInt("COIN", 987);
  BadLogic::nameMap = 3;  // no best score stored for it: the text carries 0
  Boot();
  AllServicesControls::ShareScreenshot();
  // The picture is taken and shared over the following frames, not inside the call.
  Frames(3);
  auto* sheet = static_cast<eng::FolderShareSheet*>(&platform->shareSheet());
  ASSERT_EQ(sheet->written().size(), 1u);
  AllServicesControls& facade = *AllServicesControls::Instance.Get();
  EXPECT_EQ(facade.TwoStepScreenshotPath, dir / "screenshot.png");
  eng::Image picture;
  ASSERT_TRUE(eng::ReadPng(sheet->written()[0].imagePath, &picture, nullptr));
  EXPECT_EQ(picture.width, world->screenWidth());
  EXPECT_EQ(picture.height, world->screenHeight());
  // The store link travels inside the text, so the subject and link lines of the file stay empty.
  EXPECT_EQ(*eng::ReadWholeFile(sheet->written()[0].textPath),
            "subject: \ntext: " + AllServicesControls::ShareText(0, 987, AllServicesControls::UrlStore) + "\nlink: \n");
  // The map number is static and outlives this test's world, so it is put back for the tests that
  // follow.
  BadLogic::nameMap = 0;
}

TEST_F(Facade, WithoutADataFolderTheScreenshotFailsAndNothingIsShared) {
  // A platform without a folder, as for an in-memory saved game.
  world.reset();
  world = std::make_unique<eng::World>();
  world->SetStore(eng::KeyValueStore::OpenInMemory().store);
  game::InstallGame(*world);
  // The earlier pointer belonged to the world just destroyed, so it has to be fetched again.
  platform = &eng::PlatformServices::Of(*world);
  ASSERT_TRUE(platform->dataFolder().empty());
  Boot();
  AllServicesControls::ShareScreenshot();
  Frames(3);
  EXPECT_TRUE(AllServicesControls::Instance->TwoStepScreenshotPath.empty());
  // The sheet counts no request at all, so the share ends before it rather than being refused by
  // it.
  EXPECT_EQ(static_cast<eng::FolderShareSheet*>(&platform->shareSheet())->requests(), 0);
}

TEST_F(Facade, TrackingIsAskedOncePerHomeStartAndLinksAreOnlyLogged) {
  Boot();
  AllServicesControls::InitAllService();
  AllServicesControls::InitAllService();
  auto* consent = static_cast<eng::StoredTrackingConsent*>(&platform->tracking());
  // Two calls make two requests, so the boot itself asks for nothing.
  EXPECT_EQ(consent->requests(), 2);
  EXPECT_EQ(consent->status(), eng::TrackingStatus::Denied);
  EXPECT_TRUE(std::filesystem::exists(dir / "tracking-consent"));
  AllServicesControls::RateClicked();
  AllServicesControls::RequestRating();
  auto* storePage = static_cast<eng::LoggedStorePage*>(&platform->store());
  // Between them the two calls open the store link once and ask for one review.
  EXPECT_EQ(storePage->openedUrls(), (std::vector<std::string>{AllServicesControls::UrlStore}));
  EXPECT_EQ(storePage->reviewRequests(), 1);
}

TEST_F(Facade, AppEventsActivateOnceAndTheirScreensFreezeTheGameUntilShownAgain) {
  Boot();
  auto* events = static_cast<eng::LocalAppEvents*>(&platform->appEvents());
  Frames(2);
  EXPECT_EQ(events->initCalls(), 1);
  EXPECT_EQ(events->activations(), 1);
  EXPECT_EQ(platform->log().Count(std::string("event ") + eng::kActivatedAppEvent), 1);
  world->time.timeScale = 0.3f;
  events->RaiseHideGame(false);
  EXPECT_EQ(world->time.timeScale, 0);
  events->RaiseHideGame(true);
  // The clock comes back at 1, not at the 0.3 it had before: the earlier scale is not remembered.
  EXPECT_EQ(world->time.timeScale, 1);

  // A later start finds the SDK initialised and only activates.
  world->CreateObject("Again")->AddComponent<AppEventsInitialize>();
  Frames(1);
  EXPECT_EQ(events->initCalls(), 1);
  EXPECT_EQ(events->activations(), 2);
}

TEST_F(Facade, AnSdkThatFailsToStartIsLoggedAndIgnored) {
  auto* events = static_cast<eng::LocalAppEvents*>(&platform->appEvents());
  auto* analytics = static_cast<eng::LocalAnalytics*>(&platform->analytics());
  // Both failures are set before the boot, because the SDKs start during it and the frames after
  // it.
  events->failInit = true;
  analytics->dependencyStatus = 2;
  Boot();
  Frames(2);
  EXPECT_EQ(events->activations(), 0);
  EXPECT_EQ(platform->log().Count("app events: failed to initialise"), 1);
  EXPECT_EQ(platform->log().Count("(status 2)"), 1);
  EXPECT_EQ(analytics->defaultAppCalls(), 0);

  // A fresh set-up without the failures is the counter-check: the same boot now reaches the
  // default app once. The analytics service is fetched anew, as the pointers above belong to the
  // previous set-up.
  SetUp();
  Boot();
  Frames(2);
  EXPECT_EQ(static_cast<eng::LocalAnalytics*>(&platform->analytics())->defaultAppCalls(), 1);
}

}  // namespace
