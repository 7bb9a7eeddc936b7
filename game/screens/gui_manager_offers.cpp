// GUIManager: the restore after an item reveal, the offers' rewarded-ad
// feedbacks, the item offer in the player's language, and the redeem box it
// hosts.
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_text.h"
#include "game/dialogues/player_dialogue.h"
#include "game/progression/redeem_box.h"
#include "game/screens/gui_manager.h"
#include "game/screens/score_end_game.h"
#include "game/screens/screen_sounds.h"
#include "game/state/bad_logic.h"
#include "game/state/check_show_coin.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/phrase_library.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

namespace {

constexpr float kCoinLabelDelay = 1;  // real s: the end panel may have stopped the clock

// The position in this list is the item's index in every language's OfferObjects array, so the
// names must keep the order in which the scene fills those arrays: "COUPON" is index 3 in all
// eleven.
constexpr const char* kItemNames[] = {"PURPLE DIAMOND", "BLUE DIAMOND", "RED DIAMOND", "COUPON", "TREASURE", "KEY"};

// An empty reference is skipped, so a scene may leave any of these objects unset.
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* p = o.Get()) p->SetActive(on);
}

void SetScaleOne(eng::GameObject* o) {
  if (o) o->localScale = {1, 1};
}

}  // namespace

// Common exit of an item reveal, reached after a paid diamond or discount offer and after a failed
// ad. Each target is optional and handled on its own.
void GUIManager::RestartPanel() {
  if (auto* a = BlackArea.Get()) {
    a->Rebind();
    a->SetTrigger("blackgo");
  }
  PlayClick(5);
  SetScaleOne(FinishPopup.Get());
  SetScaleOne(StartObj.Get());
  SetScaleOne(MissionObj.Get());
  if (auto* b = Booster.Get()) SetScaleOne(&b->gameObject());
  for (auto* o : {&TransitionObj, &Par1, &Par2, &Par3}) SetShown(*o, false);
  // The revealed item's display goes with the reveal, or it stays over the panel.
  if (ScoreEndGame* end = scoreEndGame.Get())
    for (auto* o : {&end->Diamond1Obj, &end->Diamond2Obj, &end->Diamond3Obj, &end->DiscountObj, &end->FreeSpinObj,
                    &end->UnlockMapObj})
      SetShown(*o, false);
  // The label is refreshed by a sequence, so callers that change the wallet need not touch the
  // label themselves.
  StartSequence(UpdateTextCoinLater());
}

eng::Sequence GUIManager::UpdateTextCoinLater() {
  co_await eng::WaitRealSeconds(kCoinLabelDelay);
  UpdateTextCoin();
}

void GUIManager::OfferAdFailed() {
  bool* flags[] = {&BadLogic::isWatchVideoDiamond1, &BadLogic::isWatchVideoDiamond2, &BadLogic::isWatchVideoDiamond3,
                   &BadLogic::isWatchVideoDiscount, &BadLogic::isWatchVideoFreeOpen};
  bool pending = false;
  // The exchange reads and clears each flag in one step, and |= does not short-circuit, so every
  // flag is cleared even after one was found set. With two set, both are dropped and the panel is
  // restored once.
  for (bool* f : flags) pending |= std::exchange(*f, false);
  // With no offer waiting, the call changes nothing on screen.
  if (pending) RestartPanel();
}

void GUIManager::DiamondFeedback(int coins) {
  PlayBankClip(&SoundBankClips::CoinDrop);
  if (auto* d = PlayerDialogue::Instance.Get()) d->CoinParticle();
  // The coins are added before RestartPanel, whose delayed label refresh follows a second later.
  CoinManager::coin += coins;
  CoinManager::UpCoin();
  RestartPanel();
}

void GUIManager::DiamondFeedback1() { DiamondFeedback(1000); }
void GUIManager::DiamondFeedback2() { DiamondFeedback(2000); }
void GUIManager::DiamondFeedback3() { DiamondFeedback(3000); }

void GUIManager::DiscountFeedBack() {
  PlayBankClip(&SoundBankClips::Item);
  RestartPanel();
  if (DataManager::Instance) DataManager::Instance->AddDiscount2(1);
}

GUIManager::OfferObjects* GUIManager::OffersOf(const std::string& language) {
  // The table points at this object's own arrays, so the result is no copy and is valid only as
  // long as this GUIManager.
  std::pair<const char*, OfferObjects*> table[] = {
      {"English", &English}, {"Spanish", &Spanish}, {"Arabic", &Arabic},   {"German", &German},
      {"Korean", &Korean},   {"French", &French},   {"Russian", &Russian}, {"Japanese", &Japanese},
      {"Italian", &Italian}, {"Portuguese", &Portuguese}, {"Chinese", &Chinese}};
  for (auto& [name, offers] : table)
    if (language == name) return offers;
  return nullptr;
}

int GUIManager::ItemIndex(const std::string& itemName) {
  for (int i = 0; i < int(std::size(kItemNames)); ++i)
    if (itemName == kItemNames[i]) return i;
  // An empty or differently cased name also ends here; callers must test for -1 before indexing.
  return -1;
}

void GUIManager::CheckLange() {
  auto& store = world().store();
  std::string key(PhraseLibrary::CurrentLanguage);
  // The stored name is compared as it is; with none stored the library speaks English.
  std::string language = store.HasKey(key) ? store.GetString(key) : PhraseLibrary::Language();
  OfferObjects* offers = OffersOf(language);
  int item = ItemIndex(store.GetString(stored_keys::iteamname));
  // Both checks must precede the indexing: -1 cast to size_t would be a huge index. "Spanish" with
  // "COUPON" passes and shows Spanish[3].
  if (!offers || item < 0) return;
  SetShown((*offers)[size_t(item)], true);
}

// --- the redeem box ---------------------------------------------------------------------

void GUIManager::ConfirmRedeemBtn() {
  auto* input = RedeemcodeInputField.Get();
  // Without an input field the code becomes an empty string and still goes to the redeem call.
  _redeemcode = input ? input->text() : std::string();
  progression::ConfirmRedeemOnline(world().store(), NotiAnimator, _redeemcode,
                                   [self = eng::Ref<GUIManager>(this)](const progression::RedeemResult& r) {
                                     // The callback holds a reference, not a raw this, and
                                     // resolves it when the result arrives, because the screen may
                                     // be gone by then.
                                     GUIManager* gui = self.Get();
                                     // Any outcome but Paid leaves both coin labels as they are.
                                     if (!gui || r.outcome != progression::RedeemOutcome::Paid) return;
                                     gui->UpdateTextCoin();
                                     if (auto* label = CheckShowCoin1::Instance.Get()) label->UpdateTextCoins();
                                   });
}
