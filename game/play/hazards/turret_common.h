#pragma once
// What every turret and projectile shares: finding the head, aiming a
// transform at it, the "Player" layer test and the stick-and-fade of arrows
// and bullets.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Collider2D;
class GameObject;
class ShapeRenderer;
class World;
}  // namespace eng
class EffectRocket;

namespace turret {

/// The ragdoll's head (tagged "Head"), or null.
eng::GameObject* FindHead(eng::World& world);
/// Degrees about the view axis that turn the local x axis from `from` towards `to`.
float AimDegrees(eng::Vec2 from, eng::Vec2 to);
/// Turns `turret` so that its local x axis points at `target`.
void AimAt(eng::GameObject& turret, const eng::GameObject& target);
bool OnPlayerLayer(const eng::GameObject& object);
bool IsPlatform(const eng::GameObject& object);
/// A rotation in degrees brought into [0, 360).
float Normalized360(float degrees);

/// Switches off a projectile's collider and body, so that, hanging under a
/// body part, it adds no shape or mass to the part's body.
void RemovePhysics(eng::GameObject& projectile);
/// Gives the collider and body back (a pooled projectile used again).
void RestorePhysics(eng::GameObject& projectile);

/// Waits 2 s, then lowers the renderer's alpha from 1.0 to 0.1 in ten steps
/// of 0.1 s; returns 0.1 s after the last step.
eng::Sequence FadeOut(eng::Ref<eng::ShapeRenderer> look);

/// The explosion of a cannon ball or rocket at `at`: slow motion, camera
/// shake, impact zoom 3, then the effect moved there, switched on and played.
void Explode(eng::Vec2 at, const eng::Ref<EffectRocket>& effect);

}  // namespace turret
