// Achievements: the list's order and the badge, a claim that pays once and
// survives an interruption, and the row text with its colour markup.
#include <unistd.h>

#include <filesystem>

#include "engine/text/rich_text.h"
#include "engine/ui/ui_text.h"
#include "game/content/achievements/achievements_list.h"
#include "game/content/ui_kit.h"
#include "game/progression/achiement_item.h"
#include "game/progression/achievemen_manager.h"
#include "game/progression/achievements.h"
#include "screens_fixture.h"

namespace {

// A panel of its own with a small table: entry i reads the stored float "P<i>".
struct AchievementsPanel : ScreensWorld {
  // Both pointers stay null until Build has run, so each test calls it before using the helpers
  // below.
  Achievements* list = nullptr;
  AchievemenManager* manager = nullptr;

  void Build(const std::vector<float>& progress, const std::vector<int>& claimed) {
    // Progress and claims are stored before any object is created, so the list and manager find
    // them from the start. A claim is the float 1 under "Achi" plus the entry's index.
    for (size_t i = 0; i < progress.size(); ++i) store().SetFloat("P" + std::to_string(i), progress[i]);
    for (int i : claimed) store().SetFloat("Achi" + std::to_string(i), 1);
    auto* canvas = content::MakeCanvas(*world, "Canvas", 0);
    manager = world->CreateObject("Manager")->AddComponent<AchievemenManager>();
    auto* open = content::MakeButton(*world, canvas, "btnAchievements", content::Anchor::At(0.5f, 0.5f), {0, 0},
                                     {200, 100}, "", content::palette::kBlue);
    auto* holder = content::MakeRect(*world, canvas, "Panel", content::Anchor::Stretch(), {0, 0}, {0, 0});
    auto* box = content::MakeRect(*world, holder, "Box", content::Anchor::At(0.5f, 0.5f), {0, 0},
                                  content::kAchievementsPanelSize);
    content::BuildAchievementsList(*world, *holder, *box, *manager, *open);
    list = holder->GetComponent<Achievements>();
    // The small table goes in before the first frame, so the rows come from it. In each entry the
    // fourth value is the coins paid and the last is the progress needed.
    list->achi = {{"FLYER", "seconds in the air", "P0", 200, 20},
                  {"PILOT", "seconds in the air", "P1", 1000, 20},
                  {"CRACKER", "bones broken", "P2", 5000, 20},
                  {"ACROBAT", "flips", "P3", 300, 20}};
    Frames(1);
  }
  // Returns ids in child order, which is the order on screen, passing over inactive rows and
  // children that are not rows.
  std::vector<int> Listed() {
    std::vector<int> ids;
    for (auto& child : list->panel_AchiScroll->children())
      if (child->activeSelf())
        if (auto* row = child->GetComponent<AchiementItem>()) ids.push_back(int(row->Id));
    return ids;
  }
  // Also finds inactive rows, unlike Listed. Returns null when no row has the id.
  AchiementItem* Row(int id) {
    for (auto& child : list->panel_AchiScroll->children())
      if (auto* row = child->GetComponent<AchiementItem>(); row && int(row->Id) == id) return row;
    return nullptr;
  }
  // An empty string stands for a hidden badge.
  std::string Badge() { return manager->RedCircle->activeSelf() ? manager->Text_Achi->text : ""; }
};

TEST_F(AchievementsPanel, ClaimableRowsComeFirstThenInProgressThenClaimedAndTheBadgeCountsTheClaimable) {
  // 3 reaches its target exactly, 1 passes it, 0 falls short, 2 is claimed.
  Build({12.5f, 25, 40, 20}, {2});
  EXPECT_TRUE(Achievements::isLoadDone);
  // Within a group the table order holds: 1 and 3 are claimable, 0 is in progress, and 2 comes
  // last because it is claimed, although its 40 is past the target of 20.
  EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_TRUE(Row(3)->btn_Money->gameObject().activeSelf());
  EXPECT_FALSE(Row(0)->btn_Money->gameObject().activeSelf());
  EXPECT_FALSE(Row(0)->DoneAchi->activeSelf());
  EXPECT_FALSE(Row(2)->btn_Money->gameObject().activeSelf());
  EXPECT_TRUE(Row(2)->DoneAchi->activeSelf());
  // The start's recount comes a second of real time later, whatever the time scale.
  world->time.timeScale = 0.05f;
  EXPECT_EQ(Badge(), "");
  // At a time scale of 0.05 this wait is only about 0.05 s of game time, so a recount on scaled
  // time would not have happened yet.
  RealSeconds(1.05);
  EXPECT_EQ(Badge(), "2");
}

TEST_F(AchievementsPanel, AClaimPaysOnceAndTheBadgeDropsAtOnceOnClose) {
  Build({0, 25, 0, 20}, {});
  RealSeconds(1.05);
  ASSERT_EQ(Badge(), "2");
  CoinManager::coin = 100;
  AchiementItem* row = Row(1);
  row->OnClickMoney();
  // Stored and paid at the tap, before the row's clip.
  EXPECT_EQ(store().GetFloat("Achi1"), 1);
  // The 100 coins held plus the 1000 that entry 1 pays.
  EXPECT_EQ(store().GetInt("COIN"), 1100);
  EXPECT_FALSE(row->btn_Money->gameObject().activeSelf());
  EXPECT_TRUE(row->DoneAchi->activeSelf());
  row->OnClickMoney();  // a second tap pays nothing
  EXPECT_EQ(CoinManager::coin, 1100);
  RealSeconds(1.5);  // the wait, the clip and its ADoneNow
  // The end of the clip hides the row but must not pay a second time.
  EXPECT_EQ(CoinManager::coin, 1100);
  EXPECT_FALSE(row->gameObject().activeSelf());
  EXPECT_EQ(list->TextCoin->text, "1,100");
  manager->HideAchievement();
  // Hiding the panel recounts at once, with no wait: entry 3 is the only one left to claim.
  EXPECT_EQ(Badge(), "1");
  list->OnClickBack();
  RealSeconds(1.05);
  // Waiting past the delayed recount shows that it gives the same number and does not bring the
  // old one back.
  EXPECT_EQ(Badge(), "1");
}

TEST_F(AchievementsPanel, AGameKilledRightAfterAClaimKeepsItClaimedAndPaid) {
  // The process id keeps test processes running side by side out of each other's directory;
  // leftovers under the same name are removed first.
  const std::string dir = testing::TempDir() + "achievements_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/save.db";
  // The file-backed store has to be in place before Build, which writes the progress through it.
  world->SetStore(eng::KeyValueStore::Open(path).store);
  Build({0, 25, 0, 0}, {});
  // The coin total is static and may carry over from another test, so it is reset to make the
  // expected 1000 exact.
  CoinManager::coin = 0;
  Row(1)->OnClickMoney();
  world.reset();  // no further frame: the row's clip never ends
  auto reopened = eng::KeyValueStore::Open(path).store;
  EXPECT_EQ(reopened->GetFloat("Achi1"), 1);
  EXPECT_EQ(reopened->GetInt("COIN"), 1000);
  // The store is closed before its files are deleted.
  reopened.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(AchievementsPanel, TheRowTextCarriesTheProgressInBlackMarkupThatTheLabelRenders) {
  EXPECT_EQ(AchiementItem::InfoText("Flyer", 12.5f, 20, "seconds in the air"),
            "Flyer <color=black>12.5/20</color> seconds in the air");
  Build({12.5f, 0, 0, 0}, {});
  const std::string text = Row(0)->text_infor->text;
  EXPECT_EQ(text, "Flyer <color=black>12.5/20</color> seconds in the air");
  eng::RichText rich = eng::ParseRichText(text);
  EXPECT_EQ(rich.text, U"Flyer 12.5/20 seconds in the air");
  // Colours are indexed by character of the plain text, with the tags already removed, so the
  // position is looked up there and not in the marked-up string.
  const size_t at = rich.text.find(U"12.5/20");
  ASSERT_TRUE(rich.color[at].has_value());
  EXPECT_EQ(*rich.color[at], eng::Color(0, 0, 0, 1));
  // Characters outside the tag carry no colour of their own.
  EXPECT_FALSE(rich.color[0].has_value());
  // The name label keeps the table's capitals, while the info text shows the same name as "Flyer".
  EXPECT_EQ(Row(0)->text_Name->text, "FLYER");
}

}  // namespace
