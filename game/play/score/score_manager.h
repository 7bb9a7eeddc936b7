#pragma once
// The score of one try: damage points sent by the body parts during the
// flight, then the rows, total and coins when the flight ends.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class ScoreManager : public eng::Component {
 public:
  static inline eng::Ref<ScoreManager> Instance;

  int curScore = 0;
  int totalScore = 0;
  int coinEarned = 0;

  void SetScore(int points);
  bool checkScore() const { return curScore > 0; }
  void SetScoreALL(float airTime, float bones, float flips, float vehicleParts);
  void _resetScore();

  void OnCreate() override { Instance = this; }
};
