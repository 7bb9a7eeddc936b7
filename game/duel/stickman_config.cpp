/*
 * Picks a player's colour by number; -1, used for an unknown owner, falls through to black.
 */
#include "game/duel/stickman_config.h"

eng::Color StickmanConfig::GetColor(int playerNumber) {
  switch (playerNumber) {
    case 0: return eng::Color::FromRgb8(255, 71, 0);
    case 1: return eng::Color::FromRgb8(0, 128, 255);
    default: return eng::Color::Black();
  }
}
