// The item offers in the level: which class runs for an item and a language,
// the typing clock after the end panel has stopped the game clock, what each
// ending pays with and without a loaded rewarded ad, every class's lines and
// labels against its text table, and the amounts and colours in the texts.
#include <map>
#include <set>

#include "game/dialogues/dialogue_runner.h"
#include "game/dialogues/offer_classes.h"
#include "game/dialogues/offer_texts.h"
#include "game/play/maps/map_manager.h"
#include "game/screens/btn_done_events.h"
#include "game/state/data_manager.h"
#include "game/state/phrase_library.h"
#include "screens_fixture.h"

namespace {

constexpr const char* kItemNames[] = {"PURPLE DIAMOND", "BLUE DIAMOND", "RED DIAMOND", "COUPON", "TREASURE", "KEY"};

// The classes by language (the arrays' order) and kind, spelled as they are.
const std::map<std::string, std::array<const char*, 6>> kClassNames = {
    {"English", {"ConversationDiamond1", "ConversationDiamond2", "ConversationDiamond3", "ConversationDiscount",
                 "ConversationFreeSpin", "ConversationUnlockMap"}},
    {"Spanish", {"ConversationDiamond1Spanish", "ConversationDiamond2Spanish", "ConversationDiamond3Spanish",
                 "ConversationDiscountSpanish", "ConversationFreeSpinSpanish", "ConversationUnlockMapSpanish"}},
    {"Arabic", {"ConversationDiamond1Arabic", "ConversationDiamond2Arabic", "ConversationDiamond3Arabic",
                "ConversationDiscountArabic", "ConversationFreeSpinArabic", "ConversationUnlockMapArabic"}},
    {"German", {"ConversationDiamond1German", "ConversationDiamond2German", "ConversationDiamond3German",
                "ConversationDiscountGerman", "ConversationFreeSpinGerman", "ConversationUnlockMapGerman"}},
    {"Korean", {"ConversationDiamond1Korean", "ConversationDiamond2Korean", "ConversationDiamond3Korean",
                "ConversationDiscountKorean", "ConversationFreeSpinKorean", "ConversationUnlockMapKorean"}},
    {"French", {"ConversationDiamond1French", "ConversationDiamond2French", "ConversationDiamond3French",
                "ConversationDiscountFrench", "ConversationFreeSpinFrench", "ConversationUnlockMapFrench"}},
    {"Russian", {"ConversationDiamond1Russian", "ConversationDiamond2Russian", "ConversationDiamond3Russian",
                 "ConversationDiscountRussian", "ConversationFreeSpinRussian", "ConversationUnlockMapRussian"}},
    {"Japanese", {"ConversationDiamond1Japanese", "ConversationDiamond2Japanese", "ConversationDiamond3Japanese",
                  "ConversationDiscountJapanese", "ConversationFreeSpinJapanese", "ConversationUnlockMapJapanese"}},
    {"Italian", {"ConversationDiamond1Italian", "ConversationDiamond2Italian", "ConversationDiamond3Italian",
                 "ConversationDiscountItalian", "ConversationFreeSpinItalian", "ConversationUnlockMapItalian"}},
    {"Portuguese", {"ConversationDiamond1Poturguese", "ConversationDiamond2Portuguese", "ConversationDiamond3Portugese",
                    "ConversationDiscountPortugese", "ConversationFreeSpinPortugese", "ConversationUnlockMapPortugese"}},
    {"Chinese", {"ConversationDiamond1Chinese", "ConversationDiamond2Chinese", "ConversationDiamond3Chinese",
                 "ConversationDiscountChinese", "ConversationFreeSpinChineses", "ConversationUnlockMapChinese"}},
};

Language LanguageNamed(const std::string& name) {
  for (int l = 0; l < kLanguageCount; ++l)
    if (LanguageName(Language(l)) == name) return Language(l);
  return Language::English;
}

struct Offers : ScreensWorld {
  DialogueRunner& runner() { return *DialogueRunner::Instance.Get(); }
  const OfferDialogue* Running() {
    for (auto* s : world->FindObjectsOfType<DialogueSpeaker>())
      if (s->running) return dynamic_cast<const OfferDialogue*>(s->script());
    return nullptr;
  }
  /// The level up to its launch menu, with an item of `kind` (0..5) in `language`.
  void Level(int kind, const std::string& language) {
    StartLevel();
    store().SetString("PhraseLibrary.CurrentLanguage", language);
    store().SetString("iteamname", kItemNames[kind]);
    for (auto& [name, classes] : kClassNames)
      if (auto* offers = gui().OffersOf(name))
        for (auto& o : *offers) o->SetActive(false);
    gui().CheckLange();
  }
  /// The item picked up, a scored round, the end panel's show (the clock
  /// stops), the reveal, and a tap on it.
  void Reveal(int kind) {
    store().SetInt("isItem", kind + 1);
    EndScoredRound();
    UntilEndShow();
    ASSERT_TRUE(Until([this] { return endPanel().TransitionObj->activeSelf(); }, 4));
    ASSERT_EQ(world->time.timeScale, 0);
    Tap("TransitionObj");
  }
  bool Menu() { return runner().step() == "OptionMenu"; }
  /// Runs real time until the menu shows, tapping nothing but continue buttons.
  bool UntilMenu(double seconds = 10) {
    return Until([this] {
      if (runner().continueShown()) runner().continueButton->Click();
      return Menu();
    }, seconds);
  }
  void Choose(size_t i) {
    ASSERT_TRUE(Menu());
    ASSERT_LT(i, runner().optionLabels().size());
    Tap("DialogueOption" + std::to_string(i));
  }
  /// Plays the rest of a choice: continue when it shows, until a menu or the end.
  void Finish() {
    ASSERT_TRUE(Until([this] {
      if (runner().continueShown()) runner().continueButton->Click();
      return Menu() || !runner().running();
    }, 10));
  }
  bool PanelBack() {
    return !endPanel().TransitionObj->activeSelf() && endPanel().FinishPopup->localScale == eng::Vec2{1, 1};
  }
};

TEST_F(Offers, TheItemAndTheLanguageChooseTheClassAndAUsedOrUnknownOneStartsNothing) {
  StartLevel();
  BtnDoneEvents* reveal = endPanel().TransitionObj->GetComponent<BtnDoneEvents>();
  for (auto& [language, classes] : kClassNames)
    for (int kind = 0; kind < 6; ++kind) {
      SCOPED_TRACE(language + " " + kItemNames[kind]);
      store().SetString("PhraseLibrary.CurrentLanguage", language);
      store().SetString("iteamname", kItemNames[kind]);
      for (auto& [name, unused] : kClassNames)
        for (auto& o : *gui().OffersOf(name)) o->SetActive(false);
      gui().CheckLange();
      store().SetInt("isItem", kind + 1);
      reveal->StartConversation();
      const OfferDialogue* offer = Running();
      ASSERT_NE(offer, nullptr);
      EXPECT_STREQ(offer->ClassName(), classes[size_t(kind)]);
      EXPECT_EQ(runner().rawText(), OfferTexts::Of(OfferKind(kind)).Text("S1", LanguageNamed(language)));
      runner().lineButton->Click();
      ASSERT_TRUE(Menu());
      Tap("DialogueOption" + std::to_string(runner().optionLabels().size() - 1));  // close or keep
      ASSERT_FALSE(runner().running());
    }
  // A language of the wrong case has no offer: the end panel comes back.
  store().SetString("PhraseLibrary.CurrentLanguage", "german");
  store().SetString("iteamname", "RED DIAMOND");
  for (auto& [name, unused] : kClassNames)
    for (auto& o : *gui().OffersOf(name)) o->SetActive(false);
  gui().CheckLange();
  store().SetInt("isItem", 3);
  endPanel().ACheckGetItem();
  ASSERT_TRUE(endPanel().TransitionObj->activeSelf());
  reveal->StartConversation();
  EXPECT_FALSE(runner().running());
  EXPECT_TRUE(PanelBack());
  // "isItem" 0: the item is used, so a tap starts nothing.
  store().SetString("PhraseLibrary.CurrentLanguage", "English");
  gui().CheckLange();
  store().SetInt("isItem", 0);
  reveal->StartConversation();
  EXPECT_FALSE(runner().running());
}

TEST_F(Offers, TheGreetingTypesInRealTimeAfterTheClockStoppedAndATapShortensOnlyTheTyping) {
  struct Case {
    const char* name;
    double tapAt;  // < 0: no tap
    double noMenuAt, menuAt;
  };
  // English purple S1: 62 units at 0.03 s, then 0.3 s.
  const Case cases[] = {{"untouched", -1, 2.15, 2.16}, {"tap while typing", 0.5, 0.49, 0.5}, {"tap after typing", 2.0, 2.15, 2.16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Level(0, "English");
    Reveal(0);
    const double start = world->time.unscaledTime - kDt;  // the tap's frame began the line
    ASSERT_EQ(Utf16Units(runner().rawText()), 62);
    auto at = [&](double t) { return start + t; };
    if (c.tapAt >= 0) {
      while (world->time.unscaledTime < at(c.tapAt) - 1e-9) Frames(1);
      runner().lineButton->Click();
    }
    while (world->time.unscaledTime < at(c.noMenuAt) - 1e-9) Frames(1);
    if (c.tapAt < 0 || c.tapAt > 1.86) {
      EXPECT_FALSE(Menu()) << world->time.unscaledTime - start;
      while (world->time.unscaledTime < at(c.menuAt) - 1e-9) Frames(1);
    }
    EXPECT_TRUE(Menu()) << world->time.unscaledTime - start;
    EXPECT_EQ(runner().optionLabels(), (std::vector<std::string>{"HOW TO USE IT?",
                                                                 "CONVERTED INTO <color=#FFCE00>500 COINS</color>", "CLOSE"}));
    EXPECT_EQ(world->time.timeScale, 0);
  }
}

// What every ending pays: coins, the kind's saved count, ads shown, the
// item used and the end panel back.
TEST_F(Offers, EveryEndingPaysWhatItSaysWithAndWithoutALoadedAd) {
  struct Case {
    int kind;
    std::vector<size_t> path;  // options chosen, outer first
    bool adLoaded;
    int coins;          // after the ad closed
    int savedDelta;     // the kind's saved count
    int ads;
    bool used, panelBack, bonusGame;
  };
  const Case cases[] = {
      {0, {1}, false, 500, 0, 0, true, true, false},           // convert from the outer menu
      {0, {0, 0}, false, 500, 0, 0, true, true, false},        // the question, then convert
      {1, {0, 1}, true, 2000, 0, 1, true, true, false},        // the ad: twice the worth when it closes
      {2, {0, 1}, true, 3000, 0, 1, true, true, false},
      {2, {0, 1}, false, 0, 0, 0, false, false, false},        // no ad: nothing paid, the offer waits
      {1, {2}, false, 0, -1, 0, true, true, false},            // close: one diamond less
      {3, {2}, false, 0, 0, 0, true, true, false},             // keep the coupon
      {3, {1}, true, 0, 1, 1, true, true, false},              // double it through the ad
      {3, {1}, false, 0, 0, 0, false, false, false},
      {4, {1}, false, 0, 0, 0, true, false, true},             // open now: the bonus game
      {4, {0, 1}, true, 0, 0, 1, true, false, true},           // three picks for an ad
      {4, {0, 1}, false, 0, 0, 0, false, false, false},
      {4, {2}, false, 0, 0, 0, true, true, false},
      {5, {0, 2}, false, 0, 0, 0, true, true, false},          // the key kept
      {5, {2}, false, 0, 0, 0, true, true, false},
  };
  int (DataManager::*counts[])() const = {&DataManager::Diamond1, &DataManager::Diamond2, &DataManager::Diamond3,
                                          &DataManager::Discount2, nullptr, nullptr};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << kItemNames[c.kind] << " path " << testing::PrintToString(c.path)
                                    << (c.adLoaded ? " with an ad" : " without an ad"));
    SetUp();
    Level(c.kind, "English");
    AdsController::rewardLoadedForTests = c.adLoaded;
    CoinManager::coin = 0;
    auto count = [&] { return counts[c.kind] ? (DataManager::Instance->*counts[c.kind])() : 0; };
    const int saved = count();
    Reveal(c.kind);
    const int coinsAtReveal = CoinManager::coin;
    for (size_t choice : c.path) {
      ASSERT_TRUE(UntilMenu());
      Choose(choice);
    }
    Finish();
    if (!c.adLoaded && c.ads == 0 && !c.used) {
      // The request found no ad: the notice, the outer menu again, the item still there.
      EXPECT_TRUE(Menu());
      EXPECT_EQ(runner().optionLabels().size(), 3u);
      EXPECT_FALSE(BadLogic::isWatchVideoDiamond3 || BadLogic::isWatchVideoDiscount || BadLogic::isWatchVideoFreeOpen);
    }
    AdsController::GrantPendingRewards();  // a rewarded ad closes, if one showed
    Frames(2);
    EXPECT_EQ(CoinManager::coin - coinsAtReveal, c.coins);
    EXPECT_EQ(count() - saved, c.savedDelta);
    EXPECT_EQ(AdsController::rewardShows, c.ads);
    EXPECT_EQ(store().GetInt("isItem") == 0, c.used);
    EXPECT_EQ(PanelBack(), c.panelBack);
    EXPECT_EQ(gui().CanvasBonus->activeSelf(), c.bonusGame);
    if (c.bonusGame) { EXPECT_EQ(store().GetInt("numOpen"), c.ads ? 3 : 1); }
    if (c.used) {
      endPanel().TransitionObj->SetActive(true);  // a second tap on the reveal pays nothing more
      endPanel().TransitionObj->GetComponent<BtnDoneEvents>()->StartConversation();
      EXPECT_FALSE(runner().running());
    }
  }
}

