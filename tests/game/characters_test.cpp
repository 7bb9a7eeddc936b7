// Characters: buying in both shops, the lock hints against the stored wallet,
// a damaged stored choice, the costume skins, and the chosen character worn
// in the level after play again and after a relaunch.
#include <unistd.h>

#include <filesystem>

#include "engine/physics/capsule_collider2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/characters/character_looks.h"
#include "game/content/characters/character_table.h"
#include "game/content/ragdoll_parts.h"
#include "game/play/ragdoll/collision_control.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/progression/character_select_manager.h"
#include "game/progression/character_select_manager_ui.h"
#include "game/screens/check_app_update.h"
#include "game/state/data_manager.h"
#include "screens_fixture.h"

namespace {

struct SilentProbe : ProbeClient {
  void Get(const std::string&, std::function<void(bool)>) override {}
};

struct Characters : ScreensWorld {
  SilentProbe probe;
  void SetUp() override {
    ScreensWorld::SetUp();
    CheckAppUpdate::client = &probe;
  }
  void TearDown() override {
    CheckAppUpdate::client = nullptr;
    ScreensWorld::TearDown();
  }
  void StartHome() {
    world->LoadSceneNow("Boot");
    ASSERT_TRUE(Until([this] { return eng::FindUIElement(*world, "btnStartPlay") != nullptr; }, 5));
    RealSeconds(0.3);  // the start panel's clip is over
  }
  itemCharacterScripts& Item(int i) {
    return *Object("ItemCharacter" + std::to_string(i))->GetComponent<itemCharacterScripts>();
  }
  CharacterSelectManager& LevelShop() { return *world->FindObjectOfType<CharacterSelectManager>(); }
  void SetWallet(int coins) {
    CoinManager::coin = coins;
    CoinManager::UpCoin();
  }
  eng::GameObject* Part(const char* name) {
    PlayerMovement* ragdoll = PlayerMovement::Instance.Get();
    return ragdoll ? ragdoll->gameObject().FindChild(name) : nullptr;
  }
  /// The character whose head the current ragdoll wears, by its look; -1 for none.
  int Worn() {
    eng::GameObject* head = Part("head");
    if (!head) return -1;
    const auto* look = head->GetComponent<eng::ShapeRenderer>();
    const auto sprites = content::CharacterPartSprites(content::kRagdollParts[3]);
    for (size_t c = 0; c < sprites.size(); ++c)
      if (look->color == sprites[c].color && look->shape == sprites[c].shape && look->size == sprites[c].size &&
          look->outlineColor == sprites[c].outlineColor)
        return int(c);
    return -1;
  }
  /// The image shows every layer of `picture` in its colour.
  static bool Shows(eng::UIImage& image, const UIPicture& picture) {
    for (size_t i = 0; i < picture.layers.size(); ++i) {
      eng::GameObject* layer = image.gameObject().FindChild("PictureLayer" + std::to_string(i));
      if (!layer || !layer->activeSelf() || !(layer->GetComponent<eng::UIImage>()->color == picture.layers[i].color))
        return false;
    }
    return !picture.empty();
  }
  bool HomeShows(int character) {
    auto* home = CharacterSelectManagerUI::Instance.Get();
    return home && Shows(*home->currentSkin.Get(), content::CharacterPicture(character));
  }
  int Capsules(const char* part) { return int(Part(part)->GetComponents<eng::CapsuleCollider2D>().size()); }
};

TEST_F(Characters, BuyingTakesExactlyThePriceInEitherShopAndOneCoinShortChangesNothing) {
  for (bool home : {false, true}) {
    SCOPED_TRACE(home ? "home shop" : "level shop");
    SetUp();
    if (home) StartHome();
    else StartLevel();
    Tap("btnCharacters");
    RealSeconds(0.3);
    const int price = content::kCharacters[5].price;
    const int owned = DataManager::Instance->Character();
    itemCharacterScripts& item = Item(5);
    ASSERT_FALSE(item.unlocked);

    SetWallet(price - 1);
    Tap("btnUnlockCharacter5");
    EXPECT_EQ(store().GetInt("COIN", -1), price - 1);
    EXPECT_EQ(store().GetInt("STICK DOCTORunlocked", 0), 0);
    EXPECT_EQ(DataManager::Instance->Character(), owned);
    EXPECT_TRUE(item.btnUnlock->gameObject().activeSelf());
    EXPECT_EQ(OneShots("LockCharacter0"), 1);
    EXPECT_EQ(OneShots("LockCharacter1"), 0);

    SetWallet(price);
    Tap("btnUnlockCharacter5");
    EXPECT_EQ(store().GetInt("COIN", -1), 0);
    EXPECT_EQ(CoinManager::coin, 0);
    EXPECT_EQ(store().GetInt("STICK DOCTORunlocked", 0), 1);
    EXPECT_EQ(DataManager::Instance->Character(), owned + 1);
    EXPECT_FALSE(item.btnUnlock->gameObject().activeSelf());
    EXPECT_EQ(OneShots("LockCharacter1"), 1);
    if (home) EXPECT_EQ(Object("txtCharacterCoin")->GetComponent<eng::UIText>()->text, "0");
    else EXPECT_EQ(gui().txtCoinmain->text, "0");
    // The free first character never shows a price.
    EXPECT_TRUE(Item(0).unlocked);
    EXPECT_FALSE(Item(0).btnUnlock->gameObject().activeSelf());
  }
}

TEST_F(Characters, LockHintsFollowTheStoredWalletAndABuyReevaluatesThem) {
  StartLevel();
  CharacterSelectManager& shop = LevelShop();
  const int prices[] = {100, 200, 300};
  for (int i = 0; i < 3; ++i) {
    shop._Character[size_t(i + 1)].price = prices[i];
    Item(i + 1).price = prices[i];
  }
  // The hints read the stored wallet, not the one in memory.
  SetWallet(200);
  CoinManager::coin = 5000;
  shop.NowCheckingBack();
  EXPECT_TRUE(shop.LockAnimator[1]->GetBool("lockon"));
  EXPECT_TRUE(shop.LockAnimator[2]->GetBool("lockon"));
  EXPECT_FALSE(shop.LockAnimator[3]->GetBool("lockon"));
  EXPECT_FALSE(shop.LockAnimator[4]->GetBool("lockon"));

  CoinManager::coin = 200;
  Item(2).ClickUnlock();
  EXPECT_EQ(store().GetInt("COIN"), 0);
  EXPECT_FALSE(shop.LockAnimator[1]->GetBool("lockon"));
  EXPECT_FALSE(shop.LockAnimator[3]->GetBool("lockon"));
}

TEST_F(Characters, ALockedCharacterCannotBeChosenItsUnlockButtonCoversIt) {
  StartLevel();
  Tap("btnCharacters");
  RealSeconds(0.3);
  // The shop lies over the level's labels and buttons.
  EXPECT_TRUE(DrawnOver("btnCloseCharacters").empty());
  EXPECT_EQ(HitAtCentreOf("btnCharacter7"), Object("btnUnlockCharacter7"));
  // Called directly, the selection still ignores a character not owned.
  world->FindObjectOfType<CharacterManager>()->ChangeCharacter(7);
  EXPECT_EQ(store().GetInt("GetCharacterNumber", -1), 0);
  world->FindObjectOfType<CharacterManager>()->ChangeCharacter(18);
  EXPECT_EQ(store().GetInt("GetCharacterNumber", -1), 0);
}

TEST_F(Characters, AStoredNumberOutsideTheTablePlaysTheFirstCharacter) {
  store().SetInt("FIRSTTIME", 1);  // no first-run defaults over the damaged value
  store().SetInt("GetCharacterNumber", 42);
  StartHome();
  EXPECT_TRUE(HomeShows(0));
  StartLevel();
  ASSERT_TRUE(Until([] { return PlayerMovement::Instance.Get() != nullptr; }, 3));
  Frames(2);
  EXPECT_EQ(Worn(), 0);
}

TEST_F(Characters, CostumeSkinsTakeTheirVariantAndGearColliders) {
  struct Case {
    int character;
    eng::ShapeRenderer::Shape armOverlay;   // the forearm's bone overlay
    eng::ShapeRenderer::Shape headOverlay;  // the head's tint overlay
    int capsules;                           // on the head and on the forearm each
  };
  using S = eng::ShapeRenderer::Shape;
  const Case cases[] = {
      {14, S::Box, S::Box, 1},            // the knight: second variant, shield and helmet
      {15, S::Capsule, S::Circle, 1},     // the astronaut: first variant, still the gear
      {0, S::Capsule, S::Circle, 0},      // the first character: first variant, no gear
      {5, S::Capsule, S::Circle, 0},      // untouched: the template's overlays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    SetUp();
    store().SetInt("FIRSTTIME", 1);  // no first-run defaults over the choice
    store().SetInt("GetCharacterNumber", c.character);
    StartLevel();
    ASSERT_TRUE(Until([] { return PlayerMovement::Instance.Get() != nullptr; }, 3));
    Frames(1);
    EXPECT_EQ(Worn(), c.character);
    EXPECT_EQ(Capsules("head"), c.capsules);
    EXPECT_EQ(Capsules("arm_lower_r"), c.capsules);
    EXPECT_EQ(Capsules("spine"), 0);
    const auto* bone = Part("arm_lower_r")->GetChild(1)->GetComponent<eng::ShapeRenderer>();
    const auto* tint = Part("head")->GetChild(0)->GetComponent<eng::ShapeRenderer>();
    EXPECT_EQ(bone->shape, c.armOverlay);
    EXPECT_EQ(tint->shape, c.headOverlay);
    // The template's forearm overlay is narrower than the costume outline.
    const bool costume = c.character == 0 || c.character >= 12;
    EXPECT_EQ(bone->size.x == 0.10f || bone->size.x == 0.30f, costume);
  }
}

TEST_F(Characters, ACharacterChosenAtHomeIsWornAfterPlayAgainAndAfterARelaunch) {
  const std::string dir = testing::TempDir() + "characters_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/save.db";
  auto relaunch = [&] {
    world.reset();
    world = std::make_unique<eng::World>();
    world->SetStore(eng::KeyValueStore::Open(path).store);
    game::InstallGame(*world);
  };
  relaunch();
  store().SetInt("_fistho", 1);  // past the first run, so home keeps the wallet below
  store().SetInt("COIN", 5000);
  StartHome();
  Tap("btnCharacters");
  RealSeconds(0.3);
  Tap("btnUnlockCharacter3");
  ASSERT_EQ(store().GetInt("STICK HULKunlocked"), 1);
  Tap("btnCharacter3");
  EXPECT_EQ(store().GetInt("GetCharacterNumber"), 3);
  // Home reloads and shows the new choice.
  ASSERT_TRUE(Until([] { return CharacterSelectManagerUI::Instance.Get() != nullptr; }, 5));
  RealSeconds(0.5);
  EXPECT_TRUE(HomeShows(3));
  EXPECT_FALSE(HomeShows(0));

  world->LoadSceneNow("Main");
  ASSERT_TRUE(Until([] { return PlayerMovement::Instance.Get() != nullptr; }, 3));
  Frames(1);
  EXPECT_EQ(Worn(), 3);
  PlayerMovement* first = PlayerMovement::Instance.Get();
  EndScoredRound();
  UntilEndShow();
  ASSERT_TRUE(Until([this] { return Button("btnAgain") != nullptr; }, 3));
  Tap("btnAgain");
  ASSERT_TRUE(Until([&] { return PlayerMovement::Instance.Get() && PlayerMovement::Instance.Get() != first; }, 5));
  Frames(1);
  EXPECT_EQ(Worn(), 3);

  relaunch();
  world->LoadSceneNow("Boot");
  ASSERT_TRUE(Until([] { return CharacterSelectManagerUI::Instance.Get() != nullptr; }, 5));
  StartLevel();
  ASSERT_TRUE(Until([] { return PlayerMovement::Instance.Get() != nullptr; }, 3));
  Frames(1);
  EXPECT_EQ(Worn(), 3);
  world.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
