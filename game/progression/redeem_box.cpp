/*
 * Pays the bonus of the code held by RedeemCodeManager, once per code recorded in the store.
 * ConfirmRedeem judges the input, records the code and credits the wallet; ConfirmRedeemWithBanner
 * wraps it and shows the outcome; ConfirmRedeemOnline puts a connectivity check in front. The
 * redeemed codes live in one comma-separated string, and comparisons ignore ASCII case.
 */
#include "game/progression/redeem_box.h"

#include <cstdint>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/progression/redeem_code_manager.h"
#include "game/screens/notification_banner.h"
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"
#include "game/state/translate_phrase.h"

namespace progression {

// A wrong code and a used one share a phrase. Paid falls in with them, but ConfirmRedeemWithBanner
// builds its own text for that outcome.
std::string_view RedeemPhrase(RedeemOutcome outcome) {
  switch (outcome) {
    case RedeemOutcome::EnterCode: return "Pleaseenterredeem";
    case RedeemOutcome::NoConnection: return "No Internet Connection";
    case RedeemOutcome::NotAvailable: return "Code not available now";
    case RedeemOutcome::UsedOrWrong:
    case RedeemOutcome::Paid: break;
  }
  return "Your redeem";
}

std::string FoldCode(std::string_view code) {
  std::string out(code);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

// Compares whole entries: in "AB,CD" a search for "cd" passes "AB", moves start to 3 and matches
// "CD", while "c" finds nothing.
bool WasRedeemed(std::string_view stored, std::string_view code) {
  std::string wanted = FoldCode(code);
  size_t start = 0;
  // start equals the size after a trailing comma; substr then yields an empty entry, which is
  // skipped.
  while (start <= stored.size()) {
    size_t comma = stored.find(',', start);
    std::string_view entry = stored.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (!entry.empty() && FoldCode(entry) == wanted) return true;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return false;
}

RedeemResult ConfirmRedeem(eng::KeyValueStore& store, const std::string& input) {
  if (input.empty()) return {RedeemOutcome::EnterCode};
  RedeemCodeManager* manager = RedeemCodeManager::Instance.Get();
  if (!manager || manager->getCurrentCode().empty()) return {RedeemOutcome::NoConnection};
  const std::string code = FoldCode(manager->getCurrentCode());
  std::string stored = store.GetString(stored_keys::isGetRedeem, "");
  if (FoldCode(input) != code || WasRedeemed(stored, code)) return {RedeemOutcome::UsedOrWrong};
  // Asked before anything is written, so a right code without a payable bonus is not used up and
  // can be tried again.
  auto bonus = manager->PayableBonus();
  if (!bonus) return {RedeemOutcome::NotAvailable};
  // The code goes in first, so the wallet's flush makes both durable at once.
  store.SetString(stored_keys::isGetRedeem, stored.empty() ? code : stored + "," + code);
  CoinManager::AddSaturating(*bonus);
  CoinManager::UpCoin();
  return {RedeemOutcome::Paid, *bonus};
}

RedeemResult ConfirmRedeemWithBanner(eng::KeyValueStore& store, eng::Animator* notiAnimator, const std::string& input) {
  RedeemResult result = ConfirmRedeem(store, input);
  if (result.outcome != RedeemOutcome::Paid) {
    ShowNotification(notiAnimator, RedeemPhrase(result.outcome));
    return result;
  }
  // A trigger still set means another message is about to show, and writing the label now would
  // replace its text. The coins are already credited, so the outcome stays Paid.
  if (!notiAnimator || notiAnimator->IsInState(kNotificationShowState) || notiAnimator->IsTriggerSet("NotiShow"))
    return result;  // paid silently while the banner is busy
  eng::GameObject* holder = notiAnimator->gameObject().GetChild(0);
  eng::GameObject* label = holder ? holder->GetChild(0) : nullptr;
  if (auto* text = label ? label->GetComponent<eng::UIText>() : nullptr)
    text->text = NotificationText(TranslatePhrase("You have received") + " " + eng::FormatN0(int64_t(result.bonus)) + " " +
                                  TranslatePhrase("Coins"));
  PlayBankSet(&SoundBankClips::Gift, 2);
  notiAnimator->SetTrigger("NotiShow");
  return result;
}

// Runs done at once when the input or the current code is empty, since no probe could change that
// answer; otherwise done waits for the probe's callback.
void ConfirmRedeemOnline(eng::KeyValueStore& store, eng::Ref<eng::Animator> notiAnimator, const std::string& input,
                         std::function<void(const RedeemResult&)> done) {
  RedeemCodeManager* manager = RedeemCodeManager::Instance.Get();
  if (input.empty() || !manager || manager->getCurrentCode().empty()) {
    done(ConfirmRedeemWithBanner(store, notiAnimator.Get(), input));
    return;
  }
  // The store lives with the world, which outlives the manager's requests.
  manager->CheckReachable([&store, notiAnimator, input, done = std::move(done)](bool answered) {
    if (!answered) {
      ShowNotification(notiAnimator.Get(), RedeemPhrase(RedeemOutcome::NoConnection));
      done({RedeemOutcome::NoConnection});
      return;
    }
    // The Ref is resolved and the code compared only now, so a banner or code that changed during
    // the wait is taken as it stands.
    done(ConfirmRedeemWithBanner(store, notiAnimator.Get(), input));
  });
}

}  // namespace progression
