// The desktop stand-ins of the platform services: local leaderboards, the
// share folder, the stored tracking choice, the store links, cropping.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/dev_log.h"
#include "engine/platform/local_game_services.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/store_page.h"
#include "engine/platform/tracking_consent.h"
#include "engine/storage/atomic_file.h"
#include "storage_temp_folder.h"

namespace {

using eng::storage_test::TempFolder;

TEST(LocalGameServices, ReportsNeedASignInAndKeepTheBestPerBoardInItsOwnFile) {
  TempFolder dir;
  eng::DevLog log;
  {
    eng::LocalGameServices gs(dir / "boards", log);
    gs.ReportScore("coins", 5);
    // A report made before sign-in is dropped, not queued: the 5 is missing from the two reports
    // counted later.
    EXPECT_TRUE(gs.reports().empty());
    gs.Initialize();
    EXPECT_FALSE(gs.IsInitialized());
    // Initialize only starts the sign-in; it takes a Poll to complete it.
    gs.Poll(0);
    ASSERT_TRUE(gs.IsInitialized());
    gs.ReportScore("coins", 50);
    gs.ReportScore("coins", 20);
    // A board's name becomes its file name, so this one would land beside the boards folder
    // instead of in it. It and the empty name are refused, each with a log line, and neither is
    // added to reports().
    gs.ReportScore("../escape", 1);
    gs.ReportScore("", 1);
    EXPECT_EQ(gs.reports().size(), 2u);
  }
  // A second instance has only the files to go by, so these values prove what was saved. It reads
  // them without signing in: best stays at 50 although the later 20 is the latest.
  eng::LocalGameServices again(dir / "boards", log);
  auto board = again.BoardOf("coins");
  EXPECT_EQ(board.best, 50);
  EXPECT_EQ(board.latest, 20);
  EXPECT_EQ(board.reports, 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "boards/coins.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "escape.json"));
  EXPECT_EQ(log.Count("refused leaderboard name"), 2);
}

TEST(LocalGameServices, AHandEditedBoardOfTheWrongTypesIsLoggedAndKeepsWhatReads) {
  TempFolder dir;
  eng::DevLog log;
  std::filesystem::create_directories(dir / "boards");
  // Each field is read on its own. The text and 1e20, which is beyond a 64-bit integer (about
  // 9.2e18), both fall back to 0 with a log line, while the valid 3 is kept.
  ASSERT_TRUE(eng::WriteFileAtomically(dir / "boards/coins.json",
                                       R"({"best": "lots", "latest": 1e20, "reports": 3})", nullptr));
  // This is valid JSON but an array, so there are no fields to read and the board counts as empty.
  ASSERT_TRUE(eng::WriteFileAtomically(dir / "boards/flips.json", "[1, 2]", nullptr));
  eng::LocalGameServices gs(dir / "boards", log);
  auto coins = gs.BoardOf("coins");
  EXPECT_EQ(coins.best, 0);
  EXPECT_EQ(coins.latest, 0);
  EXPECT_EQ(coins.reports, 3);
  EXPECT_EQ(log.Count("\"best\" is \"lots\", not a whole number"), 1);
  EXPECT_EQ(log.Count("\"latest\" is"), 1);
  EXPECT_EQ(gs.BoardOf("flips").reports, 0);
  EXPECT_EQ(log.Count("is not a JSON object"), 1);
}

TEST(LocalGameServices, TheRuntimeRaisesItsEventOnceFromPoll) {
  eng::DevLog log;
  eng::LocalGameServices gs("", log);
  int raised = 0;
  gs.runtimeInitialized.SubscribeForWholeRun([&] { ++raised; });
  gs.InitializeRuntime();
  // Two requests before the first Poll still lead to one event, and the second Poll must not raise
  // it again.
  gs.InitializeRuntime();
  EXPECT_EQ(raised, 0);
  gs.Poll(0);
  gs.Poll(1);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(gs.IsRuntimeInitialized());
}

TEST(FolderShareSheet, WritesThePictureAndTheTextAndNeverReplacesAnEarlierShare) {
  TempFolder dir;
  eng::DevLog log;
  eng::FolderShareSheet sheet(dir / "shares", log);
  eng::ShareRequest req;
  req.image = eng::Image(4, 3);
  req.fileName = "screenshot.png";
  req.subject = "";
  req.text = "hello | world";
  req.link = "https://example.org/x";
  ASSERT_TRUE(sheet.Share(req));
  // The same request again gets the next number in front of its name, "2-" after "1-", so both
  // shares stay on disk. The text file takes the picture's name with the ending .txt.
  ASSERT_TRUE(sheet.Share(req));
  ASSERT_EQ(sheet.written().size(), 2u);
  EXPECT_EQ(sheet.written()[0].imagePath, dir / "shares/1-screenshot.png");
  EXPECT_EQ(sheet.written()[1].textPath, dir / "shares/2-screenshot.txt");
  eng::Image back;
  ASSERT_TRUE(eng::ReadPng(sheet.written()[0].imagePath, &back, nullptr));
  EXPECT_EQ(back.width, 4);
  // An empty subject still gets its line, so the layout of the text file stays the same.
  EXPECT_EQ(*eng::ReadWholeFile(sheet.written()[0].textPath),
            "subject: \ntext: hello | world\nlink: https://example.org/x\n");

  // A file name that leads out of the share folder is refused, and so is any share when the sheet
  // has no folder.
  req.fileName = "../../evil.png";
  EXPECT_FALSE(sheet.Share(req));
  eng::FolderShareSheet nowhere("", log);
  EXPECT_FALSE(nowhere.Share(eng::ShareRequest{eng::Image(1, 1)}));
}

TEST(StoredTrackingConsent, TheFirstAnswerIsDeniedAndIsKeptForTheNextRun) {
  TempFolder dir;
  eng::TrackingStatus answer = eng::TrackingStatus::NotDetermined;
  {
    eng::StoredTrackingConsent consent(dir / "tracking-consent");
    EXPECT_EQ(consent.status(), eng::TrackingStatus::NotDetermined);
    consent.RequestAuthorization([&](eng::TrackingStatus s) { answer = s; });
    // The answer arrives inside the call, with no Poll in between.
    EXPECT_EQ(answer, eng::TrackingStatus::Denied);
  }
  ASSERT_TRUE(eng::WriteFileAtomically(dir / "tracking-consent", "authorized\n", nullptr));  // the player changed it
  eng::StoredTrackingConsent later(dir / "tracking-consent");
  // A stored answer takes the place of the first-run denial, and the line break at the end of the
  // file does not spoil it.
  later.RequestAuthorization([&](eng::TrackingStatus s) { answer = s; });
  EXPECT_EQ(answer, eng::TrackingStatus::Authorized);
}

TEST(LoggedStorePage, OnlyWebLinksAreAcceptedAndNoneIsRun) {
  eng::DevLog log;
  eng::LoggedStorePage store(log);
  // In turn: empty, wrong scheme, no host, a space, wrong scheme, shell characters and a trailing
  // line break. None of them may reach openedUrls().
  for (const char* bad : {"", "file:///etc/passwd", "https://", "https://x.org/a b", "javascript:alert(1)",
                          "https://x.org/;rm -rf ~", "https://x.org/\n"})
    store.OpenUrl(bad);
  store.OpenUrl("https://play.example.org/app?id=1");
  EXPECT_EQ(store.openedUrls(), (std::vector<std::string>{"https://play.example.org/app?id=1"}));
  store.RequestReview();
  EXPECT_EQ(store.reviewRequests(), 1);
}

TEST(CropImage, ClampsToThePicture) {
  eng::Image image(10, 8);
  image.Set(9, 7, {1, 2, 3, 4});
  // The rectangle is given by two corners, the second one exclusive. Clamped to 10 x 8 it runs
  // from (6, 5) to (10, 8), which is 4 x 3, and the marked pixel (9, 7) moves to (9 - 6, 7 - 5) =
  // (3, 2).
  eng::Image part = eng::CropImage(image, {{6, 5}, {14, 20}});
  EXPECT_EQ(part.width, 4);
  EXPECT_EQ(part.height, 3);
  EXPECT_EQ(part.At(3, 2), (eng::Rgba8{1, 2, 3, 4}));
  // A rectangle wholly outside the picture gives an empty image.
  EXPECT_EQ(eng::CropImage(image, {{-5, -5}, {-1, -1}}).width, 0);
}

}  // namespace
