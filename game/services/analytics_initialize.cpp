/*
 * On start, asks the analytics service to check its dependencies; the callback calls DefaultApp on
 * status 0 and logs any other status.
 */
#include "game/services/analytics_initialize.h"

#include <string>

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"

void AnalyticsInitialize::OnStart() {
  eng::Ref<AnalyticsInitialize> self(this);
  eng::PlatformServices::Of(world()).analytics().CheckAndFixDependencies([self](int status) {
    AnalyticsInitialize* c = self.Get();
    // The answer may come after the component is gone.
    if (!c) return;
    eng::PlatformServices& p = eng::PlatformServices::Of(c->world());
    if (status == 0) p.analytics().DefaultApp();
    else p.log().Write("analytics: could not resolve the dependencies (status " + std::to_string(status) + ")");
  });
}
