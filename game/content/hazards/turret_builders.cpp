#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/hazards/hazard_builders.h"

namespace content {

namespace {
eng::GameObject* Placeholder(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec2 p, float rot) {
  auto* o = w.CreateObject(name, parent);
  o->localPosition = p;
  o->localRotation = rot;
  return o;
}
}  // namespace

eng::GameObject* AddArrowTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  return Placeholder(w, parent, "ArrowTurret", p, facing);
}
eng::GameObject* AddArrowRain(eng::World& w, eng::GameObject* parent, eng::Vec2 p) {
  return Placeholder(w, parent, "ArrowRain", p, 0);
}
eng::GameObject* AddCannonTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  return Placeholder(w, parent, "CannonTurret", p, facing);
}
eng::GameObject* AddRocketTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  return Placeholder(w, parent, "RocketTurret", p, facing);
}
eng::GameObject* AddBulletTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  return Placeholder(w, parent, "BulletTurret", p, facing);
}

}  // namespace content
