/*
 * Equips a level scene for scoring: it registers the effect templates, creates the dust, blood,
 * coin and gear pools under the two managers that use them, and hands the score rows to the
 * scene's ScoreManager. The order matters at both ends: templates come before the pools that name
 * them, and the ScoreManager must already exist.
 */
#include "game/content/round_scoring.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/effect_pools.h"
#include "game/content/effect_templates.h"
#include "game/content/score_rows.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/effects/dust_manager.h"
#include "game/play/effects/gear_effect_man.h"
#include "game/play/score/score_manager.h"

namespace content {

namespace {

CreateObjectPooling* AddPool(eng::World& w, eng::GameObject* parent, const char* name, const char* pref, int size) {
  auto* pool = w.CreateObject(name, parent)->AddComponent<CreateObjectPooling>();
  pool->pref = pref;
  pool->maxnumOb = size;
  return pool;
}

}  // namespace

void BuildRoundScoring(eng::World& w) {
  RegisterEffectTemplates(w);

  auto* dustObj = w.CreateObject("DustManager");
  auto* dust = dustObj->AddComponent<DustManager>();
  dust->obs = AddPool(w, dustObj, "DustPool", kDustTemplate, kDustPoolSize);
  dust->Bloods = AddPool(w, dustObj, "BloodPool", kBloodTemplate, kBloodPoolSize);
  dust->coins = AddPool(w, dustObj, "CoinEffectPool", kCoinSparkleTemplate, kCoinSparklePoolSize);

  auto* gearObj = w.CreateObject("GearEffectMan");
  gearObj->AddComponent<GearEffectMan>()->Ob = AddPool(w, gearObj, "GearPool", kGearTemplate, kGearPoolSize);

  // Without a ScoreManager the rows are skipped silently while the pools are still built; one
  // created later doesn't get these rows.
  if (auto* score = w.FindObjectOfType<ScoreManager>(true)) {
    score->CoinEarned = kCoinRow;
    score->DamageScore = kDamageRow;
    score->AirTimeScore = kAirTimeRow;
    score->FlipScore = kFlipRow;
    score->BoneBreakingScore = kBoneRow;
    score->VehicleBreakingScore = kVehiclePartRow;
  }
}

}  // namespace content
