/*
 * OnStart starts a coroutine that waits out kDelay, then loads the next scene.
 */
#include "game/screens/welcome_loading.h"

#include "engine/core/world.h"

void WelcomeLoading::OnStart() { StartSequence(LoadingHome()); }

eng::Sequence WelcomeLoading::LoadingHome() {
  co_await eng::WaitSeconds(kDelay);
  world().LoadScene("Home");
}
