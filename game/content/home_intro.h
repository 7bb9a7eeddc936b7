#pragma once
// The home screen's intro in the world behind the panels: the ground, the
// wall and saw, the intro vehicles and the explosion at the wall.
#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng
class PanelAnimator;
class SlowMotionHome;

namespace content {

inline constexpr const char* kIntroExplosionTemplate = "IntroExplosion";

/// The camera's view of the intro on a screen of `aspect` (width / height):
/// the ground along the bottom and the saw, which the screen-shape table
/// raises further above the wall the wider the screen, whole inside it.
struct IntroView {
  eng::Vec2 center;
  float orthographicSize = 10;  ///< half the visible height
  float groundTop = 0;
  float vehicleStartX = 0;  ///< off the view's left edge
};
IntroView IntroViewFor(float aspect);

/// Registers the intro's explosion (particles and a push, at once on creation).
void RegisterIntroTemplates(eng::World& world);
/// Builds the intro and points `camera` at it; the impact shows `startPanel`
/// and slows down through `slow`.
void BuildHomeIntro(eng::World& world, eng::GameObject& camera, PanelAnimator& startPanel, SlowMotionHome& slow);

}  // namespace content
