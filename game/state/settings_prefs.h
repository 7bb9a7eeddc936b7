#pragma once
// The player's five settings as process-wide values for the camera, slow motion,
// audio and ads code, mirrored in five stored keys. A persistent scene object
// loads them; the first one created wins and later copies destroy their object
// (their set-up still runs).
#include <string_view>

#include "engine/core/component.h"
#include "game/state/stored_keys.h"

class SettingsPrefs : public eng::Component {
 public:
  static constexpr std::string_view Sound = stored_keys::Sound;
  static constexpr std::string_view CameraShake = stored_keys::CameraShake;
  static constexpr std::string_view CameraZoomOnImpact = stored_keys::CameraZoomOnImpact;
  static constexpr std::string_view CameraSlowMotion = stored_keys::CameraSlowMotion;
  static constexpr std::string_view CameraZoom = stored_keys::CameraZoom;

  static inline bool _sound = true;   ///< Music and effects audible.
  static inline bool _shake = true;   ///< Camera shake on hits.
  static inline bool _zoom = true;    ///< Camera zoom on impact.
  static inline bool _slow = true;    ///< Slow motion on bone breaks and explosions.
  static inline int _zoomCamera = 9;  ///< Camera distance step.

  static inline SettingsPrefs* instance = nullptr;

  /// Reads the five keys (a switch is on only when it holds exactly 1).
  static void Load();
  /// Writes the five values (switches as 1 or 0) and flushes the store.
  static void Save();

  void OnCreate() override;
  void OnDestroy() override;
};