TEST_F(Offers, AnAdThatFailsToShowPaysNothingAndHandsThePanelBack) {
  Level(2, "English");
  AdsController::rewardLoadedForTests = true;
  Reveal(2);
  const int coins = CoinManager::coin;
  ASSERT_TRUE(UntilMenu());
  Choose(0);
  ASSERT_TRUE(UntilMenu());
  Choose(1);  // double it for an ad
  Finish();
  ASSERT_TRUE(BadLogic::isWatchVideoDiamond3);
  EXPECT_FALSE(PanelBack());
  AdsController::RewardedFailedToShow.Invoke();
  EXPECT_FALSE(BadLogic::isWatchVideoDiamond3);
  EXPECT_TRUE(PanelBack());
  AdsController::GrantPendingRewards();  // a later ad
  Frames(2);
  EXPECT_EQ(CoinManager::coin, coins);
}

TEST_F(Offers, BackShowsTheOuterMenuAgainAndTheQuestionTypesAgain) {
  for (int kind : {0, 4, 5}) {
    SCOPED_TRACE(kItemNames[kind]);
    SetUp();
    Level(kind, "English");
    Reveal(kind);
    ASSERT_TRUE(UntilMenu());
    const auto outer = runner().optionLabels();
    Choose(0);
    ASSERT_TRUE(UntilMenu());
    const size_t back = kind == 5 ? 1 : 2;  // the key's back option is its second
    const int clicks = OneShots("Click3") + OneShots("Click0");
    Choose(back);
    EXPECT_EQ(runner().optionLabels(), outer);
    EXPECT_EQ(OneShots("Click3") + OneShots("Click0"), clicks + 1);
    Choose(0);
    EXPECT_EQ(runner().rawText(), OfferTexts::Of(OfferKind(kind)).Text("S3", Language::English));
  }
}

