// The "Localize" table, the phrase library and the labels and picker over them.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/content/props/prop_table.h"
#include "game/content/vehicles/vehicle_table.h"
#include "game/state/csv_loader.h"
#include "game/state/langugue_control.h"
#include "game/state/localization_system.h"
#include "game/state/phrase_library.h"
#include "game/state/text_localized_ui.h"
#include "game/state/text_resource.h"
#include "game/state/translate_phrase.h"
#include "state_test_support.h"

namespace {

using state_test::MakeWorld;
using state_test::MemoryStore;
using state_test::TempDir;

// Checks the way from table text to the words on screen: rows are split, a key is looked up in one
// language, the stored index picks that language, and labels and the picker draw the result. The
// current language, the loaded flag and the phrase library are static, so they outlive a test and
// the fixture resets them on both sides. Loading happens at the first lookup, so a test that
// brings its own table must put it in place before it asks for a key. The phrase library keeps its
// language by name under its own store key, apart from the table's LanguageSave index.
constexpr const char* kHeader = R"("key","en","es","js","ar","de","ko","fr","ru","it","pt","zh")";

// Each test starts from an unloaded table and phrase library, reading from the
// shipped content unless it points the lookups at its own fixture.
class Localization : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  // The folder setting is process-wide and fixture_ deletes its folder when the test object dies,
  // so the setting has to be undone here, while the folder still exists.
  void TearDown() override {
    SetTextResourceDir("");
    Reset();
  }
  // Without clearing IsInit the next lookup would answer from the dictionaries an earlier test
  // loaded.
  static void Reset() {
    LocalizationSystem::IsInit = false;
    LocalizationSystem::LanguageDefault = Language::English;
    PhraseLibrary::Unload();
  }
  // Nothing is read here; the next lookup loads the file. The text is written in binary mode, so a
  // "\r\n" in the csv reaches the reader unchanged.
  void UseTable(const std::string& csv) {
    fixture_.Write("Localize.csv", csv);
    SetTextResourceDir(fixture_.path());
    LocalizationSystem::IsInit = false;
  }
  // Takes the route through the store, so the range check on the index applies, whereas In() sets
  // the language directly.
  void SetLanguage(int index) {
    world->store().SetInt("LanguageSave", index);
    LocalizationSystem::SetCurrentLanguage();
  }
  // The language stays set afterwards, so a later lookup in the same test that names no language
  // uses the one passed here last.
  std::optional<std::string> In(Language language, const char* key) {
    LocalizationSystem::LanguageDefault = language;
    return LocalizationSystem::GetLocalizedValue(key);
  }

  std::unique_ptr<eng::World> world = MakeWorld(MemoryStore());
  TempDir fixture_;
};

TEST_F(Localization, RowsSplitOnCommasOutsideQuotesAndTrimLikeTheTableExpects) {
  // The quoted text keeps its inner comma; its closing quote and the blank after
  // it stay, because trailing quotes are trimmed only at the very end of a field.
  auto fields = CsvLoader::SplitRow(R"(greet,"Hello, world" ,x)");
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(CsvLoader::TrimField(fields[0]), "greet");
  EXPECT_EQ(CsvLoader::TrimField(fields[1]), "Hello, world\" ");
  EXPECT_EQ(CsvLoader::TrimField(fields[2]), "x");
  // Four commas, but the two inside "b,c,d" do not split, which leaves three fields and not five.
  EXPECT_EQ(CsvLoader::SplitRow(R"("a","b,c,d","e")").size(), 3u);
  // Blanks and doubled quotes in front go, and so do both quotes at the end, since no blank
  // follows them as it does in the greeting above.
  EXPECT_EQ(CsvLoader::TrimField(R"(  ""quoted"")"), "quoted");
}

TEST_F(Localization, TableKeepsTheFirstRowOfAKeyAndSkipsShortRowsPerLanguage) {
  UseTable(std::string(kHeader) + "\n" +
           R"("dup","First","Primero","一","أول","Erste","첫째","Premier","Первый","Primo","Primeiro","第一")" "\n" +
           R"("dup","Second","Segundo","二","ثاني","Zweite","둘째","Second","Второй","Secondo","Segundo","第二")" "\n" +
           R"("short","Only English")" "\n" +
           R"("quoted","Hello, world","Hola, mundo","x","x","x","x","x","x","x","x","x")" "\n");
  EXPECT_EQ(In(Language::English, "dup"), "First");
  EXPECT_EQ(In(Language::Chinese, "dup"), "第一");
  // The short row has a key and one text, so it reaches the English column and stops: Spanish has
  // no entry at all, which is different from an empty one.
  EXPECT_EQ(In(Language::English, "short"), "Only English");
  EXPECT_EQ(In(Language::Spanish, "short"), std::nullopt);
  EXPECT_EQ(In(Language::Spanish, "quoted"), "Hola, mundo");
  EXPECT_EQ(In(Language::English, "missing"), std::nullopt);
  // LocalizedString turns the absent value into empty text, so a caller that only shows it needs
  // no check.
  EXPECT_EQ(LocalizedString("missing").value(), "");
}

