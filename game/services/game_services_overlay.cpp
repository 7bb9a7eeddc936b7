/*
 * Builds a hidden full-screen canvas once, then on each update copies the state of the local game
 * services onto it. The services hold the only record of which screen is open: the close button
 * changes that record, and the next update shows or hides the panel and its two lists to match.
 * Build must run first, because it fills the label references and row lists that the update code
 * walks. While a screen is open, its texts are looked up and written again on every update.
 */
#include "game/services/game_services_overlay.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/local_game_services.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/ui_kit.h"
#include "game/state/localization_system.h"

using content::Anchor;
using Screen = eng::LocalGameServices::Screen;

namespace {

// Can be null, so callers test the result or run only where a screen is already known to be open.
eng::LocalGameServices* Local(eng::World& world) { return eng::PlatformServices::Of(world).localGameServices(); }

// A label that no longer exists is skipped.
template <class T>
void SetText(const eng::Ref<T>& label, const std::string& text) {
  if (auto* t = label.Get()) t->text = text;
}

std::string Localized(const std::string& key, const std::string& fallback) {
  return LocalizationSystem::GetLocalizedValue(key).value_or(fallback);
}

// A board is known to the services by its id; the player reads its title.
std::string BoardTitle(const std::string& id) { return Localized("board_" + id, id); }

// "bronze_handyman_medal" reads "Handyman – Bronze"; an id of another shape keeps its own key.
std::string MedalTitle(const std::string& id) {
  // In "bronze_handyman_medal" the first underscore is at 6 and the length is 21, so the tier is
  // "bronze" and the kind is the 21 - 6 - 6 - 1 = 8 characters from 7, "handyman". The length test
  // must come before the subtractions: in "gold_medal" the first underscore already belongs to the
  // suffix (10 <= 4 + 6), and the kind's unsigned length would wrap below zero.
  const size_t first = id.find('_');
  const std::string suffix = "_medal";
  if (first == std::string::npos || id.size() <= first + suffix.size() ||
      id.compare(id.size() - suffix.size(), suffix.size(), suffix) != 0)
    return Localized("medal_" + id, id);
  const std::string tier = id.substr(0, first);
  const std::string kind = id.substr(first + 1, id.size() - suffix.size() - first - 1);
  const auto tierText = LocalizationSystem::GetLocalizedValue("medal_" + tier);
  const auto kindText = LocalizationSystem::GetLocalizedValue("medal_" + kind);
  // Both halves must have a text; with only one translated, the raw id is shown rather than a
  // mixed title.
  if (!tierText || !kindText) return id;
  return *kindText + " \u2013 " + *tierText;
}

// Acts only on a change of state, so the update can call it every time without switching objects
// again.
void SetShown(eng::GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

GameServicesOverlay* GameServicesOverlay::Build(eng::World& world, eng::GameObject& parent) {
  eng::GameObject* root = world.CreateObject("GameServicesCanvas", &parent);
  root->layer = 5;  // "UI"
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  canvas->matchWidthOrHeight = 0.5f;
  auto* overlay = root->AddComponent<GameServicesOverlay>();

  // The backdrop takes every pointer, so nothing under the screen can be pressed.
  eng::UIImage* back = content::MakeImage(world, root, "GameServicesPanel", Anchor::Stretch(), {0, 0}, {0, 0},
                                          eng::Color(0.05f, 0.05f, 0.08f, 0.96f));
  eng::GameObject* panelObject = &back->gameObject();
  eng::UIImage* card = content::MakeImage(world, panelObject, "GameServicesCard", Anchor::At(0.5f, 0.5f), {0, -20},
                                          {1400, 900}, content::palette::kBlue);
  card->shape = eng::ImageShape::RoundedRectangle;
  card->cornerRadius = 60;
  eng::GameObject* cardObject = &card->gameObject();
  // One title label serves both screens; whichever is open writes its own heading.
  overlay->title = content::MakeLabel(world, cardObject, "GameServicesTitle", Anchor::At(0.5f, 1), {0, -80},
                                      {1200, 110}, "", 72);

  eng::GameObject* boards = content::MakeRect(world, cardObject, "LeaderboardsList", Anchor::Stretch(), {0, 0}, {0, 0});
  const eng::Color dim(1, 1, 1, 0.75f);
  // Texts in the chosen language are set as the screen shows, so none is blank for a frame.
  overlay->headName = content::MakeLabel(world, boards, "LeaderboardsHeadName", Anchor::At(0.5f, 1), {-250, -190},
                                         {700, 60}, "", 38, dim);
  overlay->headBest = content::MakeLabel(world, boards, "LeaderboardsHeadBest", Anchor::At(0.5f, 1), {250, -190},
                                         {260, 60}, "", 38, dim);
  overlay->headLatest = content::MakeLabel(world, boards, "LeaderboardsHeadLatest", Anchor::At(0.5f, 1), {500, -190},
                                           {260, 60}, "", 38, dim);
  // Rows step down by 80 from -270 to -830 for the eighth, and the 70-high labels leave a gap of
  // 10 between them.
  for (int i = 0; i < kBoardRows; ++i) {
    const float y = -270.0f - 80.0f * float(i);
    const std::string n = std::to_string(i);
    // Each row has its own parent object, so hiding that one object hides its three labels
    // together.
    eng::GameObject* row = content::MakeRect(world, boards, "LeaderboardRow" + n, Anchor::Stretch(), {0, 0}, {0, 0});
    BoardRow r;
    r.row = row;
    r.name = content::MakeLabel(world, row, "LeaderboardName" + n, Anchor::At(0.5f, 1), {-250, y}, {700, 70}, "", 44);
    r.best = content::MakeLabel(world, row, "LeaderboardBest" + n, Anchor::At(0.5f, 1), {250, y}, {260, 70}, "", 44,
                                content::palette::kGold);
    r.latest = content::MakeLabel(world, row, "LeaderboardLatest" + n, Anchor::At(0.5f, 1), {500, y}, {260, 70}, "",
                                  44);
    overlay->boardRows.push_back(r);
  }
  overlay->boardsList = boards;

  eng::GameObject* medals = content::MakeRect(world, cardObject, "AchievementsList", Anchor::Stretch(), {0, 0}, {0, 0});
  // Two columns: every achievement there is fits without scrolling.
  constexpr int kPerColumn = (kAchievementRows + 1) / 2;
  for (int i = 0; i < kAchievementRows; ++i) {
    // With 19 rows, kPerColumn is 10: rows 0 to 9 fill the left column from -200 down to -794, and
    // row 10 starts the right one at -200 again.
    const float x = i < kPerColumn ? -330.0f : 330.0f;
    const float y = -200.0f - 66.0f * float(i % kPerColumn);
    overlay->achievementRows.push_back(content::MakeLabel(world, medals, "AchievementName" + std::to_string(i),
                                                          Anchor::At(0.5f, 1), {x, y}, {640, 60}, "", 40));
  }
  overlay->emptyNote = content::MakeLabel(world, medals, "AchievementsEmpty", Anchor::At(0.5f, 0.5f), {0, 0},
                                          {1200, 80}, "", 48, dim);
  overlay->achievementsList = medals;

  eng::UIButton* close = content::MakeLocalizedButton(world, panelObject, "btnCloseGameServices", Anchor::At(1, 1),
                                                      {-130, -90}, {260, 110}, "common_close", content::palette::kRed,
                                                      44);
  // The press only closes the screen in the services; hiding the panel is left to OnUpdate.
  close->onClick.Subscribe(
      [overlay] {
        if (auto* local = Local(overlay->world())) local->CloseScreen();
      },
      overlay);
  overlay->panel = panelObject;
  // Only the panel is switched off. The root stays active because it carries the component whose
  // update has to show the panel again.
  panelObject->SetActive(false);
  return overlay;
}

void GameServicesOverlay::OnUpdate() {
  // Without local services the screen counts as None, which hides the panel and both lists.
  eng::LocalGameServices* local = Local(world());
  const Screen screen = local ? local->openScreen() : Screen::None;
  SetShown(panel.Get(), screen != Screen::None);
  SetShown(boardsList.Get(), screen == Screen::Leaderboards);
  SetShown(achievementsList.Get(), screen == Screen::Achievements);
  if (screen == Screen::Leaderboards) ShowBoards();
  if (screen == Screen::Achievements) ShowAchievements();
}

void GameServicesOverlay::ShowBoards() {
  SetText(title, Localized("boards_title", "Leaderboards"));
  SetText(headName, Localized("boards_board", "Board"));
  SetText(headBest, Localized("boards_best", "Best"));
  SetText(headLatest, Localized("boards_latest", "Latest"));
  // Dereferenced without a test: OnUpdate calls this only when a screen is open, which requires
  // the services to exist. ShowAchievements relies on the same condition.
  const eng::LocalGameServices& local = *Local(world());
  const std::vector<std::string>& names = local.boardNames();
  for (size_t i = 0; i < boardRows.size(); ++i) {
    const BoardRow& r = boardRows[i];
    // With three boards, rows 0 to 2 show and rows 3 to 7 are hidden; the test below keeps names
    // from being indexed past its end.
    SetShown(r.row.Get(), i < names.size());
    if (i >= names.size()) continue;
    const eng::LocalGameServices::Board b = local.BoardOf(names[i]);
    SetText(r.name, BoardTitle(names[i]));
    SetText(r.best, std::to_string(b.best));
    SetText(r.latest, std::to_string(b.latest));
  }
}

void GameServicesOverlay::ShowAchievements() {
  SetText(title, Localized("medals_title", "Achievements"));
  SetText(emptyNote, Localized("medals_empty", "No achievements unlocked yet"));
  const std::set<std::string>& unlocked = Local(world())->unlocked();
  // The set is ordered, so medals are listed by id, not by when they were unlocked. The iterator
  // advances only while ids remain; later labels get an empty text, which also clears what they
  // showed before.
  auto it = unlocked.begin();
  for (const auto& row : achievementRows) {
    SetText(row, it != unlocked.end() ? MedalTitle(*it++) : std::string());
  }
  if (auto* note = emptyNote.Get()) SetShown(&note->gameObject(), unlocked.empty());
}
