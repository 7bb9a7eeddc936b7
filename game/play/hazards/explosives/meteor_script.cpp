/*
 * _Start makes a set of switched-off copies, OnUpdate runs the timer and DropMeteor switches on
 * one copy at a time. RemoveMetes has to run before _Start is called again: _Start empties both
 * lists without destroying what they refer to.
 */
#include "game/play/hazards/explosives/meteor_script.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/render/camera.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/explosives/meteo_chil.h"
#include "game/state/bad_logic.h"

void MeteorScript::OnStart() {
  Instance = this;
  _Start();
}

void MeteorScript::_Start() {
  eng::World& w = world();
  eng::Camera* cam = w.mainCamera();
  target = cam ? &cam->gameObject() : nullptr;
  metes.clear();
  explosions_.clear();
  for (int i = 0; i < number; ++i) {
    eng::GameObject* copy = w.Instantiate(meteo);
    if (!copy) break;  // unknown template: no meteors at all
    copy->SetActive(false);
    metes.push_back(copy);
    // Noted now, because a landed meteor is destroyed and its own link to the explosion goes with
    // it.
    if (auto* chil = copy->GetComponent<MeteoChil>()) explosions_.push_back(chil->tnt);
  }
}

void MeteorScript::RemoveMetes() {
  eng::World& w = world();
  for (auto& m : metes)
    if (auto* o = m.Get()) w.Destroy(o);
  // A fallen meteor's explosion was detached from it (and its force
  // components from the explosion); without this every try would leave them.
  for (auto& e : explosions_) {
    EffectTNT* fx = e.Get();
    if (!fx) continue;
    // The force objects are reached through the effect, so they are dealt with before it.
    for (auto* force : {fx->_explosion.Get(), fx->_triplexplosion.Get()})
      if (force) w.Destroy(&force->gameObject());
    w.Destroy(&fx->gameObject());
  }
  explosions_.clear();
}

void MeteorScript::OnUpdate() {
  if (!BadLogic::playing) return;
  timer += world().time.deltaTime;
  if (timer >= secondsDrop) {
    timer = 0;
    DropMeteor();
  }
}

void MeteorScript::DropMeteor() {
  if (pointSpawn.empty()) return;
  // Drawn before a free meteor is looked for, so the gameplay stream moves on even when none is
  // left.
  int i = world().random.gameplay.RangeInt(0, int(pointSpawn.size()));
  eng::GameObject* at = pointSpawn[size_t(i)].Get();
  for (auto& m : metes) {
    eng::GameObject* o = m.Get();
    // Skips meteors that are gone or already falling. With 3 meteors, a 2 s interval and the timer
    // at 0, drops come at about 2, 4 and 6 s; later turns find nothing.
    if (!o || o->activeInHierarchy()) continue;
    if (at) o->SetPosition(at->position());
    o->SetActive(true);
    return;
  }
}
