#pragma once
// The home screen's intro in the world behind the panels: the ground, the
// wall and saw, the intro vehicles and the explosion at the wall.
namespace eng {
class GameObject;
class World;
}  // namespace eng
class PanelAnimator;
class SlowMotionHome;

namespace content {

inline constexpr const char* kIntroExplosionTemplate = "IntroExplosion";

/// Registers the intro's explosion (particles and a push, at once on creation).
void RegisterIntroTemplates(eng::World& world);
/// Builds the intro and points `camera` at it; the impact shows `startPanel`
/// and slows down through `slow`.
void BuildHomeIntro(eng::World& world, eng::GameObject& camera, PanelAnimator& startPanel, SlowMotionHome& slow);

}  // namespace content
