#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/hazards/hazard_builders.h"

namespace content {

namespace {
eng::GameObject* Placeholder(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec2 p) {
  auto* o = w.CreateObject(name, parent);
  o->localPosition = p;
  return o;
}
}  // namespace

eng::GameObject* AddTnt(eng::World& w, eng::GameObject* parent, eng::Vec2 p) { return Placeholder(w, parent, "TNT", p); }
eng::GameObject* AddTntWall(eng::World& w, eng::GameObject* parent, eng::Vec2 p, int) {
  return Placeholder(w, parent, "TNTWall", p);
}
eng::GameObject* AddMeteorShower(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float) {
  return Placeholder(w, parent, "MeteorShower", p);
}

}  // namespace content
