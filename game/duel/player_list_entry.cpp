/*
 * Keeps one player's row up to date and, on the local player's row, turns clicks on the ready
 * button into a published ready flag. Initialize has to set ownerId before OnStart runs, since
 * OnStart uses it to tell the local row from the other. Notices share one animator, and its
 * current state name decides whether one is showing.
 */
#include "game/duel/player_list_entry.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/lobby_main_panel.h"
#include "game/duel/stickman_config.h"
#include "game/screens/notification_banner.h"
#include "game/screens/screen_sounds.h"
#include "game/state/phrase_library.h"
#include "game/state/sound_bank_clips.h"

void PlayerListEntry::Initialize(int actorNumber, const std::string& nickname) {
  ownerId = actorNumber;
  // Escaped so that markup typed into a nickname is not read as formatting.
  if (auto* t = PlayerNameText.Get()) t->text = eng::EscapeMarkup(nickname);
  ApplyNumberColour();
}

// Changes only what is drawn; isPlayerReady is left alone. The image's enabled state is what
// ReadyMarkShown reads back.
void PlayerListEntry::SetPlayerReady(bool ready) {
  if (auto* l = PlayerReadyLabel.Get()) l->text = PhraseLibrary::Translate(ready ? "READYClicked" : "READYBefore");
  if (auto* i = PlayerReadyImage.Get()) i->SetEnabled(ready);
}

bool PlayerListEntry::ReadyMarkShown() const {
  auto* i = PlayerReadyImage.Get();
  return i && i->enabled();
}

void PlayerListEntry::OnEnable() {
  // Rows listen for numbers only while enabled; the owner drops the handler.
  duel::Rooms(world()).numbersChanged.Subscribe([this] { ApplyNumberColour(); }, this);
}

void PlayerListEntry::ApplyNumberColour() {
  const eng::RoomPlayer* p = duel::Rooms(world()).Player(ownerId);
  // The player may not be in the room's list; the colours then stay as they are until the next
  // number change.
  if (!p) return;
  eng::Color c = StickmanConfig::GetColor(p->number);
  if (auto* t = PlayerNameText.Get()) t->color = c;
  if (auto* s = spr.Get()) s->color = c;
}

void PlayerListEntry::OnStart() {
  waitClient = PhraseLibrary::Translate("WaitClientN");
  waitHost = PhraseLibrary::Translate("WaitHostN");
  waitComponent = PhraseLibrary::Translate("WaitDefault");
  if (auto* i = PlayerReadyImage.Get()) i->SetEnabled(false);
  auto& rooms = duel::Rooms(world());
  // The other player's row stops here: it has no button to press and must not publish properties
  // for the local player.
  if (ownerId != rooms.localActor()) {
    if (auto* b = PlayerReadyButton.Get()) b->gameObject().SetActive(false);
    return;
  }
  // If a TotalSco of 900 is still held from an earlier match, a score of 0 differs from it, so
  // ReadFinalScore does not take the old result as final. The int32_t matters, as that reader
  // accepts no other type.
  rooms.SetLocalProperties({{std::string(StickmanConfig::IsPlayerReadyPVP), isPlayerReady},
                            {std::string(StickmanConfig::score), int32_t(0)}});
  if (auto* b = PlayerReadyButton.Get()) b->onClick.Subscribe([this] { OnReadyToggle(); }, this);
}

void PlayerListEntry::ShowNotice(const std::string& text) {
  auto* a = Notifi.Get();
  if (!a || a->currentStateName() == kNotificationShowState) return;
  if (auto* t = NotifiText.Get()) t->text = text;
  a->SetTrigger("NotiShow");
}

void PlayerListEntry::OpponentReady() {
  auto* a = Notifi.Get();
  auto* t = NotifiText.Get();
  // Matches on the text, so only the host's waiting notice is taken down and a different one stays
  // up.
  if (a && t && a->currentStateName() == kNotificationShowState && t->text == waitHost) a->Play("NotificationIdle");
}

std::string PlayerListEntry::ShownNotice() const {
  auto* a = Notifi.Get();
  auto* t = NotifiText.Get();
  return a && t && a->currentStateName() == kNotificationShowState ? t->text : std::string();
}

void PlayerListEntry::OnReadyToggle() {
  auto& rooms = duel::Rooms(world());
  if (rooms.players().size() != 2) {
    auto* a = Notifi.Get();
    // Checked before the sound, so repeated clicks while a notice is up stay silent. ShowNotice
    // has the same check, but it would come too late for the sound.
    if (a && a->currentStateName() == kNotificationShowState) return;
    PlayBankSet(&SoundBankClips::LockCharacter, 0);
    ShowNotice(waitComponent);
    return;
  }
  PlayClick(0);
  isPlayerReady = !isPlayerReady;
  SetPlayerReady(isPlayerReady);
  duel::SetLocal(world(), StickmanConfig::IsPlayerReadyPVP, isPlayerReady);
  // Read after SetPlayerReady, so it reflects the new state: switching ready off shows no notice,
  // and neither does a row without a label.
  const bool labelReady = PlayerReadyLabel && PlayerReadyLabel->text == PhraseLibrary::Translate("READYClicked");
  if (rooms.IsMaster()) {
    LobbyMainPanel* lobby = LobbyMainPanel::Instance.Get();
    if (lobby) lobby->LocalPlayerPropertiesUpdated();
    // The host's notice: it is ready and the guest is not yet.
    PlayerListEntry* guest = lobby ? lobby->SecondRow() : nullptr;
    if (labelReady && guest && !guest->ReadyMarkShown()) ShowNotice(waitHost);
  } else if (labelReady) {
    ShowNotice(waitClient);
  }
}
