/*
 * Adds UI events and audio to a world and lets a script act on the UI and read it through hooks.
 */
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
    // A failed Open only costs the sound: the backend goes into the audio system all the same and
    // construction carries on.
    if (!sdl->Open(&error)) std::fprintf(stderr, "sound is off: %s\n", error.c_str());
    world.AddSystem(std::make_unique<eng::AudioSystem>(std::move(sdl)));
  } else {
    auto rec = std::make_unique<eng::RecordingAudioBackend>();
    // Taken before the move below, since rec is empty after it; the audio system gets the
    // ownership.
    recording_ = rec.get();
    world.AddSystem(std::make_unique<eng::AudioSystem>(std::move(rec)));
  }
}

// The hooks capture this, so the AppServices must outlive whatever holds them.
eng::ScriptRunner::Hooks AppServices::ScriptHooks() {
  eng::ScriptRunner::Hooks hooks;
  // A scripted press goes through the pointer hit-test at the element's
  // visible centre, exactly as a player's touch would.
  hooks.uiAction = [this](const std::string& name, eng::UiAction action) -> std::string {
    eng::UIReach reach = eng::ReachUIElement(world_, name);
    if (!reach.ok()) return reach.error;
    eng::InputEvent e;
    e.position = reach.point;
    // Press sends only the down event and Release only the up; another action sends down, then up.
    if (action != eng::UiAction::Release) {
      e.kind = eng::InputEvent::Kind::PointerDown;
      world_.input.Push(e);
    }
    if (action != eng::UiAction::Press) {
      e.kind = eng::InputEvent::Kind::PointerUp;
      world_.input.Push(e);
    }
    return {};
  };
  hooks.visibleTexts = [this] { return eng::VisibleTextsJson(world_); };
  hooks.shownControls = [this] { return eng::ShownControlsJson(world_); };
  return hooks;
}