TEST_F(Localization, ACrlfTableReadsLikeAnLfOne) {
  UseTable(std::string(kHeader) + "\r\n" +
           R"("k","en text","es","js","ar","de","ko","fr","ru","it","pt","zh text")" "\r\n");
  // Chinese is the last column, where a carriage return left on the line would spoil both the
  // header's code and the text; English, in the first text column, is the control.
  EXPECT_EQ(In(Language::Chinese, "k"), "zh text");
  EXPECT_EQ(In(Language::English, "k"), "en text");
}

TEST_F(Localization, AHeaderWithoutALanguagesCodeGivesTheKeysThemselves) {
  UseTable(R"("key","en","es")" "\n" R"("k","English","Spanish")" "\n");
  // A language whose column is absent echoes the key, while a key without a row gives nullopt, as
  // the test of short rows shows.
  EXPECT_EQ(In(Language::Japanese, "k"), "k");
  EXPECT_EQ(In(Language::Spanish, "k"), "Spanish");
}

TEST_F(Localization, TheStoredIndexPicksTheLanguageAndOutOfRangeMeansEnglish) {
  SetLanguage(6);
  EXPECT_EQ(LocalizationSystem::LanguageDefault, Language::French);
  // The eleven languages take indexes 0 to 10, so 11 is the first one past the end and -1 the
  // first one before it.
  for (int bad : {11, -1, 1000}) {
    SetLanguage(bad);
    EXPECT_EQ(LocalizationSystem::LanguageDefault, Language::English) << bad;
    EXPECT_EQ(LocalizationSystem::GetLocalizedValue("settings_sound"), "Sound") << bad;
  }
  world->store().DeleteKey("LanguageSave");
  LocalizationSystem::SetCurrentLanguage();
  EXPECT_EQ(LocalizationSystem::LanguageDefault, Language::English);
}

TEST_F(Localization, TheShippedTableAnswersInEveryLanguage) {
  // The texts stand in the order of the language indexes, so i serves as the stored value and as
  // the position here; a new language must keep both in step.
  const char* sound[kLanguageCount] = {"Sound", "Sonido", "サウンド", "الصوت", "Ton", "사운드",
                                       "Son", "Звук", "Audio", "Som", "声音"};
  for (int i = 0; i < kLanguageCount; ++i) {
    SetLanguage(i);
    EXPECT_EQ(LocalizationSystem::GetLocalizedValue("settings_sound"), sound[i]) << LanguageName(Language(i));
  }
  // Every row is whole: no language lacks a text.
  const LocalizedDictionary& english = LocalizationSystem::GetDictionaryForEditor();
  // Guards the loops below, which would pass without checking anything if the English dictionary
  // were empty.
  ASSERT_GT(english.size(), 50u);
  for (int i = 0; i < kLanguageCount; ++i)
    for (const auto& [key, text] : english) {
      const auto& dictionary = LocalizationSystem::DictionaryOf(Language(i));
      auto it = dictionary.find(key);
      // A row that is too short leaves the key out and a blank cell leaves its text empty; either
      // one fails here.
      EXPECT_TRUE(it != dictionary.end() && !it->second.empty()) << key << " in " << LanguageName(Language(i));
    }
}

// The shop tiles name every prop and vehicle through the table: each has its
// row, and a prop's English text is the name the props table gives it.
TEST_F(Localization, EveryPropAndVehicleHasItsNameInTheTable) {
  SetLanguage(0);
  // The key is the prop's position, so the prop at index 3 needs the row prop_name_3, and
  // inserting a prop in the middle shifts the keys of those after it.
  for (size_t i = 0; i < content::kProps.size(); ++i)
    EXPECT_EQ(LocalizationSystem::GetLocalizedValue("prop_name_" + std::to_string(i)),
              std::string(content::kProps[i].name))
        << "prop " << i;
  for (const content::VehicleEntry& v : content::kVehicles) {
    std::string key = "vehicle_name_";
    // Vehicle keys use the lower-cased name instead of a position. The cast matters because
    // tolower is undefined for a negative char other than EOF.
    for (char c : v.name) key += char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(LocalizationSystem::GetLocalizedValue(key).has_value()) << key;
  }
}

TEST_F(Localization, AMissingTableFailsTheFirstLookupClearly) {
  // The folder exists but holds no table. Setting it does not throw; the lookup does, because that
  // is where loading happens.
  SetTextResourceDir(fixture_.path());
  try {
    LocalizationSystem::GetLocalizedValue("x");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Localize"), std::string::npos);
  }
}

