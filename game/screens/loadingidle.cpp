/*
 * Each method sets one trigger on the same animator, called directly or by message name, and does
 * nothing when the reference is empty.
 */
#include "game/screens/loadingidle.h"

#include "engine/anim/animator.h"

void loadingidle::Show() {
  if (auto* a = idleMain.Get()) a->SetTrigger("idleon");
}

void loadingidle::Hide() {
  if (auto* a = idleMain.Get()) a->SetTrigger("idleoff");
}

bool loadingidle::HandleMessage(const std::string& name) {
  if (name == "Show") Show();
  else if (name == "Hide") Hide();
  else return false;
  return true;
}
