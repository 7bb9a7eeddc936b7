#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "game/content/hazards/explosive_templates.h"
#include "game/content/hazards/explosive_tuning.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/explosives/meteor_script.h"
#include "game/play/hazards/explosives/tnt_wall.h"
#include "game/play/hazards/explosives/tnt_script.h"
#include "game/play/hazards/explosives/tnt_wall_script.h"

// Where each one stands: a TNT box is centred on `position`; a TNT wall
// stands on `position` (its bottom centre) and is `height` boxes tall; a
// meteor shower's spawn points lie on a line of `width` centred on
// `position` (put it well above the map: meteors fall from there).

namespace content {

eng::GameObject* AddTnt(eng::World& w, eng::GameObject* parent, eng::Vec2 p) {
  auto* box = w.CreateObject("TNT", parent);
  box->localPosition = p;
  box->AddComponent<eng::BoxCollider2D>(kTntSize);  // static: no body of its own
  AddTntLook(*box);
  auto* tnt = box->AddComponent<TNTScript>();
  tnt->breakForce = kTntBreakForce;
  tnt->effect = AddTntExplosion(w, *box);
  return box;
}

eng::GameObject* AddTntWall(eng::World& w, eng::GameObject* parent, eng::Vec2 p, int height) {
  height = std::max(height, 1);
  auto* wall = w.CreateObject("TNTWall", parent);
  wall->localPosition = p;
  float tall = kTntSize.y * float(height);
  wall->AddComponent<eng::BoxCollider2D>(eng::Vec2{kTntSize.x, tall}, eng::Vec2{0, tall * 0.5f});
  for (int i = 0; i < height; ++i) {
    auto* block = w.CreateObject("Block" + std::to_string(i), wall);
    block->localPosition = {0, kTntSize.y * (float(i) + 0.5f)};
    AddTntLook(*block);
  }
  auto* script = wall->AddComponent<TNTWallScript>();
  script->breakForce = kTntWallBreakForce;
  script->effect = AddTntWallExplosion(w, *wall, height);
  return wall;
}

eng::GameObject* AddMeteorShower(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float width) {
  RegisterExplosiveTemplates(w);
  auto* shower = w.CreateObject("MeteorShower", parent);
  shower->localPosition = p;
  auto* script = shower->AddComponent<MeteorScript>();
  script->meteo = kMeteorTemplate;
  script->number = kMeteorsPerTry;
  script->secondsDrop = kMeteorSecondsDrop;
  width = std::max(width, 0.0f);
  int points = 1 + int(width / kMeteorSpawnSpacing);
  for (int i = 0; i < points; ++i) {
    auto* at = w.CreateObject("pointSpawn" + std::to_string(i), shower);
    float t = points == 1 ? 0.5f : float(i) / float(points - 1);
    at->localPosition = {(t - 0.5f) * width, 0};
    script->pointSpawn.push_back(at);
  }
  return shower;
}

}  // namespace content
