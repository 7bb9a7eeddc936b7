#include "game/play/score/score_manager.h"

void ScoreManager::SetScore(int points) { curScore += points; }

void ScoreManager::SetScoreALL(float, float, float, float) {}

void ScoreManager::_resetScore() {
  coinEarned = totalScore = curScore = 0;
}
