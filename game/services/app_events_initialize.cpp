/*
 * Brings up the app events SDK and reports the activation, at once if the SDK is already
 * initialised, otherwise from the init callback. A second callback stops and restarts game time as
 * the game is hidden and shown.
 */
#include "game/services/app_events_initialize.h"

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"

void AppEventsInitialize::OnCreate() {
  eng::AppEventsSdk& sdk = eng::PlatformServices::Of(world()).appEvents();
  if (sdk.IsInitialized()) {
    Activate();
    return;
  }
  eng::Ref<AppEventsInitialize> self(this);
  sdk.Init(
      [self] {
        AppEventsInitialize* c = self.Get();
        if (!c) return;
        eng::PlatformServices& p = eng::PlatformServices::Of(c->world());
        // The callback alone does not prove success, so the state is asked again before
        // activating.
        if (!p.appEvents().IsInitialized()) {
          p.log().Write("app events: failed to initialise the SDK");
          return;
        }
        c->Activate();
      },
      [self](bool shown) {
        if (AppEventsInitialize* c = self.Get()) c->OnHideGame(shown);
      });
}

void AppEventsInitialize::Activate() {
  eng::AppEventsSdk& sdk = eng::PlatformServices::Of(world()).appEvents();
  sdk.ActivateApp();
  sdk.LogAppEvent(eng::kActivatedAppEvent);
}

void AppEventsInitialize::OnHideGame(bool shown) {
  isGameHidden = !shown;
  // A time scale of 0 holds scaled waits while the game is hidden.
  world().time.timeScale = shown ? 1.0f : 0.0f;
}
