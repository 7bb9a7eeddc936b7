/*
 * Builds two tables from the room's players and keeps them current through room events. Both
 * create their labels empty and index the rows by actor number, so an event for a player who had
 * no row at creation is ignored. The live table fills a row when that player's properties change;
 * the results table also fills all rows once in OnStart, after its phrases are translated. Row
 * texts are addressed by child order, so the order in which labels are made must match the order
 * in which they are written.
 */
#include "game/duel/player_overview_panel_pvp.h"

#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui.h"
#include "game/content/duel/duel_settings.h"
#include "game/content/ui_kit.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/stickman_config.h"
#include "game/state/phrase_library.h"
#include "game/state/stored_keys.h"

namespace {

// A missing property gives an empty string, which callers use to tell "not published" from a real
// 0. Strings come from the other phone, so they are escaped before they reach a label. The last
// read expects a float: std::get throws if the value holds some other type.
std::string ValueText(const eng::RoomPlayer& p, std::string_view key) {
  const eng::rooms::Value* v = p.Get(std::string(key));
  if (!v) return "";
  if (auto* s = std::get_if<std::string>(v)) return eng::EscapeMarkup(*s);
  if (auto* i = std::get_if<int32_t>(v)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(v)) return *b ? "True" : "False";
  std::ostringstream out;  // the shortest text of a float: 1.25, 3
  out << std::get<float>(*v);
  return out.str();
}

std::string NameText(const eng::RoomPlayer& p) {
  return "P" + std::to_string(p.actor) + " [" + eng::EscapeMarkup(p.nickname) + "]";
}

// Two players side by side across the panel's top: the first on the left.
struct RowLayout {
  int texts;
  float textHeight, fontSize, width;
};
constexpr RowLayout kOverviewRows{3, 60, 42, 1200};
constexpr RowLayout kResultRows{7, 62, 36, 1600};

// Index 0 takes the left half and any other index the right, so the layout has room for two
// players. With kOverviewRows each row is 600 wide and 3 * 60 = 180 high, centred at x -300 or 300
// and y -90; its labels sit at y -30, -90 and -150.
eng::GameObject* MakeRow(eng::World& w, eng::GameObject* parent, const eng::RoomPlayer& p, size_t index,
                         const RowLayout& layout) {
  const float width = layout.width, textHeight = layout.textHeight, rowHeight = textHeight * float(layout.texts);
  auto* row = content::MakeRect(w, parent, "Row" + std::to_string(p.actor), content::Anchor::At(0.5f, 1),
                                {index == 0 ? -width / 4 : width / 4, -rowHeight / 2}, {width / 2, rowHeight});
  // The colour follows the player number, while the row's name and map key use the actor number.
  const eng::Color colour = StickmanConfig::GetColor(p.number);
  for (int i = 0; i < layout.texts; ++i) {
    auto* t = content::MakeLabel(w, row, "Text" + std::to_string(i), content::Anchor::At(0.5f, 1),
                                 {0, -textHeight / 2 - i * textHeight}, {width / 2 - 20, textHeight}, "",
                                 layout.fontSize, colour);
    // Labels take no touches, so they can't block controls beneath them.
    t->raycastTarget = false;
  }
  return row;
}

// Children without a text are skipped, so an index here counts texts, in the order MakeRow created
// them.
std::vector<eng::UIText*> Texts(eng::GameObject* row) {
  std::vector<eng::UIText*> out;
  for (auto& c : row->children())
    if (auto* t = c->GetComponent<eng::UIText>()) out.push_back(t);
  return out;
}

}  // namespace

void PlayerOverviewPanelPVP::OnCreate() {
  eng::RoomsClient& rooms = duel::Rooms(world());
  size_t i = 0;
  for (const eng::RoomPlayer& p : rooms.players())
    playerListEntries[p.actor] = MakeRow(world(), &gameObject(), p, i++, kOverviewRows);
  // Passing this as the second argument ties the handler to the panel, whose members the lambda
  // uses.
  rooms.playerPropertiesUpdate.Subscribe([this](const eng::RoomPlayer& p, const eng::rooms::Properties&) { Update(p); },
                                         this);
  rooms.playerLeft.Subscribe(
      [this](eng::RoomPlayer& p) {
        auto it = playerListEntries.find(p.actor);
        if (it == playerListEntries.end() || !it->second) return;
        auto texts = Texts(it->second.Get());
        // Index 2 is the status line that Update also writes. The row itself stays, so the name
        // and last score remain readable after the player has gone.
        if (texts.size() > 2) texts[2]->text = PhraseLibrary::Translate("LEFT");
      },
      this);
}