TEST_F(Offers, TheKeyReloadsTheLevelOnABonusMapAndTheNextLoadPlaysTheChosenMap) {
  BadLogic::nameMap = 1;
  Level(5, "English");
  const std::string chosen = MapManager::Instance->mapInstance->name;
  Reveal(5);
  ASSERT_TRUE(UntilMenu());
  Choose(1);  // PLAY FREE MAP
  ASSERT_TRUE(Until([this] { return runner().continueShown(); }, 5));
  runner().continueButton->Click();
  EXPECT_TRUE(endPanel().LoadingHome->activeSelf());
  EXPECT_FALSE(runner().dialoguePanel->activeSelf());
  EXPECT_FALSE(PanelBack());  // the old end panel is not handed back
  Frames(1);
  ASSERT_TRUE(InScene("Main"));
  MapManager* maps = MapManager::Instance.Get();
  ASSERT_NE(maps, nullptr);
  const std::string bonus = maps->mapInstance->name;
  bool isBonus = false;
  for (const std::string& b : maps->BonusMaps) isBonus |= bonus == b + "(Clone)";
  EXPECT_TRUE(isBonus) << bonus;
  EXPECT_EQ(store().GetInt("isItem"), 0);
  world->LoadSceneNow("Main");
  EXPECT_EQ(MapManager::Instance->mapInstance->name, chosen);
}

