/*
 * Fills the world with state, service and progression singletons in that order, then adds a camera
 * that clears to black and the object carrying WelcomeLoading.
 */
#include "game/content/boot_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/progression/progression_singletons.h"
#include "game/screens/welcome_loading.h"
#include "game/services/service_singletons.h"
#include "game/state/state_singletons.h"

namespace content {

void BuildBootScene(eng::World& w) {
  game::CreateStateSingletons(w);
  game::CreateServiceSingletons(w);
  game::CreateProgressionSingletons(w);
  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Black();
  // Comes last, so the singletons already exist when this component is added.
  w.CreateObject("WelcomeLoading")->AddComponent<WelcomeLoading>();
}

}  // namespace content
