/*
 * A request is checked against the animator's state and its pending trigger before anything
 * changes. Text, sound and trigger then follow in that order, so the new text is in place before
 * the banner is told to move.
 */
#include "game/screens/notification_banner.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/screens/screen_sounds.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/translate_phrase.h"

std::string NotificationText(std::string_view translatedPhrase) {
  return "::::: " + std::string(translatedPhrase) + " :::::";
}

bool ShowNotification(eng::Animator* notiAnimator, std::string_view phrase) {
  if (!notiAnimator) return false;
  // A request already waiting for the next animator update counts as showing.
  if (notiAnimator->IsInState(kNotificationShowState) || notiAnimator->IsTriggerSet("NotiShow")) return false;
  // A missing holder or label skips only the text; the sound and the trigger still follow and the
  // result is still true.
  eng::GameObject* holder = notiAnimator->gameObject().GetChild(0);
  eng::GameObject* label = holder ? holder->GetChild(0) : nullptr;
  if (auto* text = label ? label->GetComponent<eng::UIText>() : nullptr) text->text = NotificationText(TranslatePhrase(phrase));
  PlayBankSet(&SoundBankClips::LockMap, 0);
  notiAnimator->SetTrigger("NotiShow");
  return true;
}
