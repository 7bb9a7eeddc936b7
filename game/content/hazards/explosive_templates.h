#pragma once
// The object trees of the explosives: the TNT look, the explosion a box or a
// meteor carries, the wall's explosion and the meteor template.
namespace eng {
class GameObject;
class World;
}  // namespace eng
class EffectTNT;
class TNTWall;

namespace content {

inline constexpr const char* kMeteorTemplate = "Meteor";

/// Registers the meteor template (again is harmless).
void RegisterExplosiveTemplates(eng::World& world);

/// Draws a TNT block of `kTntSize` centred on `block`'s origin.
void AddTntLook(eng::GameObject& block);
/// A switched-off explosion (fireball, smoke and one push) under `parent`.
EffectTNT* AddTntExplosion(eng::World& world, eng::GameObject& parent);
/// A switched-off wall explosion for a wall of `height` blocks standing on
/// its origin.
TNTWall* AddTntWallExplosion(eng::World& world, eng::GameObject& parent, int height);

}  // namespace content
