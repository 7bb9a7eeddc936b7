#pragma once
// Builders that place one hazard in a map: each makes the hazard's object tree
// under `parent` at a local position and returns its root. Maps call these;
// the hazards' own folders say how each behaves.
#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// Turrets (arrows, cannon balls, rockets, bullets). `facing` is the turret's
// rotation in degrees (0 shoots to the right).
eng::GameObject* AddArrowTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
eng::GameObject* AddArrowRain(eng::World& world, eng::GameObject* parent, eng::Vec2 position);
eng::GameObject* AddCannonTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
eng::GameObject* AddRocketTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
eng::GameObject* AddBulletTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);

// Explosives and meteors.
eng::GameObject* AddTnt(eng::World& world, eng::GameObject* parent, eng::Vec2 position);
eng::GameObject* AddTntWall(eng::World& world, eng::GameObject* parent, eng::Vec2 position, int height);
eng::GameObject* AddMeteorShower(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float width);

}  // namespace content
