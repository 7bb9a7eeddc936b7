/*
 * Registers one template per entry of kProps, named by its index, whose builder hangs hazards on
 * the template's root. BuildProp's switch and the table are tied only by that index, so reordering
 * the table changes which object a shop name and price belong to, and an entry without a case
 * gives an empty prop.
 */
#include "game/content/props/prop_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_renderer.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/content/props/prop_table.h"

namespace content {

namespace {

// Heights over the ground at which each hazard stands on it.
constexpr float kTurretY = 0.6f;
constexpr float kGunY = 0.9f;
constexpr float kGloveY = 1.0f;
constexpr float kTntY = 0.5f;
// Props 0, 19, 20 and 21 are placed this much above their spot; a post
// carries them down to the ground.
constexpr float kRaise = 1.25f;

void AddPost(eng::World& w, eng::GameObject& root) {
  auto* post = w.CreateObject("PropPost", &root);
  auto* look = post->AddComponent<eng::ShapeRenderer>();
  look->size = {0.45f, kRaise};
  // Centred half a height down, the post spans from the root at 0 to -1.25.
  look->offset = {0, -kRaise * 0.5f};
  look->color = eng::Color(0.35f, 0.30f, 0.26f, 1);
  look->outlineColor = eng::Color(0, 0, 0, 0.5f);
  look->outlineWidth = 0.04f;
  look->sortingOrder = 5;
}

// Nothing here lifts the root: for the props with a post, whoever places them adds kRaise, and
// hazard heights stay relative to the root.
void BuildProp(eng::World& w, eng::GameObject& r, int n) {
  eng::GameObject* p = &r;
  switch (n) {
    case 0: AddPost(w, r); AddCannonProp(w, p, {0, kTurretY}, 180); break;
    case 1: AddTnt(w, p, {0, kTntY}); break;
    case 2: AddTntWall(w, p, {0, 0}, 3); break;
    case 3: AddTntWall(w, p, {0, 0}, 5); break;
    case 4: AddCannonProp(w, p, {0, kTurretY}, 180); break;
    case 5: AddTnt(w, p, {-0.6f, kTntY}); AddTnt(w, p, {0.6f, kTntY}); break;
    case 6: AddRocketProp(w, p, {0, kTurretY}, 180); break;
    case 7: AddBulletTurret(w, p, {0, kGunY}, 180); break;
    // Props 8 and 9 differ only in the angle, 180 for GLOVE LEFT and 0 for GLOVE RIGHT.
    case 8: AddGlove(w, p, {0, kGloveY}, 180); break;
    case 9: AddGlove(w, p, {0, kGloveY}, 0); break;
    case 10: AddTntWall(w, p, {0, 0}, 7); break;
    case 11: AddCannonProp(w, p, {0, kTurretY}, 180); AddTnt(w, p, {1.4f, kTntY}); break;
    case 12: AddRocketProp(w, p, {0, kTurretY}, 180); AddTnt(w, p, {1.4f, kTntY}); break;
    case 13:
      // Two boxes rest at height 0.5 and the third is centred above them at 1.5.
      AddTnt(w, p, {-0.55f, kTntY}); AddTnt(w, p, {0.55f, kTntY}); AddTnt(w, p, {0, kTntY + 1});
      break;
    case 14: AddCannonProp(w, p, {-1, kTurretY}, 180); AddCannonProp(w, p, {1, kTurretY}, 180); break;
    case 15: AddBulletTurret(w, p, {-0.6f, kGunY}, 180); AddTntWall(w, p, {1, 0}, 3); break;
    case 16: AddGlove(w, p, {-0.7f, kGloveY}, 180); AddGlove(w, p, {0.7f, kGloveY}, 0); break;
    case 17: AddCannonProp(w, p, {-0.6f, kTurretY}, 180); AddTntWall(w, p, {1, 0}, 4); break;
    case 18: AddRocketProp(w, p, {-1, kTurretY}, 180); AddRocketProp(w, p, {1, kTurretY}, 180); break;
    case 19: AddPost(w, r); AddRocketProp(w, p, {0, kTurretY}, 180); break;
    case 20: AddPost(w, r); AddBulletTurret(w, p, {0, kGunY}, 180); break;
    case 21:
      AddPost(w, r); AddCannonProp(w, p, {-0.7f, kTurretY}, 180); AddCannonProp(w, p, {0.7f, kTurretY}, 180);
      break;
    default: break;
  }
}

}  // namespace

void RegisterPropTemplates(eng::World& w) {
  for (int n = 0; n < int(kProps.size()); ++n) {
    std::string name = std::string(kPropTemplatePrefix) + std::to_string(n);
    // Checked per name, so a repeated call registers only what is still absent.
    if (w.HasTemplate(name)) continue;
    // The index is copied for later builds, but the world is held by reference and must outlive
    // the template.
    w.RegisterTemplate(name, [&w, n](eng::GameObject& root) { BuildProp(w, root, n); });
  }
}

}  // namespace content
