/*
 * Switches a title between two translated texts and drives the animator beside it. ChangeTitles
 * picks the branch from the score manager's new-best flag. For a record it only fires a trigger;
 * the text and colour change later, when an animation event arrives by name through HandleMessage.
 * The other branch changes them at once. Both set the text to scale 1 first.
 */
#include "game/screens/titlesanimation.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/play/score/score_manager.h"
#include "game/state/translate_phrase.h"

void titlesanimation::OnCreate() {
  titlex = TranslatePhrase("!!! BROKEN COMPLETED !!!");
  titlex1 = TranslatePhrase("!!!!! NEW RECORD !!!!!");
  if (auto* t = TitleText.Get()) {
    t->text = titlex;
    t->color = kNormalColor;
  }
}

void titlesanimation::SetScaleOne() {
  if (auto* t = TitleText.Get()) t->gameObject().localScale = {1, 1};
}

void titlesanimation::ChangeTitles() {
  ScoreManager* score = ScoreManager::Instance.Get();
  // Without a score manager the round counts as no record.
  if (!score || !score->isnewbestscore) {
    NormalTitle();
    return;
  }
  if (auto* a = Title.Get()) {
    a->Rebind();
    a->SetTrigger("changnow");
  }
}

void titlesanimation::NormalTitle() {
  SetScaleOne();
  if (auto* t = TitleText.Get()) {
    t->text = titlex;
    t->color = kNormalColor;
  }
  if (auto* a = Title.Get()) a->SetTrigger("backnormal");
}

void titlesanimation::AChangeTitles() {
  SetScaleOne();
  if (auto* t = TitleText.Get()) {
    t->text = titlex1;
    t->color = kRecordColor;
  }
}

void titlesanimation::ResetBase() { SetScaleOne(); }

bool titlesanimation::HandleMessage(const std::string& name) {
  if (name != "AChangeTitles") return false;
  AChangeTitles();
  return true;
}