TEST_F(Localization, PhrasesComeInTheLibrarysOwnLanguage) {
  const char* seconds[kLanguageCount] = {"SECONDS", "SEGUNDOS", "秒", "ثانية", "SEKUNDEN", "초",
                                         "SECONDES", "СЕК.", "SECONDI", "SEGUNDOS", "秒"};
  EXPECT_EQ(PhraseLibrary::Languages().size(), size_t(kLanguageCount));
  for (int i = 0; i < kLanguageCount; ++i) {
    ASSERT_TRUE(PhraseLibrary::SetLanguage(LanguageName(Language(i))));
    EXPECT_EQ(world->store().GetString("PhraseLibrary.CurrentLanguage"), LanguageName(Language(i)));
    EXPECT_EQ(TranslatePhrase("SECONDS"), seconds[i]) << LanguageName(Language(i));
  }
  EXPECT_EQ(TranslatePhrase("No such phrase"), "No such phrase");
  EXPECT_FALSE(PhraseLibrary::SetLanguage("Klingon"));
  world->store().SetString("PhraseLibrary.CurrentLanguage", "Klingon");  // a damaged store
  // The loop ended on another language, so English here is the fallback for an unknown stored name
  // and not a leftover choice.
  EXPECT_EQ(PhraseLibrary::Language(), "English");
  EXPECT_EQ(TranslatePhrase("SECONDS"), "SECONDS");
}

TEST_F(Localization, PhraseFileParsingKeepsFirstRowsAndToleratesCrlf) {
  // LoadFrom returns an error text, empty on success. Arabic is the last column, so a carriage
  // return that was not removed would show in the phrase for HI.
  ASSERT_EQ(PhraseLibrary::LoadFrom("phrase\tEnglish\tArabic\r\nHI\tHi\tمرحبا\r\nHI\tHey\tأهلا\r\nONLY\tOnly\r\n"), "");
  PhraseLibrary::SetLanguage("Arabic");
  EXPECT_EQ(TranslatePhrase("HI"), "مرحبا");
  EXPECT_EQ(TranslatePhrase("ONLY"), "ONLY");  // no Arabic text: the name, which is the English phrase
  EXPECT_NE(PhraseLibrary::LoadFrom(""), "");
}

TEST_F(Localization, LabelsTakeTheirTextOnceAtTheirFirstFrame) {
  SetLanguage(6);
  auto* canvas = world->CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  auto make = [&](const char* key) {
    auto* o = world->CreateObject(key, canvas);
    auto* text = o->AddComponent<eng::UIText>();
    o->AddComponent<TextLocalizedUI>()->localizedString = key;
    return text;
  };
  eng::UIText* sound = make("settings_sound");
  eng::UIText* missing = make("no_such_key");
  auto* rich = world->CreateObject("rich", canvas);
  auto* richText = rich->AddComponent<eng::UIText>();
  rich->AddComponent<TextMeshLocalizedUI>()->localizedString = "pause_title";
  // The labels got their keys after their components were added, which is early enough because the
  // text is looked up in this frame.
  world->Frame(1 / 64.f);
  EXPECT_EQ(sound->text, "Son");
  EXPECT_EQ(missing->text, "");
  EXPECT_EQ(richText->text, "EN PAUSE");

  SetLanguage(1);  // no live update: the screen that changes the language reloads
  world->Frame(1 / 64.f);
  EXPECT_EQ(sound->text, "Son");
}

TEST_F(Localization, ThePickerStoresTheTableIndexAndHighlightsThePhraseLanguage) {
  auto* picker = world->CreateObject("Picker")->AddComponent<LangugueControl>();
  for (int i = 0; i < kLanguageCount; ++i)
    picker->_list.push_back(world->CreateObject("Lang" + std::to_string(i))->AddComponent<eng::UIImage>());
  // Collects all lit images, so comparing with a list of one also proves that the previous
  // highlight went out.
  auto activeImages = [&] {
    std::vector<int> on;
    for (int i = 0; i < kLanguageCount; ++i)
      if (picker->_list[i]->color == picker->_active) on.push_back(i);
    return on;
  };
  PhraseLibrary::SetLanguage("English");
  world->Frame(1 / 64.f);
  EXPECT_EQ(activeImages(), std::vector<int>{0});

  // The Spanish button: the library switches itself, the picker stores index 1.
  PhraseLibrary::SetLanguage("Spanish");
  // The library must switch first, because the highlight follows its language while the argument
  // only sets the table's index.
  picker->ChangeLanguagePrefs(int(Language::Spanish));
  EXPECT_EQ(world->store().GetInt("LanguageSave"), 1);
  EXPECT_EQ(LocalizationSystem::LanguageDefault, Language::Spanish);
  // The images have an order of their own: Spanish is index 1 in the table but image 10 in the
  // list.
  EXPECT_EQ(activeImages(), std::vector<int>{10});

  struct Case {
    const char* name;
    int image;
  };
  for (Case c : {Case{"Arabic", 1}, {"Chinese", 2}, {"Japanese", 6}, {"Korean", 7}, {"Russian", 9}}) {
    PhraseLibrary::SetLanguage(c.name);
    picker->ChangeLanguage();
    EXPECT_EQ(activeImages(), std::vector<int>{c.image}) << c.name;
  }
  // An unknown name falls back to image 0, the one English uses.
  EXPECT_EQ(LangugueControl::ImageIndexOf("Klingon"), 0);
}

}  // namespace
