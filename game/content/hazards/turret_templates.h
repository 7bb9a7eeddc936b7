#pragma once
// The projectile templates of the turrets: turret and rain arrows, cannon
// balls, rockets and bullets.
namespace eng {
class World;
}

namespace content {

/// Registers the projectile templates (and the effects and the projectile
/// layer they need); again is harmless.
void RegisterTurretTemplates(eng::World& world);

}  // namespace content
