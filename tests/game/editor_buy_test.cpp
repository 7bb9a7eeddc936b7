// The level editor sold on the map panel: its entry's open and locked looks,
// the buy panel, too few coins, and the purchase.
#include "engine/ui/ui_text.h"
#include "game/editor/custom_level_menu.h"
#include "game/editor/level_files.h"
#include "game/screens/select_map_manager.h"
#include "game/screens/start_manager.h"
#include "game/state/stored_keys.h"
#include "screens_fixture.h"

namespace {

// Each test starts on the open map panel of the Home scene. The state singletons are made before
// the scene loads, and the real second after clickPlay gives the panel time to come in.
struct EditorPurchase : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    game::CreateStateSingletons(*world);
    Frames(1);
    world->LoadSceneNow("Home");
    Frames(1);
    StartManager::Instance->clickPlay();
    RealSeconds(1);
  }
  CustomLevelMenu& menu() { return *StartManager::Instance->_saveMenu.Get(); }
  eng::GameObject& entry() { return *menu().EditorObj.Get(); }
  // Child 0 is the open look, 1 the lock and 2 the price.
  bool Shows(int child) { return entry().GetChild(child)->activeSelf(); }
  // Changes only the stored flag and the wallet. The entry keeps its old look until the menu's
  // OnStart reads the flag again. It has to come after SetUp, because loading Home sets the flag
  // to 1.
  void Locked(int coins) {
    store().SetInt(stored_keys::isUnlockEditor, 0);
    CoinManager::coin = coins;
    CoinManager::UpCoin();
  }
  std::string Banner() { return Object("txtNotification")->GetComponent<eng::UIText>()->text; }
};

TEST_F(EditorPurchase, EveryHomeStartOpensTheEditorAndTheEntryShowsItOpen) {
  EXPECT_EQ(store().GetInt(stored_keys::isUnlockEditor), 1);
  EXPECT_TRUE(Shows(0));
  EXPECT_FALSE(Shows(1));
  EXPECT_FALSE(Shows(2));
  // A locked store at the menu's start shows the lock and the price.
  store().SetInt(stored_keys::isUnlockEditor, 0);
  // Called by hand to make the menu read the changed flag.
  menu().OnStart();
  EXPECT_FALSE(Shows(0));
  EXPECT_TRUE(Shows(1));
  EXPECT_TRUE(Shows(2));
  EXPECT_EQ(Object("EditorPrice")->GetComponent<eng::UIText>()->text, "10,000");
}

TEST_F(EditorPurchase, TooFewCoinsGiveTheNoticeAndNoPanel) {
  // One coin below the price of 10,000.
  Locked(9999);
  menu().CreateNewLevel(true);
  RealSeconds(0.5);
  EXPECT_EQ(Banner(), "::::: Not enough coins :::::");
  // The banner alone would not prove it: the panel's "On" trigger must not have fired either.
  EXPECT_EQ(TriggerCount(*menu().PanelBuy.Get(), "On"), 0);
  // The buy itself checks again.
  menu().BuyEditor();
  EXPECT_EQ(store().GetInt(stored_keys::isUnlockEditor), 0);
  EXPECT_EQ(CoinManager::coin, 9999);
}

TEST_F(EditorPurchase, BuyingTakesTenThousandOpensTheEditorAndHandsBackTheMapPanel) {
  Locked(12500);
  // Brings up the locked look, so that the locked button is there to tap.
  menu().OnStart();
  Tap("btnEditorLocked");
  RealSeconds(0.5);
  ASSERT_TRUE(Button("btnBuyEditor")) << "the buy panel shows";
  Tap("btnBuyEditor");
  RealSeconds(0.5);
  EXPECT_EQ(store().GetInt(stored_keys::isUnlockEditor), 1);
  // 12500 - 10000 = 2500, checked in the live balance here and in the saved one next.
  EXPECT_EQ(CoinManager::coin, 2500);
  EXPECT_EQ(store().GetInt(stored_keys::COIN), 2500);
  EXPECT_TRUE(Shows(0));
  EXPECT_FALSE(Shows(1));
  EXPECT_EQ(Button("btnBuyEditor"), nullptr) << "the buy panel went";
  EXPECT_EQ(SelectMapManager::Instance->txtCoin->text, "2,500") << "the map panel's balance follows";
  EXPECT_TRUE(Button("btnEditorOpen"));
}

TEST_F(EditorPurchase, ClosingTheSavedLevelsOpenedFromTheStartPanelLeavesOnlyTheMapPanel) {
  // SetUp left the map panel open, so this goes back to the start panel, where the editor button
  // is tapped.
  StartManager::Instance->clickbackMap();
  RealSeconds(1);
  LevelData level;
  level.name = "Castle";
  // Written through a static call that takes no world, so the test deletes the level itself at the
  // end.
  ASSERT_TRUE(LevelFiles::Write(level, true, nullptr));
  Tap("btnEditor");
  RealSeconds(1);
  ASSERT_TRUE(Button("btnCloseLevels"));
  Tap("btnCloseLevels");
  RealSeconds(1);
  EXPECT_TRUE(Button("btnBackMap")) << "the map panel is back";
  EXPECT_EQ(Button("btnStartPlay"), nullptr) << "the start panel is not shown under it";
  // Leaving the map panel must still lead to the start panel, so that one was hidden and not lost.
  Tap("btnBackMap");
  RealSeconds(1);
  EXPECT_TRUE(Button("btnStartPlay"));
  LevelFiles::Delete("Castle");
}

}  // namespace
