#include "apps/game/app_services.h"

#include <cstdio>

#include "engine/anim/tween_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

AppServices::AppServices(eng::World& world, bool windowed) : world_(world) {
  ui_ = world.AddSystem(std::make_unique<eng::UIEventSystem>(world));
  eng::TweenSystem::Of(world);
  if (windowed) {
    auto sdl = std::make_unique<eng::SdlAudioBackend>();
    std::string error;
    if (!sdl->Open(&error)) std::fprintf(stderr, "sound is off: %s\n", error.c_str());
    world.AddSystem(std::make_unique<eng::AudioSystem>(std::move(sdl)));
  } else {
    auto rec = std::make_unique<eng::RecordingAudioBackend>();
    recording_ = rec.get();
    world.AddSystem(std::make_unique<eng::AudioSystem>(std::move(rec)));
  }
}

eng::ScriptRunner::Hooks AppServices::ScriptHooks() {
  eng::ScriptRunner::Hooks hooks;
  hooks.uiAction = [this](const std::string& name, eng::UiAction action) -> std::string {
    eng::GameObject* o = eng::FindUIElement(world_, name);
    if (!o) return "no UI element named '" + name + "' is shown";
    auto* button = o->GetComponent<eng::UIButton>();
    if (!button) return "'" + name + "' is not a button";
    if (!button->IsInteractable()) return "button '" + name + "' is not interactable";
    switch (action) {
      case eng::UiAction::Press: button->Press(); break;
      case eng::UiAction::Release: button->Release(); break;
      case eng::UiAction::Tap: button->Click(); break;
    }
    return {};
  };
  hooks.visibleTexts = [this] { return eng::VisibleTextsJson(world_); };
  return hooks;
}
