/*
 * Turns the ragdoll's measured quantities into stored score rows and a total. The stored rows are
 * zeroed at creation, so an earlier match's values can't be read before SetScoreALL fills them.
 */
#include "game/duel/score_manager_pvp.h"

#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/duel/duel_stake.h"
#include "game/state/stored_keys.h"

namespace {
int32_t RowPoints(float weight, double quantity) {
  double p = eng::RoundHalfEven(double(weight) * quantity);
  // Written as a negated test so that NaN also yields 0, along with negative products. Large
  // products are capped at INT32_MAX before the cast, which would otherwise be undefined.
  if (!(p > 0)) return 0;
  return p >= 2147483647.0 ? INT32_MAX : int32_t(p);
}
}  // namespace

void ScoreManagerPVP::OnCreate() {
  eng::KeyValueStore& s = world().store();
  for (auto key : {stored_keys::damagescorePVP, stored_keys::airscorePVP, stored_keys::flipscorePVP,
                   stored_keys::bonebreakingscorePVP, stored_keys::totalscorePVP})
    s.SetInt(key, 0);
}

void ScoreManagerPVP::OnStart() {
  Instance = this;
  totalScore = 0;
}

void ScoreManagerPVP::SetScoreALL(float airTime, float bones, float flips) {
  if (scored_) return;
  scored_ = true;
  eng::KeyValueStore& s = world().store();
  totalScore = curScore;
  // Damage is taken from curScore as it stands, with no weight applied.
  s.SetInt(stored_keys::damagescorePVP, curScore);
  // Points use the time rounded to hundredths: 2.346 s becomes 2.35, and a weight of 10 gives
  // 23.5, which rounds to 24.
  double t = eng::RoundHalfEven(double(airTime) * 100) / 100;
  AirTimeScore.times = float(t);
  int32_t air = RowPoints(AirTimeScore.value, t);
  totalScore = duel::SaturatingAdd(totalScore, air);
  s.SetInt(stored_keys::airscorePVP, air);
  BoneBreakingScore.times = bones;
  int32_t bone = RowPoints(BoneBreakingScore.value, bones);
  totalScore = duel::SaturatingAdd(totalScore, bone);
  s.SetInt(stored_keys::bonebreakingscorePVP, bone);
  FlipScore.times = flips;
  int32_t flip = RowPoints(FlipScore.value, flips);
  totalScore = duel::SaturatingAdd(totalScore, flip);
  s.SetInt(stored_keys::flipscorePVP, flip);
  s.SetInt(stored_keys::totalscorePVP, totalScore);
  s.Save();
}