void PlayerOverviewPanelPVP::Update(const eng::RoomPlayer& p) {
  auto it = playerListEntries.find(p.actor);
  // The row is held by a Ref, so it is tested as well as looked up: the map entry can outlast the
  // object.
  if (it == playerListEntries.end() || !it->second) return;
  auto texts = Texts(it->second.Get());
  if (texts.size() < 3) return;
  // A player who has not published a score yet shows 0, not a bare caption.
  std::string score = ValueText(p, StickmanConfig::score);
  texts[0]->text = NameText(p);
  texts[1]->text = PhraseLibrary::Translate("SCORE") + (score.empty() ? "0" : score);
  texts[2]->text = PhraseLibrary::Translate("STATUS") + ValueText(p, StickmanConfig::PlayerLivesPVP);
  // Holds the texts of the row updated last, not those of the whole table.
  _text.assign(texts.begin(), texts.end());
}

// Needs eight phrases in a fixed order: 0 to 4 are the row captions, 5 to 7 the units for seconds,
// flips and times. There is no bounds check, so a shorter list reads past its end. With AirSco
// 250, AirTi 2.5 and untranslated phrases, the fourth text is "AIR TIME SCORE 250 (2.5 SECONDS)".
std::vector<std::string> PlayerResultOverviewPanel::RowTexts(const eng::RoomPlayer& p,
                                                             const std::vector<std::string>& ph) {
  using K = StickmanConfig;
  return {NameText(p),
          std::string(40, '_'),
          ph[0] + " " + ValueText(p, K::DamageSco),
          ph[1] + " " + ValueText(p, K::AirSco) + " (" + ValueText(p, K::AirTi) + " " + ph[5] + ")",
          ph[2] + " " + ValueText(p, K::FlipSco) + " (" + ValueText(p, K::FlipTi) + " " + ph[6] + ")",
          ph[3] + " " + ValueText(p, K::BoneSco) + " (" + ValueText(p, K::BoneTi) + " " + ph[7] + ")",
          ph[4] + " " + ValueText(p, K::TotalSco)};
}

void PlayerResultOverviewPanel::OnCreate() {
  eng::RoomsClient& rooms = duel::Rooms(world());
  size_t i = 0;
  for (const eng::RoomPlayer& p : rooms.players())
    playerListEntries[p.actor] = MakeRow(world(), &gameObject(), p, i++, kResultRows);
  // Two only while the opponent is really in the room.
  world().store().SetInt(stored_keys::CurrntPVP, int(rooms.players().size()) >= 2 ? 2 : 1);
  // Only the scale of the placement is applied, equally on both axes, so the rows keep their
  // proportions.
  content::duel::Placement at = content::duel::ResultContentPlacement(world().screenWidth(), world().screenHeight());
  gameObject().localScale = {at.scale, at.scale};
  rooms.playerPropertiesUpdate.Subscribe([this](const eng::RoomPlayer& p, const eng::rooms::Properties&) { Update(p); },
                                         this);
  // A departure lowers the stored count to 1, which a stake settled after this point will read.
  // The leaver's row is kept with the scores already shown.
  rooms.playerLeft.Subscribe(
      [this](eng::RoomPlayer&) {
        world().store().SetInt(stored_keys::CurrntPVP, 1);
        world().store().Save();
      },
      this);
}

// The phrases must be set before the loop, because Update builds every caption from them. The loop
// also shows properties that were published before this panel subscribed, for which no further
// event may come.
void PlayerResultOverviewPanel::OnStart() {
  damageScore = PhraseLibrary::Translate("DAMAGE SCORE");
  airScore = PhraseLibrary::Translate("AIR TIME SCORE");
  flipScore = PhraseLibrary::Translate("FLIP SCORE");
  bonebreakScore = PhraseLibrary::Translate("BONE BREAKING SCORE");
  totalScore = PhraseLibrary::Translate("TOTAL SCORE");
  seconds = PhraseLibrary::Translate("SECONDS");
  flips = PhraseLibrary::Translate("FLIPS");
  times = PhraseLibrary::Translate("TIMES");
  for (const eng::RoomPlayer& p : duel::Rooms(world()).players()) Update(p);
}

void PlayerResultOverviewPanel::Update(const eng::RoomPlayer& p) {
  auto it = playerListEntries.find(p.actor);
  if (it == playerListEntries.end() || !it->second) return;
  auto texts = Texts(it->second.Get());
  std::vector<std::string> rows =
      RowTexts(p, {damageScore, airScore, flipScore, bonebreakScore, totalScore, seconds, flips, times});
  // Stops at the shorter of the two lists, so a row with fewer labels is filled as far as it goes.
  for (size_t i = 0; i < texts.size() && i < rows.size(); ++i) texts[i]->text = rows[i];
  _text.assign(texts.begin(), texts.end());
}
