/*
 * Builds the templates of the level's effects: short particle bursts for dust, blood, coins and
 * gears, a still blood splat, and the TNT and rocket explosions. The bursts carry a component that
 * handles their end or their hits, whereas an explosion holds a fireball that does not play by
 * itself and pushing forces that stay inactive until its effect component sets them off. The
 * shared helpers keep sorting, radius and force the same across the effects that use them.
 */
#include "game/content/effect_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "game/content/layers.h"
#include "game/play/decor/decorative_effects.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/effects/self_ending_effects.h"
#include "game/play/ragdoll/hit_control.h"

namespace content {

namespace {

// Effects draw over the ragdoll (its parts and overlays sort 9..12).
constexpr int kEffectOrder = 15;
// Below the ragdoll's 9 to 12, so a body passes in front of the blood stains.
constexpr int kSplatOrder = 5;

// The explosions push each body part on its own: a 2 kg torso piece at half
// the radius gets about 1/2 × force × 0.02 s / 2 kg of speed from one burst.
constexpr float kExplosionRadius = 4;
// With these values the formula gives 1/2 * 1500 * 0.02 / 2 = 7.5 units per second. The triple
// explosion could give up to three times that, less what the part loses by moving away between
// bursts.
constexpr float kExplosionForce = 1500;

// Callers pass a duration no shorter than their longest particle lifetime, 1.2 and 1.2 for blood
// for example. Raise the two together, so that a burst is not taken as over while particles still
// fly.
eng::ParticleSystem* AddParticles(eng::GameObject& root, float duration) {
  auto* ps = root.AddComponent<eng::ParticleSystem>();
  ps->duration = duration;
  ps->sortingOrder = kEffectOrder;
  return ps;
}

void BuildDust(eng::GameObject& root) {
  auto* ps = AddParticles(root, 0.8f);
  ps->burstCount = 10;
  ps->startLifetime = {0.4f, 0.8f};
  ps->startSpeed = {0.8f, 2.5f};
  ps->startSize = {0.25f, 0.5f};
  // Dust spreads as it fades: a puff that starts at 0.5 ends at 0.5 * 2.2 = 1.1.
  ps->endSizeFactor = 2.2f;
  ps->direction = 90;
  ps->spread = 170;
  ps->shapeRadius = 0.15f;
  ps->drag = 2.5f;
  ps->gravityScale = -0.05f;  // dust drifts up
  ps->startColorMin = eng::Color(0.62f, 0.55f, 0.45f, 0.75f);
  ps->startColorMax = eng::Color(0.80f, 0.74f, 0.64f, 0.85f);
  root.AddComponent<ColorEffect>();  // dust off a platform takes the platform's colour
  root.AddComponent<DesTroyParticle>();
}

void BuildBlood(eng::GameObject& root) {
  auto* ps = AddParticles(root, 1.2f);
  ps->burstCount = 18;
  ps->startLifetime = {0.6f, 1.2f};
  ps->startSpeed = {2.5f, 7};
  ps->startSize = {0.08f, 0.18f};
  ps->endSizeFactor = 0.7f;
  // Drops stay opaque to the end, as liquid should; they only shrink to 0.7 of their size.
  ps->fadeOut = false;
  ps->direction = 90;
  ps->spread = 220;
  ps->gravityScale = 1.5f;
  ps->collision = true;
  // The mask is a bit per layer, so the layer number has to be shifted. With the ground alone in
  // it, drops fly through the body that bleeds and land on platforms.
  ps->collisionMask = 1 << kLayerGround;
  // Blood carries HitControl where the other self-playing bursts carry DesTroyParticle. It gets
  // the particle system, whose drops can strike the ground, and the name of the splat template.
  auto* hit = root.AddComponent<HitControl>();
  hit->blood = ps;
  hit->bloodSplat = kBloodSplatTemplate;
}

// Just a circle 0.2 across, with no particles and no component that ends it.
void BuildBloodSplat(eng::GameObject& root) {
  auto* look = root.AddComponent<eng::ShapeRenderer>();
  look->shape = eng::ShapeRenderer::Shape::Circle;
  look->size = {0.2f, 0.2f};
  look->sortingOrder = kSplatOrder;
}

// No gravity or direction is set here, unlike the gears below, which are given a pull of 1 and
// drop like solid pieces.
void BuildCoinSparkle(eng::GameObject& root) {
  auto* ps = AddParticles(root, 0.6f);
  ps->burstCount = 12;
  ps->startLifetime = {0.3f, 0.6f};
  ps->startSpeed = {1, 3.5f};
  ps->startSize = {0.08f, 0.2f};
  ps->endSizeFactor = 0.2f;
  ps->drag = 1.5f;
  ps->startColorMin = eng::Color(1, 0.85f, 0.2f, 1);
  ps->startColorMax = eng::Color(1, 1, 0.7f, 1);
  root.AddComponent<DesTroyParticle>();
}

void BuildGear(eng::GameObject& root) {
  auto* ps = AddParticles(root, 1);
  ps->burstCount = 8;
  ps->startLifetime = {0.6f, 1};
  ps->startSpeed = {2, 5};
  ps->startSize = {0.12f, 0.22f};
  ps->fadeOut = false;
  ps->direction = 90;
  ps->spread = 160;
  ps->gravityScale = 1;
  ps->startColorMin = eng::Color(0.25f, 0.25f, 0.28f, 1);
  ps->startColorMax = eng::Color(0.55f, 0.55f, 0.6f, 1);
  root.AddComponent<DesTroyParticle>();
}

// Shared by both explosions. The caller stores the result in parS, since without play on enable
// the effect component needs it to start the fire.
eng::ParticleSystem* AddFireball(eng::GameObject& root) {
  auto* ps = AddParticles(root, 1);
  ps->playOnEnable = false;  // Play() sets it off
  ps->burstCount = 40;
  ps->startLifetime = {0.4f, 0.9f};
  ps->startSpeed = {2, 9};
  ps->startSize = {0.3f, 0.8f};
  ps->endSizeFactor = 1.8f;
  ps->drag = 3;
  ps->startColorMin = eng::Color(1, 0.35f, 0.05f, 0.95f);
  ps->startColorMax = eng::Color(1, 0.9f, 0.3f, 0.95f);
  return ps;
}

// Puts the force on a child of its own, so it can be switched on apart from the fireball and from
// a sibling force. Each entry in delays is one burst, in seconds from the start.
eng::ExplosionForce2D* AddForce(eng::World& w, eng::GameObject& root, const char* name, std::vector<float> delays) {
  auto* o = w.CreateObject(name, &root);
  auto* f = o->AddComponent<eng::ExplosionForce2D>();
  f->radius = kExplosionRadius;
  f->force = kExplosionForce;
  f->burstDelays = std::move(delays);
  o->SetActive(false);  // switched on where it fires
  return f;
}

void BuildEffectTNT(eng::GameObject& root) {
  auto* fx = root.AddComponent<EffectTNT>();
  fx->parS = AddFireball(root);
  // Two separate children: one fires a single burst at once, the other three bursts at 0, 0.1 and
  // 0.2 s. The effect component holds both and can switch on either.
  fx->_explosion = AddForce(root.world(), root, "Explosion", {0});
  fx->_triplexplosion = AddForce(root.world(), root, "TripleExplosion", {0, 0.1f, 0.2f});
}

void BuildEffectRocket(eng::GameObject& root) {
  auto* fx = root.AddComponent<EffectRocket>();
  fx->parS = AddFireball(root);
  fx->_explosion = AddForce(root.world(), root, "Explosion", {0});
}

}  // namespace

void RegisterEffectTemplates(eng::World& world) {
  // Blood refers to its splat by template name alone, so it does not matter that the splat is
  // registered after it.
  world.RegisterTemplate(kDustTemplate, BuildDust);
  world.RegisterTemplate(kBloodTemplate, BuildBlood);
  world.RegisterTemplate(kBloodSplatTemplate, BuildBloodSplat);
  world.RegisterTemplate(kCoinSparkleTemplate, BuildCoinSparkle);
  world.RegisterTemplate(kGearTemplate, BuildGear);
  world.RegisterTemplate(kEffectTNTTemplate, BuildEffectTNT);
  world.RegisterTemplate(kEffectRocketTemplate, BuildEffectRocket);
}

}  // namespace content
