// The shuriken, knife and spike a thrower makes per shot, and the chain link.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/content/layers.h"
#include "game/content/traps/trap_looks.h"
#include "game/content/traps/trap_projectile_builders.h"
#include "game/content/traps/trap_tuning.h"

namespace content {

namespace {

using namespace trap_look;

// A straight flyer: no gravity, solid, on the projectile layer (which does
// not meet itself, so a salvo's copies never knock each other away).
void FlyingBody(eng::GameObject& root, float mass) {
  root.layer = kLayerProjectile;
  auto* rb = root.AddComponent<eng::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(mass);
}

}  // namespace

void BuildShuriken(eng::GameObject& root) {
  FlyingBody(root, kShurikenMass);
  root.AddComponent<eng::CircleCollider2D>(kShurikenRadius);
  // A four-pointed star with a hole.
  std::vector<eng::Vec2> star;
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * eng::kPi / 4 + eng::kPi / 8;
    float r = i % 2 == 0 ? kShurikenRadius * 1.25f : kShurikenRadius * 0.42f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  Polygon(root, std::move(star), kBlade, kProjectileOrder);
  Circle(root, kShurikenRadius * 0.45f, {}, kDarkSteel, kProjectileOrder + 1, 0);
}

// Points along +x; a throw to the left mirrors it.
void BuildKnife(eng::GameObject& root) {
  FlyingBody(root, kKnifeMass);
  root.AddComponent<eng::BoxCollider2D>(kKnifeSize);
  float h = kKnifeSize.x * 0.5f, t = kKnifeSize.y * 0.5f;
  Box(root, {kKnifeSize.x * 0.32f, kKnifeSize.y}, {-h + kKnifeSize.x * 0.16f, 0}, kWood, kProjectileOrder);
  Polygon(root, {{-h + kKnifeSize.x * 0.32f, -t * 0.8f}, {h * 0.55f, -t * 0.8f}, {h, 0}, {h * 0.4f, t * 0.9f},
                 {-h + kKnifeSize.x * 0.32f, t * 0.9f}},
          kBlade, kProjectileOrder + 1);
}

// Points down; a spike thrown upwards is mirrored.
void BuildSpike(eng::GameObject& root) {
  FlyingBody(root, kSpikeMass);
  root.AddComponent<eng::BoxCollider2D>(kSpikeSize);
  float w = kSpikeSize.x * 0.5f, h = kSpikeSize.y * 0.5f;
  Polygon(root, {{-w, h}, {w, h}, {w * 0.35f, -h * 0.2f}, {0, -h}, {-w * 0.35f, -h * 0.2f}}, kBlade,
          kProjectileOrder);
  Box(root, {kSpikeSize.x * 1.4f, kSpikeSize.y * 0.12f}, {0, h * 0.9f}, kDarkSteel, kProjectileOrder + 1);
}

// A ring of the chain. Its body type is set by the chain when it starts.
void BuildChainLink(eng::GameObject& root) {
  auto* rb = root.AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Static);
  rb->SetMass(kChainLinkMass);
  root.AddComponent<eng::CircleCollider2D>(kChainLinkRadius);
  Circle(root, kChainLinkRadius * 2, {}, kSteel, kItemOrder + 1, 0.05f);
  Circle(root, kChainLinkRadius * 0.9f, {}, kDarkSteel, kItemOrder + 2, 0);
}

}  // namespace content
