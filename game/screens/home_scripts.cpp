#include "game/screens/home_scripts.h"

#include "game/screens/loading_scripts.h"

void HomeScripts::OnCreate() {
  if (auto* l = loadingScripts.Get()) l->StartLoadingIn();
  isClickBackKey = false;
}
