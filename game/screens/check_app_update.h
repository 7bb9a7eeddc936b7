#pragma once
// The home screen's duel button: with enough coins it leaves for the duel
// lobby, otherwise it opens the not-enough-coins panel. The button is off
// until a connectivity probe (one plain GET) has completed, answered or not.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/content/home_settings.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
}  // namespace eng
class HomeScripts;

/// What the probe needs of an HTTP client: one GET, reported when it ends.
class ProbeClient {
 public:
  virtual ~ProbeClient() = default;
  /// Starts a GET of `url`; `done` runs later on the main thread, with true
  /// when the request failed in transport (no answer at all).
  virtual void Get(const std::string& url, std::function<void(bool transportError)> done) = 0;
};

class CheckAppUpdate : public eng::Component {
 public:
  static constexpr int kDuelCoins = 50;
  /// A client standing in for the engine's HTTP client (tests); none uses the engine's.
  static inline ProbeClient* client = nullptr;
  /// Where the home screen's probe asks, and how long the engine's client may take.
  static inline std::string probeAddress{home_settings::kProbeUrl};
  static inline double probeTimeoutSeconds = home_settings::kProbeTimeoutSeconds;

  eng::Ref<eng::Animator> NotEnoughtAnimator;  ///< the not-enough-coins panel: "On"
  eng::Ref<HomeScripts> _homescript;
  eng::Ref<eng::UIButton> Pvpbtn;
  eng::Ref<eng::GameObject> LoadingObj;
  std::string probeUrl;  ///< the address the probe asks

  void ClickPVP();
  /// The Click[0] sound, then the store page.
  void OpenURL();

  void OnCreate() override;

 private:
  eng::Sequence Probe();
  bool probeCompleted_ = false;
};
