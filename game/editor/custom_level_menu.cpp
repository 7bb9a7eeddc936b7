#include "game/editor/custom_level_menu.h"

#include "game/screens/screen_sounds.h"
#include "game/screens/start_manager.h"
#include "game/state/bad_logic.h"

void CustomLevelMenu::GoCustomize() {
  PlayClick(0);
  BadLogic::isEditCustom = true;
  if (auto* start = StartManager::Instance.Get()) start->MainCustomLoading();
}
