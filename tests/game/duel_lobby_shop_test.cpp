// The lobby's character shop panel and redeem box, in the lobby scene: the
// twelve characters with their prices, a panel that lies over the lobby and
// takes its presses, buying and choosing through it, and a redeem that pays
// into the lobby's wallet label.
#include "screens_fixture.h"

#include <optional>

#include "web_services_on_loopback.h"

#include "engine/ui/ui_input_field.h"
#include "game/content/characters/character_table.h"
#include "game/content/duel/duel_settings.h"
#include "game/duel/gui_pvp_manager.h"
#include "game/duel/item_character_sripts_pvp.h"
#include "game/progression/redeem_code_manager.h"
#include "game/progression/web_services_config.h"
#include "game/state/stored_keys.h"

namespace {

struct DuelLobbyShop : ScreensWorld {
  // Our own web services: a code set below replaces the one fetched, and a
  // confirm finds the service still there.
  std::optional<WebServicesOnLoopback> services;
  void SetUp() override {
    services.emplace();
    ScreensWorld::SetUp();
    game::CreateStateSingletons(*world);
    Frames(1);
  }
  void TearDown() override {
    ScreensWorld::TearDown();
    services.reset();
  }
  void EnterLobby(int coins) {
    CoinManager::coin = coins;
    CoinManager::UpCoin();
    world->LoadSceneNow("PvP");
    Frames(2);
  }
  void OpenShop() {
    Tap("btnCharactersPVP");
    RealSeconds(0.4);
  }
  std::string Text(const std::string& name) { return Object(name)->GetComponent<eng::UIText>()->text; }
  bool Shown(const std::string& name) { return eng::FindUIElement(*world, name) != nullptr; }
  float Outline(int i) {
    return Object("btnCharacterPVP" + std::to_string(i))->GetComponent<eng::UIImage>()->outlineWidth;
  }
};

TEST_F(DuelLobbyShop, SellsTwelveCharactersOverTheLobby) {
  EnterLobby(2000);
  EXPECT_EQ(HitAtCentreOf("btnBackHome"), Object("btnBackHome"));
  OpenShop();

  auto& items = CharacterSelectManagerPVP::Instance->itemCharacters;
  ASSERT_EQ(items.size(), size_t(content::duel::kShopCharacters));
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->keyName, content::kCharacters[i].name);
    EXPECT_EQ(items[i]->price, content::kCharacters[i].price);
  }
  EXPECT_FALSE(Shown("btnUnlockCharacterPVP0"));  // the stick man is owned without a key
  EXPECT_EQ(Text("txtPriceCharacterPVP11"), "9,000");

  // The lobby behind takes no press; the wallet stays in view above the shade.
  for (const char* behind : {"btnBackHome", "btnLogin", "btnCharactersPVP"}) {
    SCOPED_TRACE(behind);
    EXPECT_TRUE(Within(HitAtCentreOf(behind), Object("CharacterShopPVP")));
  }
  EXPECT_TRUE(DrawnOver("txtLobbyCoin").empty());

  Tap("btnCloseCharactersPVP");
  RealSeconds(0.4);
  EXPECT_EQ(HitAtCentreOf("btnBackHome"), Object("btnBackHome"));
}

TEST_F(DuelLobbyShop, BuysWithTheExactPriceAndWearsOnlyWhatIsOwned) {
  store().SetInt(stored_keys::GetCharacterNumber, 0);
  EnterLobby(2000);
  OpenShop();
  EXPECT_GT(Outline(0), Outline(3));  // the worn character is marked

  // A locked character is covered by its price: the press buys it.
  EXPECT_EQ(HitAtCentreOf("btnCharacterPVP3"), Object("btnUnlockCharacterPVP3"));
  Tap("btnUnlockCharacterPVP3");
  EXPECT_EQ(store().GetInt(stored_keys::COIN), 0);
  EXPECT_EQ(store().GetInt("STICK HULKunlocked"), 1);
  EXPECT_EQ(Text("txtLobbyCoin"), "0");
  EXPECT_FALSE(Shown("btnUnlockCharacterPVP3"));

  Tap("btnCharacterPVP3");
  EXPECT_EQ(store().GetInt(stored_keys::GetCharacterNumber), 3);
  EXPECT_GT(Outline(3), Outline(0));

  // Without the coins a purchase changes nothing.
  Tap("btnUnlockCharacterPVP4");
  EXPECT_EQ(store().GetInt(stored_keys::COIN), 0);
  EXPECT_EQ(store().GetInt("STICK WINGSunlocked", 0), 0);
  EXPECT_EQ(store().GetInt(stored_keys::GetCharacterNumber), 3);
}

TEST_F(DuelLobbyShop, RedeemPaysIntoTheLobbyWalletOnce) {
  EnterLobby(1000);
  auto* manager = world->CreateObject("RedeemCodeManager")->AddComponent<RedeemCodeManager>();
  Frames(3);  // the probe and the fetch are over
  manager->_currentCode = "ABC";
  manager->_currentBonus = "500";
  OpenShop();
  auto confirm = [this](const std::string& typed) {
    GUIPvPManager::Instance->RedeemcodeInputField->SetText(typed);
    Tap("btnConfirmRedeem");
    std::string banner = Text("txtRedeemNotification");
    RealSeconds(2.2);  // the banner goes
    return banner;
  };
  EXPECT_EQ(confirm("abc"), "::::: You have received 500 Coins :::::");
  EXPECT_EQ(store().GetInt(stored_keys::COIN), 1500);
  EXPECT_EQ(Text("txtLobbyCoin"), "1,500");
  EXPECT_EQ(confirm("ABC"), "::::: Your redeem code is invalid or already used :::::");
  EXPECT_EQ(store().GetInt(stored_keys::COIN), 1500);
}

}  // namespace
