#pragma once
// The score of one try: damage points sent by the body parts during the
// flight, then the rows, total and coins when the flight ends, the map's best
// score and the lifetime totals.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/play/score/score.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng
class ScoreEndGame;
class likeani;
class titlesanimation;

/// The six row texts go to the end panel in this many slots.
inline constexpr int kScoreRowCount = 6;

/// The stored key of a map's best score: "3BESTSCORE" for map 3.
std::string BestScoreKey(int map);
/// Coins for a total: total / 404 with a rewarded ad loaded, else / 809; from
/// 15000 coins on, 15000 plus one per whole 100000 points.
int CoinsForTotal(int totalScore, bool rewardLoaded);
/// Adds without wrapping: the sum sticks at the int limits.
int SaturatingAdd(int a, int b);

class ScoreManager : public eng::Component {
 public:
  static inline eng::Ref<ScoreManager> Instance;

  // Rows (configuration).
  SCORE CoinEarned, DamageScore, AirTimeScore, FlipScore, BoneBreakingScore, VehicleBreakingScore;
  std::vector<SCORE> SCORES;
  std::vector<std::string> texts;  ///< row texts by index

  int curScore = 0;    ///< damage points of the try
  int totalScore = 0;  ///< total of the rows
  int coinEarned = 0;
  int bestScore = 0;   ///< the map's best total
  bool isnewbestscore = false;

  // Display (configuration); each may be absent.
  eng::Ref<eng::UIText> txtScore, txtBestScore;
  eng::Ref<ScoreEndGame> _scoreUI;
  eng::Ref<eng::Animator> NewbestAnimator;  ///< triggers "beston", "bestoff"
  eng::Ref<eng::GameObject> LikeAnimator;
  eng::Ref<likeani> _like;
  eng::Ref<titlesanimation> _titles;

  void SetScore(int points);
  bool checkScore() const { return curScore > 0; }
  void SetScoreALL(float airTime, float bones, float flips, float vehicleParts);
  void _resetScore();
  void NewBestOnAnimation();
  void ShowGetItem();
  void HideNewBestAnimation();
  void MergeScores();

  void OnStart() override;

 private:
  void SetText(int index, std::string text);
  /// One counted row: p = round-half-even(value × n) with its text; adds the
  /// lifetime total under `key` outside custom levels.
  void CountRow(const SCORE& row, float n, const char* phrase, std::string_view key);
  ScoreEndGame* EndPanel() const;
  eng::Sequence ShowGetItemLater();
};