// Every class along every path: the lines typed and the labels shown are the
// table's texts, a slot the language lacks is skipped.
TEST_F(Offers, EveryClassTypesAndLabelsItsTableTextsOnEveryPath) {
  struct Path {
    std::vector<const char*> choices;  // option slots
  };
  struct Kind {
    std::vector<const char*> outer, nested;
    std::map<std::string, std::vector<const char*>> linesAfter;  // option slot → its lines
    std::set<std::string> toNested, back;
    std::vector<Path> paths;
  };
  const Kind diamond{{"S2", "S11", "S13"}, {"S5", "S8", "S10"},
                     {{"S2", {"S3", "S4"}}, {"S5", {"S6", "S7"}}, {"S8", {"S9"}}, {"S11", {"S12"}}},
                     {"S2"}, {"S10"},
                     {{{"S2", "S5"}}, {{"S2", "S8"}}, {{"S2", "S10", "S11"}}, {{"S13"}}}};
  const Kind coupon{{"S2", "S9", "S12"}, {"S5", "S8"},
                    {{"S2", {"S3", "S4"}}, {"S5", {"S6", "S7"}}, {"S9", {"S10", "S11"}}},
                    {"S2"}, {},
                    {{{"S2", "S5"}}, {{"S2", "S8"}}, {{"S9"}}, {{"S12"}}}};
  const Kind treasure{{"S2", "S12", "S15"}, {"S5", "S8", "S11"},
                      {{"S2", {"S3", "S4"}}, {"S5", {"S6", "S7"}}, {"S8", {"S9", "S10"}}, {"S12", {"S13", "S14"}}},
                      {"S2"}, {"S11"},
                      {{{"S2", "S5"}}, {{"S2", "S8"}}, {{"S2", "S11", "S12"}}, {{"S15"}}}};
  const Kind key{{"S2", "S10", "S13"}, {"S5", "S8", "S9"},
                 {{"S2", {"S3", "S4"}}, {"S5", {"S6", "S7"}}, {"S10", {"S11", "S12"}}},
                 {"S2"}, {"S8"},
                 {{{"S2", "S9"}}, {{"S2", "S8", "S13"}}, {{"S2", "S5"}}, {{"S10"}}}};  // the key's plays last
  const Kind* kinds[] = {&diamond, &diamond, &diamond, &coupon, &treasure, &key};

  AdsController::rewardLoadedForTests = true;
  StartLevel();
  for (const OfferClass& c : OfferClasses()) {
    const Kind& k = *kinds[int(c.kind)];
    const OfferTexts& t = OfferTexts::Of(c.kind);
    auto text = [&](const char* slot) { return t.Text(slot, c.language); };
    auto labels = [&](const std::vector<const char*>& slots) {
      std::vector<std::string> out;
      for (const char* s : slots) out.push_back(text(s));
      return out;
    };
    for (const Path& path : k.paths) {
      SCOPED_TRACE(std::string(c.name) + " via " + testing::PrintToString(path.choices));
      for (auto& [name, unused] : kClassNames)
        for (auto& o : *gui().OffersOf(name)) o->SetActive(false);
      (*gui().OffersOf(std::string(LanguageName(c.language))))[size_t(c.kind)]->SetActive(true);
      store().SetInt("isItem", int(c.kind) + 1);
      endPanel().TransitionObj->GetComponent<BtnDoneEvents>()->StartConversation();
      ASSERT_STREQ(Running()->ClassName(), c.name);
      std::vector<std::string> typed, expected{text("S1")};
      std::vector<std::vector<std::string>> menus, expectedMenus{labels(k.outer)};
      for (const char* choice : path.choices) {
        for (const char* slot : k.linesAfter.count(choice) ? k.linesAfter.at(choice) : std::vector<const char*>{})
          if (!text(slot).empty()) expected.push_back(text(slot));
        if (k.toNested.count(choice)) expectedMenus.push_back(labels(k.nested));
        if (k.back.count(choice)) expectedMenus.push_back(labels(k.outer));
      }
      // Drive it with taps: a line shows whole, continue goes on, options as the path says.
      size_t next = 0;
      for (int guard = 0; runner().running() && guard < 50; ++guard) {
        if (runner().step() == "TypeLine" && runner().continueShown()) {
          runner().continueButton->Click();
        } else if (runner().step() == "TypeLine") {
          typed.push_back(runner().rawText());
          runner().lineButton->Click();
        } else if (Menu()) {
          menus.push_back(runner().optionLabels());
          ASSERT_LT(next, path.choices.size());
          auto& shown = menus.back();
          auto it = std::find(shown.begin(), shown.end(), text(path.choices[next]));
          ASSERT_NE(it, shown.end()) << path.choices[next];
          runner().optionButtonAt(size_t(it - shown.begin()))->Click();
          ++next;
        }
      }
      EXPECT_FALSE(runner().running());
      EXPECT_EQ(typed, expected);
      EXPECT_EQ(menus, expectedMenus);
      AdsController::GrantPendingRewards();
    }
  }
}

