#include "game/state/settings_prefs.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/settings_panel_builder.h"

namespace {

struct SettingDefault {
  std::string_view key;
  int value;
};

constexpr SettingDefault kDefaults[] = {
    {SettingsPrefs::Sound, 1},           {SettingsPrefs::CameraShake, 1}, {SettingsPrefs::CameraZoomOnImpact, 1},
    {SettingsPrefs::CameraSlowMotion, 1}, {SettingsPrefs::CameraZoom, 9},
};

eng::KeyValueStore& Store() { return eng::World::Current()->store(); }

}  // namespace

void SettingsPrefs::OnCreate() {
  if (instance && instance != this) {
    world().Destroy(&gameObject());
  } else {
    instance = this;
    world().DontDestroyOnLoad(&gameObject());
  }
  eng::KeyValueStore& store = world().store();
  for (const SettingDefault& d : kDefaults)
    if (!store.HasKey(d.key)) store.SetInt(d.key, d.value);  // no flush, like the other first-run values
  Load();
}

void SettingsPrefs::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SettingsPrefs::Load() {
  const eng::KeyValueStore& store = Store();
  _sound = store.GetInt(Sound, 1) == 1;
  _shake = store.GetInt(CameraShake, 1) == 1;
  _zoom = store.GetInt(CameraZoomOnImpact, 1) == 1;
  _slow = store.GetInt(CameraSlowMotion, 1) == 1;
  // The camera distance is a step of the settings slider; a stored value
  // outside its range (0 would leave the camera with no view) reads as the
  // nearest end.
  _zoomCamera = std::clamp(store.GetInt(CameraZoom, 9), int(kCameraZoomMin), int(kCameraZoomMax));
}

void SettingsPrefs::Save() {
  eng::KeyValueStore& store = Store();
  store.SetInt(Sound, _sound ? 1 : 0);
  store.SetInt(CameraShake, _shake ? 1 : 0);
  store.SetInt(CameraZoomOnImpact, _zoom ? 1 : 0);
  store.SetInt(CameraSlowMotion, _slow ? 1 : 0);
  store.SetInt(CameraZoom, _zoomCamera);
  store.Save();
}
