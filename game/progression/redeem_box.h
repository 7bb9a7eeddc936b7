#pragma once
// The confirm of a redeem box, shared by the level's and the duel lobby's.
// Every code redeemed on this device is kept (upper-cased, comma-separated in
// "isGetRedeem"), so no code pays twice, whatever the service republishes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace eng {
class Animator;
class KeyValueStore;
}  // namespace eng

namespace progression {

enum class RedeemOutcome {
  EnterCode,     ///< The input is empty.
  NoConnection,  ///< No code was fetched this run.
  NotAvailable,  ///< The service's bonus is not one the game pays; nothing recorded.
  UsedOrWrong,   ///< Not the current code, or redeemed here before.
  Paid,
};

struct RedeemResult {
  RedeemOutcome outcome;
  int bonus = 0;  ///< The coins paid.
};

/// The banner phrase of an outcome other than Paid.
std::string_view RedeemPhrase(RedeemOutcome outcome);

/// The ASCII upper case the codes are compared and kept in.
std::string FoldCode(std::string_view code);
/// Whether `code` is in the stored list (an old single code is a list of one).
bool WasRedeemed(std::string_view stored, std::string_view code);

/// Checks `input` against the current code; on a match records the code,
/// then pays the bonus into the wallet (saturating) and flushes once.
RedeemResult ConfirmRedeem(eng::KeyValueStore& store, const std::string& input);

/// ConfirmRedeem, then the box's banner: the payment's text with the gift
/// sound, or the outcome's message. A correct code pays even while the banner
/// is busy (silently then).
RedeemResult ConfirmRedeemWithBanner(eng::KeyValueStore& store, eng::Animator* notiAnimator, const std::string& input);

/// The redeem box's confirm: with a code fetched, the service is asked first
/// whether it is still there; gone, the box says "No Internet Connection"
/// as when it was never reached. Then ConfirmRedeemWithBanner; `done` gets
/// the result (at once, or when the service has answered or given up).
void ConfirmRedeemOnline(eng::KeyValueStore& store, eng::Ref<eng::Animator> notiAnimator, const std::string& input,
                         std::function<void(const RedeemResult&)> done);

}  // namespace progression
