/*
 * Lists the saved custom levels in pages of reusable rows and leads to the editor, which first has
 * to be unlocked with coins. OnStart makes the rows under the anchors, and UpdatePage then refills
 * those same rows from allSceneFiles whenever the page changes. CreateNewLevel checks the stored
 * unlock flag and either goes on to OpenNewLevel, opens the purchase panel, or reports too few
 * coins. The level to edit is handed to the editor through the static fields of CustomizeManager
 * and BadLogic, so they are set before StartManager begins loading.
 */
#include "game/editor/custom_level_menu.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/editor/customize_manager.h"
#include "game/editor/load_part.h"
#include "game/screens/home_scripts.h"
#include "game/screens/screen_sounds.h"
#include "game/screens/start_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}
}  // namespace

// The first child is the unlocked look, and the second and third are the locked look. Children
// after the third are left as they are.
void CustomLevelMenu::ShowEditorLook(bool open) {
  eng::GameObject* e = EditorObj.Get();
  if (!e) return;
  for (int i = 0; i < e->childCount() && i < 3; ++i) e->GetChild(i)->SetActive(i == 0 ? open : !open);
}

void CustomLevelMenu::ReadSaves() {
  allSceneFiles = LevelFiles::ValidSaves();
  // Counting at least one anchor avoids a division by zero. The sum below rounds up: 7 saves on 3
  // anchors give (7 + 2) / 3 = 3 pages, and no saves give 0.
  const int anchors = std::max<int>(1, int(PointsToLoadPrefabs.size()));
  totalPages = (int(allSceneFiles.size()) + anchors - 1) / anchors;
}

void CustomLevelMenu::OnStart() {
  ShowEditorLook(world().store().GetInt(stored_keys::isUnlockEditor, 0) == 1);
  ReadSaves();
  for (auto& anchor : PointsToLoadPrefabs)
    if (auto* a = anchor.Get(); a && PrefabToLoad)
      if (LoadPart* row = PrefabToLoad(*a)) {
        row->menu = this;
        allLoadParts.push_back(row);
      }
  UpdatePage();
}

void CustomLevelMenu::UpdatePage() {
  const size_t anchors = PointsToLoadPrefabs.size();
  // Index of the page's first save: with 4 anchors, page 2 starts at save 8. Rows left over on a
  // short last page are switched off.
  size_t next = size_t(actualPage) * anchors;
  for (auto& r : allLoadParts) {
    LoadPart* row = r.Get();
    if (!row) continue;
    if (next < allSceneFiles.size()) {
      row->gameObject().SetActive(true);
      row->SetInfo(allSceneFiles[next++]);
    } else {
      row->gameObject().SetActive(false);
    }
  }
  const int p = actualPage + 1;
  const std::string label = "[ " + std::to_string(p) + "/" + std::to_string(totalPages) + " ]";
  // With a single page the label and the arrows are left untouched, so a caller that comes down
  // from several pages has to hide them itself, as ResetPages does.
  if (actualPage == 0 && totalPages < 2) return;
  if (auto* t = PagesInfoText.Get()) t->text = label;
  if (actualPage == 0) {
    Show(NextBack[0], false);
    Show(NextBack[1], true);
  } else {
    Show(NextBack[0], true);
    Show(NextBack[1], true);
  }
}

void CustomLevelMenu::Next() {
  // There is a next page only if a save lies beyond the current one: 3 anchors and 3 saves give 3
  // < 3, so page 0 stays. The next arrow remains visible on the last page, and this test is what
  // stops it there.
  if (PointsToLoadPrefabs.size() * size_t(actualPage + 1) < allSceneFiles.size()) {
    ++actualPage;
    UpdatePage();
  }
}

void CustomLevelMenu::Back() {
  if (actualPage > 0) {
    --actualPage;
    UpdatePage();
  }
}

void CustomLevelMenu::ResetPages() {
  ReadSaves();
  // The current page may be gone after a delete: show the last one.
  actualPage = std::clamp(actualPage, 0, std::max(0, totalPages - 1));
  if (totalPages < 2) {
    Show(NextBack[0], false);
    Show(NextBack[1], false);
    if (auto* t = PagesInfoText.Get()) t->text = "";
  }
  UpdatePage();
}

void CustomLevelMenu::OpenNewLevel(bool hideMore) {
  PlayClick(0);
  // With saves on disk the list panel opens; with none, the menu goes straight to an empty level.
  if (!LevelFiles::ValidSaves().empty()) {
    PlayClick(0);
    Show(CustomPanel, true);
    if (auto* start = StartManager::Instance.Get()) start->OffOtherObjs(hideMore);
    ResetPages();
    return;
  }
  // These statics outlive the scene, so a level opened earlier must be cleared or the editor would
  // start with its name.
  CustomizeManager::CurrentSceneFile.reset();
  CustomizeManager::SceneFile.clear();
  BadLogic::isEditCustom = true;
  if (auto* start = StartManager::Instance.Get()) start->MainCustomLoading();
}

void CustomLevelMenu::GoCustomize() { OpenNewLevel(true); }

void CustomLevelMenu::CreateNewLevel(bool hideMore) {
  if (world().store().GetInt(stored_keys::isUnlockEditor, 0) == 1) {
    OpenNewLevel(hideMore);
    return;
  }
  if (CoinManager::CheckBuy(kEditorPrice)) {
    PlayClick(0);
    if (auto* start = StartManager::Instance.Get()) start->OffOtherObjs(hideMore);
    if (auto* a = PanelBuy.Get()) a->SetTrigger("On");
    return;
  }
  PlayBankSet(&SoundBankClips::LockCharacter, 0);
  if (auto* home = _home.Get()) home->NotEnoughCoins();
}

void CustomLevelMenu::BuyEditor() {
  // Checked again before anything changes: 9,999 coins return here, exactly 10,000 go through and
  // leave 0.
  if (CoinManager::coin <= kEditorPrice - 1) return;
  PlayBankSet(&SoundBankClips::LockMap, 1);
  world().store().SetInt(stored_keys::isUnlockEditor, 1);
  CoinManager::coin -= kEditorPrice;
  CoinManager::UpCoin();
  world().store().Save();
  ShowEditorLook(true);
  CancelBuyEditor();
}

void CustomLevelMenu::CancelBuyEditor() {
  if (auto* a = PanelBuy.Get()) a->SetTrigger("Off");
  if (auto* start = StartManager::Instance.Get()) start->ReShowBack();
}

void CustomLevelMenu::CloseCustomPanel() {
  PlayClick(2);
  Show(CustomPanel, false);
  // Also sends the purchase panel its Off trigger and brings back what the start screen had put
  // away.
  CancelBuyEditor();
}

void CustomLevelMenu::CreateNew() {
  PlayClick(0);
  CustomizeManager::CurrentSceneFile.reset();
  CustomizeManager::SceneFile.clear();
  BadLogic::isEditCustom = true;
  if (auto* start = StartManager::Instance.Get()) start->MainCustomLoading();
}

void CustomLevelMenu::OpenLevel(int buildIndex) { world().LoadScene(buildIndex); }
