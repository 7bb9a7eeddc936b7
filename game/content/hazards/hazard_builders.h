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
// rotation in degrees (0 shoots to the right). A map keeps its turrets under
// one root object: their re-targeting controller lives on that root.
eng::GameObject* AddArrowTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
eng::GameObject* AddArrowRain(eng::World& world, eng::GameObject* parent, eng::Vec2 position);
eng::GameObject* AddCannonTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
eng::GameObject* AddRocketTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
eng::GameObject* AddBulletTurret(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
// A cannon or rocket launcher placed as a prop: aimed at the head from its
// start, tagged "CanonTower" / "RocketTower" for the round driver's restart,
// and outside the map's retargeters.
eng::GameObject* AddCannonProp(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);
eng::GameObject* AddRocketProp(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);

// Explosives and meteors. A TNT box is centred on `position`; a wall stands
// on `position` (its bottom centre), `height` boxes tall; a meteor shower's
// spawn points lie 4 units apart along `width`, centred on `position`, so
// place it high above the map.
eng::GameObject* AddTnt(eng::World& world, eng::GameObject* parent, eng::Vec2 position);
eng::GameObject* AddTntWall(eng::World& world, eng::GameObject* parent, eng::Vec2 position, int height);
eng::GameObject* AddMeteorShower(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float width);

// A bounce pad standing on `position` (its bottom centre), of kind 0..3 (the
// tags "Padding" .. "Padding3"); a glove whose fist punches along `facing`.
eng::GameObject* AddBouncePad(eng::World& world, eng::GameObject* parent, eng::Vec2 position, int kind);
eng::GameObject* AddGlove(eng::World& world, eng::GameObject* parent, eng::Vec2 position, float facing);

}  // namespace content
