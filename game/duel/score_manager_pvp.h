#pragma once
// The duel's score rows: damage, air time, bone breaks and flips of the local
// ragdoll, and their total. Computed once per match.
#include "engine/core/component.h"
#include "engine/core/ref.h"

struct SCOREPVP {
  float value = 0;  ///< the row's weight
  float times = 0;  ///< the last measured quantity
  int index = 0;
};

class ScoreManagerPVP : public eng::Component {
 public:
  static inline eng::Ref<ScoreManagerPVP> Instance;
  int curScore = 0;
  int totalScore = 0;
  SCOREPVP DamageScore, AirTimeScore, FlipScore, BoneBreakingScore;

  /// Fills the rows and stores them; "totalscorePVP" is their sum. A second
  /// call changes nothing.
  void SetScoreALL(float airTime, float bones, float flips);

  void OnCreate() override;
  void OnStart() override;

 private:
  bool scored_ = false;
};
