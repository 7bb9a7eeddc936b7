// The offers' actions. Every ending but the golden key's hands the end panel
// back and marks the item used ("isItem" 0), so it cannot pay again.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_image.h"
#include "game/dialogues/dialogue_runner.h"
#include "game/dialogues/offer_dialogue.h"
#include "game/dialogues/player_dialogue.h"
#include "game/play/player_control_manager.h"
#include "game/screens/gui_manager.h"
#include "game/screens/notification_banner.h"
#include "game/screens/score_end_game.h"
#include "game/screens/screen_sounds.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

namespace {

eng::World* WorldOf(const OfferDialogue& offer) {
  DialogueSpeaker* s = offer.speaker();
  // A script not yet attached to a speaker falls back to the current world; callers test the
  // result for null.
  return s ? &s->world() : eng::World::Current();
}

void ItemUsed(eng::World* w) {
  if (w) w->store().SetInt(stored_keys::isItem, 0);
}

void RestartPanel() {
  if (GUIManager* gui = GUIManager::Instance.Get()) gui->RestartPanel();
}

}  // namespace

void OfferDialogue::Typing1() { PlayBankSet(&SoundBankClips::Typing, 1); }
void OfferDialogue::Typing2() { PlayBankSet(&SoundBankClips::Typing, 2); }
void OfferDialogue::PlaySoundClicked() { PlayClick(ParamsOf(kind_).clickClip); }

void OfferDialogue::ConvertCoin() {
  PlayBankClip(&SoundBankClips::CoinDrop);
  if (PlayerDialogue* d = PlayerDialogue::Instance.Get()) d->CoinParticle();
  // The amount comes from the kind's parameters, so the same action serves more than one offer
  // kind.
  CoinManager::coin += ParamsOf(kind_).amount;
  CoinManager::UpCoin();
  RestartPanel();
  ItemUsed(WorldOf(*this));
}

// Shared by the three WatchVideo actions below, which differ in name alone. On success the
// parameters' flag is set and the item is used up; a kind without a flag takes the refusal path
// even when an ad is loaded.
void OfferDialogue::RequestAd() {
  PlayClick(0);
  const OfferParams& p = ParamsOf(kind_);
  if (!AdsController::IsRewardLoaded() || !p.flag) {
    // Nothing to watch: no reward waits, the item stays, and the player
    // chooses again.
    if (auto* pcm = PlayerControlManager::Instance.Get())
      ShowNotification(pcm->NotiAnimator.Get(), "No ads now, try later please");
    // This only sets a flag. The runner reads it when the action returns, shows the outermost menu
    // and drops the HidePanel and EndDialogue steps that follow in the chain.
    if (DialogueRunner* runner = DialogueRunner::Instance.Get()) runner->ReturnToOuterMenu();
    return;
  }
  AllServicesControls::ShowRewardedAds();
  *p.flag = true;
  ItemUsed(WorldOf(*this));
}

void OfferDialogue::WatchVideo() { RequestAd(); }
void OfferDialogue::WatchVideoDiscount() { RequestAd(); }
void OfferDialogue::WatchVideoFreeOpen() { RequestAd(); }

void OfferDialogue::ShowAgainFinishPop() {
  RestartPanel();
  const OfferParams& p = ParamsOf(kind_);
  // `remove` is a pointer to a DataManager member function and may be null, in which case the call
  // is left out.
  if (p.remove && DataManager::Instance) (DataManager::Instance->*p.remove)(1);
  ItemUsed(WorldOf(*this));
}

void OfferDialogue::ShowAgainFinishPopFreeSpin() {
  RestartPanel();
  ItemUsed(WorldOf(*this));
}

void OfferDialogue::ShowAgainFinishPopUnlockMap() {
  RestartPanel();
  ItemUsed(WorldOf(*this));
}

void OfferDialogue::OpenNow() {
  PlayClick(0);
  eng::World* w = WorldOf(*this);
  if (GUIManager* gui = w ? w->FindObjectOfType<GUIManager>() : nullptr) gui->ShowBonusGame();
  ItemUsed(w);
}

// isItem is left alone here, unlike in the other endings. The loading view and the flag come
// before LoadScene, and each use of the world is guarded because WorldOf can return null.
void OfferDialogue::UseItemUnlockMap() {
  PlayClick(0);
  eng::World* w = WorldOf(*this);
  if (ScoreEndGame* end = w ? w->FindObjectOfType<ScoreEndGame>(true) : nullptr) end->ShowLoadingNow();
  BadLogic::isUsedUnlockMap = true;
  if (w) w->LoadScene("Main");  // at the end of the frame: the steps after this run first
}

// The runner calls this before it builds the chain, so the head is in place before the ShowPanel
// step. Just direct children named NPCHeadImage are changed, and a missing runner, panel or image
// leaves the sprite as it was; the base OnStart runs in each case.
void ConversationWithImage::OnStart() {
  DialogueRunner* runner = DialogueRunner::Instance.Get();
  eng::GameObject* panel = runner ? runner->dialoguePanel.Get() : nullptr;
  if (panel)
    for (eng::GameObject* child : panel->children())
      if (child->name == "NPCHeadImage")
        if (auto* image = child->GetComponent<eng::UIImage>()) SetSprite(*image, CharacterHeadSprite);
  OfferDialogue::OnStart();
}
