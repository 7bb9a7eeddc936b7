/*
 * Fills one list row from an achievement's data and the store, then carries out its claim.
 * SetValueAchi keeps the key, target, reward and index that OnClickMoney works from, so it has to
 * run before a tap can pay. A claim writes the flag and the coins first; StartDone then waits and
 * triggers the clip, whose end comes back through HandleMessage as ADoneNow.
 */
#include "game/progression/achiement_item.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/play/fx.h"
#include "game/progression/achievements.h"
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/localization_system.h"
#include "game/state/stored_keys.h"
#include "game/state/translate_phrase.h"

namespace {

constexpr float kDoneDelay = 0.5f;  // real seconds from the claim to the row's clip

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::string TableText(const std::string& key) {
  // A key without an entry in the table is shown as its own lower-cased text.
  return LocalizationSystem::GetLocalizedValue(Lower(key)).value_or(Lower(key));
}

void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (auto* p = o.Get()) p->SetActive(shown);
}

}  // namespace

std::string AchiementItem::InfoText(const std::string& title, float current, float target,
                                    const std::string& description) {
  return title + " <color=black>" + eng::ShortestFloat(current) + "/" + eng::ShortestFloat(target) + "</color> " +
         description;
}

void AchiementItem::OnStart() {
  // A second subscription would make one tap call OnClickMoney twice.
  if (bound_) return;
  bound_ = true;
  if (auto* b = btn_Money.Get())
    b->onClick.Subscribe([self = eng::Ref<AchiementItem>(this)] {
      // The handler holds a Ref, not a bare pointer, so a tap after the row is gone does nothing.
      if (auto* s = self.Get()) s->OnClickMoney();
    }, this);
}

void AchiementItem::SetValueAchi(float id, const std::string& infor1, const std::string& infor2, const std::string& key,
                                 float progress, float money) {
  KeyPlayerpref = key;
  TargetProgress = progress;
  Money = money;
  Id = id;
  if (auto* t = text_Money.Get()) t->text = eng::FormatN0(int64_t(money));
  if (auto* t = text_Name.Get()) t->text = TranslatePhrase(infor1);
  const auto& store = world().store();
  const float current = store.GetFloat(key, 0);
  const bool claimed = store.GetFloat(stored_keys::AchiKey(int(id)), 0) != 0;
  // For a target of 20, progress 12.5 shows neither button nor mark, 20 unclaimed shows the
  // button, and 20 claimed shows the mark.
  const bool reached = current >= progress;
  if (auto* b = btn_Money.Get()) {
    // A claim made earlier on this same row left the button disabled.
    b->interactable = true;
    b->gameObject().SetActive(reached && !claimed);
  }
  Show(DoneAchi, reached && claimed);
  if (auto* t = text_infor.Get()) t->text = InfoText(TableText(infor1), current, progress, TableText(infor2));
}

void AchiementItem::OnClickMoney() {
  auto& store = world().store();
  // Id is the table index carried as a float; the claim key is built from its whole number.
  const int index = int(Id);
  // A row already claimed, or not reached, pays nothing (a second tap, a stale row).
  if (store.GetFloat(stored_keys::AchiKey(index), 0) != 0 || store.GetFloat(KeyPlayerpref, 0) < TargetProgress) return;
  PlayClick(0);
  Show(DoneAchi, true);
  if (auto* b = btn_Money.Get()) {
    b->interactable = false;
    b->gameObject().SetActive(false);
  }
  // The claim and its coins are stored together: an interrupted clip loses neither.
  store.SetFloat(stored_keys::AchiKey(index), 1);
  CoinManager::coin += int(Money);
  // UpCoin flushes the store, so the flag must be set before it to land in the same save.
  CoinManager::UpCoin();
  StartSequence(StartDone());
}

eng::Sequence AchiementItem::StartDone() {
  co_await eng::WaitRealSeconds(kDoneDelay);
  PlayClick(4);
  // The clip reports its end as ADoneNow; with no animator nothing would send that, so the row is
  // finished directly.
  if (auto* a = anim.Get()) a->SetTrigger("On");
  else ADoneNow();
}

void AchiementItem::ADoneNow() {
  if (FXSound::instance) PlayRandomFx(FXSound::instance->coinPickup);
  // The panel is found among the row's parents; a row outside one skips the label and is still
  // hidden.
  if (auto* panel = gameObject().GetComponentInParent<Achievements>()) panel->UpdateTextCoin();
  gameObject().SetActive(false);
}

void AchiementItem::DisActiveBtn() {
  if (auto* b = btn_Money.Get()) b->gameObject().SetActive(false);
}

bool AchiementItem::HandleMessage(const std::string& name) {
  if (name == "ADoneNow") ADoneNow();
  else return false;
  return true;
}
