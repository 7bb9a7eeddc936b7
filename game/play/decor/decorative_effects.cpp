/*
 * Small independent components for level decoration. Backgroundrand draws an index once and ShowBG
 * activates that entry, at creation or later on request. bgAutomove eases its object towards a
 * target on each physics step. ColorEffect reads the stored platform index and tints its particles
 * through PlatformTint, while Fire and FireworkScript act when called, the latter also holding the
 * time scale at 1 while `play` is set.
 */
#include "game/play/decor/decorative_effects.h"

#include <array>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/state/bad_logic.h"
#include "game/state/stored_keys.h"

// --- backgrounds -------------------------------------------------------------------

void Backgroundrand::OnCreate() {
  if (!Instance) Instance = this;
  if (listBG.empty()) return;
  // The draw is stored even when nothing is shown yet, so a later ShowBG call reveals this same
  // background.
  isBG = world().random.cosmetic.RangeInt(0, int(listBG.size()));
  // The custom-level scene shows it only while a level plays (its loader calls ShowBG).
  if (!isCustomize || BadLogic::isPlayCustomize) ShowBG();
}

void Backgroundrand::ShowBG() {
  // Also covers an empty list, where isBG stays 0 and 0 >= 0 returns before the list is indexed.
  if (isBG < 0 || size_t(isBG) >= listBG.size()) return;
  if (auto* bg = listBG[size_t(isBG)].Get()) bg->SetActive(true);
}

// Direction and length are interpolated separately.
void bgAutomove::OnFixedUpdate() {
  eng::GameObject* t = target.Get();
  if (!t) return;
  // Positions are treated as vectors from the world origin, so the object swings around the origin
  // instead of cutting straight across.
  eng::Vec2 p = gameObject().position();
  eng::Vec2 q = t->position();
  // The fraction of the remaining gap closed in this step: smoother 1 with a 0.02 step closes 2%.
  // The upper clamp stops a large smoother from overshooting the target.
  float f = std::clamp(smoother * world().time.fixedDeltaTime, 0.0f, 1.0f);
  float lp = p.Length(), lq = q.Length();
  float length = lp + (lq - lp) * f;
  // A point at the origin has no meaningful angle, so the move falls back to a straight line.
  if (lp < 1e-6f || lq < 1e-6f) {
    gameObject().SetPosition(p + (q - p) * f);
    return;
  }
  float a = std::atan2(p.y, p.x), b = std::atan2(q.y, q.x);
  // Wraps the difference into -π..π so the turn takes the short way: from 170° to -170° the raw
  // -340° becomes +20°.
  float d = std::remainder(b - a, 2 * float(M_PI));
  float angle = a + d * f;
  gameObject().SetPosition({std::cos(angle) * length, std::sin(angle) * length});
}

// --- particles tinted by the platform colour -------------------------------------------

eng::Color PlatformTint(int index) {
  static constexpr std::array<std::array<int, 3>, 12> kTints{{{56, 56, 56},
                                                                {115, 97, 64},
                                                                {159, 95, 96},
                                                                {87, 117, 144},
                                                                {92, 75, 81},
                                                                {103, 126, 82},
                                                                {23, 55, 60},
                                                                {59, 49, 64},
                                                                {119, 49, 43},
                                                                {88, 70, 61},
                                                                {90, 89, 107},
                                                                {0, 91, 127}}};
  // Index 0 and anything outside 1..11 take the first entry, so a bad stored value cannot read
  // past the table.
  const auto& c = index >= 1 && index <= 11 ? kTints[size_t(index)] : kTints[0];
  return {float(c[0]) / 255, float(c[1]) / 255, float(c[2]) / 255, 1};
}

void ColorEffect::OnCreate() {
  if (auto* p = gameObject().GetComponent<eng::ParticleSystem>())
    p->SetStartColor(PlatformTint(world().store().GetInt(stored_keys::GetPlatformColor, 0)));
}

// --- fire and firework ------------------------------------------------------------------

void Fire::FireEffectOff() {
  if (auto* a = fire.Get()) a->SetTrigger("Off");
}

// Only makes the shape visible; `play`, which drives the time override in OnUpdate, is separate.
void FireworkScript::_Play() {
  if (auto* s = spr.Get()) s->SetEnabled(true);
}

void FireworkScript::resetGO() {
  play = false;
  if (auto* s = spr.Get()) s->SetEnabled(false);
}

void FireworkScript::OnUpdate() {
  // The firework overrides slow motion, never the pause or the end panel's stop.
  if (play && !BadLogic::pause) world().time.timeScale = 1;
}
