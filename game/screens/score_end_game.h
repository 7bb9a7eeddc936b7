#pragma once
// The end-of-round panel: the score rows and coins of a scored round, double
// coins for a rewarded ad, the record particles and the picked-item reveal.
// (The panel itself comes with the round's screens; this holds its contract.)
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class ScoreEndGame : public eng::Component {
 public:
  static inline eng::Ref<ScoreEndGame> Instance;
  std::vector<std::string> TEXTS;

  /// The six row texts by row index (coins at 0).
  void SetScore(const std::vector<std::string>& texts) { TEXTS = texts; }
  void SHOW() {}
  void CreateParticle() {}
  void ACheckGetItem() {}

  void OnCreate() override { Instance = this; }
};
