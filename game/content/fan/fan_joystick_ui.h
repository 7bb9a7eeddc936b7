#pragma once
// The fan's on-screen joystick of the level: the stick shown in flight (with
// its lock while no vane is owned and the fan's time left), the preview's
// joystick button and the panel that sells the joystick for good.
namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class World;
}  // namespace eng
class CameraEffectBeforeGame;
class PlayerControlManager;

namespace content {

struct FanJoystickUI {
  eng::GameObject* holder = nullptr;  ///< shown in flight
  eng::GameObject* stick = nullptr;   ///< on while the fan is unlocked
  eng::GameObject* lock = nullptr;
  eng::GameObject* timeBar = nullptr;
  eng::UIImage* timeFill = nullptr;
  eng::UIButton* open = nullptr;       ///< the preview's joystick button
  eng::UIButton* buy = nullptr;
  eng::UIButton* close = nullptr;
  eng::Animator* buyPanel = nullptr;   ///< "JoystickOn", "JoystickOff"
};

/// Builds the stick, the preview's joystick button and the buy panel on
/// `canvas` (build them under the panels that must cover them).
FanJoystickUI BuildFanJoystick(eng::World& world, eng::GameObject& canvas);
/// Hands them to the round driver and the preview and binds the buttons.
void WireFanJoystick(const FanJoystickUI& ui, PlayerControlManager& pcm, CameraEffectBeforeGame& preview);

}  // namespace content