// The texts say what the offer does: the worth and its double, the item's colour.
TEST_F(Offers, TheAmountsAndColoursInEachKindsTextsMatchItsParameters) {
  struct Rule {
    OfferKind kind;
    std::vector<const char*> itemColour, worth, doubled;
  };
  const std::vector<const char*> diamondWorth = {"S4", "S5", "S7", "S11", "S12"};
  const Rule rules[] = {
      {OfferKind::Diamond1, {"S1", "S7", "S9", "S12"}, diamondWorth, {"S8"}},
      {OfferKind::Diamond2, {"S1", "S7", "S9", "S12"}, diamondWorth, {"S8"}},
      {OfferKind::Diamond3, {"S1", "S7", "S9", "S12"}, diamondWorth, {"S8"}},
      {OfferKind::Discount, {"S1", "S7", "S11"}, {}, {}},
      {OfferKind::FreeSpin, {"S1", "S5", "S7", "S9", "S10", "S12", "S14"}, {}, {}},
      {OfferKind::UnlockMap, {"S1", "S7", "S12"}, {}, {}},
  };
  for (const Rule& r : rules) {
    const OfferParams& p = ParamsOf(r.kind);
    const OfferTexts& t = OfferTexts::Of(r.kind);
    for (int l = 0; l < kLanguageCount; ++l) {
      SCOPED_TRACE(std::string(p.table) + " " + std::string(LanguageName(Language(l))));
      auto has = [&](const char* slot, const std::string& part) {
        const std::string& s = t.Text(slot, Language(l));
        return s.empty() || s.find(part) != std::string::npos;
      };
      for (const char* s : r.itemColour) EXPECT_TRUE(has(s, std::string("<color=") + p.itemColor + ">")) << s;
      for (const char* s : r.worth) EXPECT_TRUE(has(s, std::to_string(p.amount))) << s;
      for (const char* s : r.doubled) EXPECT_TRUE(has(s, std::to_string(p.grant))) << s;
      if (IsDiamond(r.kind)) { EXPECT_EQ(p.grant, 2 * p.amount); }
    }
  }
}

}  // namespace
