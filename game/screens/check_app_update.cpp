/*
 * Switches the duel button off at creation, sends one GET and switches the button on when the
 * request ends, whatever its outcome. A press then compares the coins with the duel price and
 * either starts the duel scene through the home script or triggers the panel for too few coins.
 */
#include "game/screens/check_app_update.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui_button.h"
#include "game/screens/home_scripts.h"
#include "game/screens/screen_sounds.h"
#include "game/services/all_services_controls.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"

void CheckAppUpdate::OnCreate() {
  if (auto* b = Pvpbtn.Get()) b->interactable = false;
  StartSequence(Probe());
}

eng::Sequence CheckAppUpdate::Probe() {
  // The answer is not used: an answer and a transport error both end the wait.
  if (client) {
    // The callback holds a Ref instead of `this`, so an answer that arrives after the component is
    // gone is dropped.
    client->Get(probeUrl, [self = eng::Ref<CheckAppUpdate>(this)](bool) {
      if (CheckAppUpdate* c = self.Get()) c->probeCompleted_ = true;
    });
  } else {
    eng::HttpRequestOptions options;
    options.connectTimeoutSeconds = options.totalTimeoutSeconds = probeTimeoutSeconds;
    eng::HttpClient::Of(world()).Get(probeUrl, [this](const eng::HttpResponse&) { probeCompleted_ = true; }, this,
                                     options);
  }
  co_await eng::WaitUntil([this] { return probeCompleted_; });
  if (auto* b = Pvpbtn.Get()) b->interactable = true;
}

void CheckAppUpdate::ClickPVP() {
  HomeScripts* home = _homescript.Get();
  // Exactly 50 coins are enough, and nothing is deducted here.
  if (CoinManager::coin >= kDuelCoins) {
    DataManager* data = DataManager::Instance;
    // The play count is raised only while it is 0 or less; later duels leave it alone.
    if (data && data->PlayTimesPVP() <= 0) {
      if (home) home->PvPScene();
      if (auto* o = LoadingObj.Get()) o->SetActive(true);
      data->AddPlayTimePVP(1);
    } else {
      if (auto* o = LoadingObj.Get()) o->SetActive(true);
      if (home) home->PvPScene();
    }
    return;
  }
  if (home) home->HideOtherPanels();
  if (auto* a = NotEnoughtAnimator.Get()) a->SetTrigger("On");
  HomeScripts::isClickBackKey = true;
}

void CheckAppUpdate::OpenURL() {
  PlayClick(0);
  AllServicesControls::OpenUrl(AllServicesControls::UrlStore);
}
