/*
 * Reduces the item's rotation and scale to signs of plus or minus one, which the Delta methods
 * multiply with the touch movement. A missing item counts as unrotated, with both scale signs
 * negative.
 */
#include "game/editor/resize_variable.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace {
eng::Vec2 Right(const eng::GameObject* o) { return eng::Vec2{1, 0}.Rotated(o ? o->rotation() : 0); }
eng::Vec2 Up(const eng::GameObject* o) { return eng::Vec2{0, 1}.Rotated(o ? o->rotation() : 0); }
}  // namespace

float ResizeVariable::Angle() const {
  const eng::GameObject* o = trans.Get();
  // fmod keeps the sign, so -30 becomes 330 after the addition. A tiny negative angle can round up
  // to exactly 360, which the last line turns into 0.
  float z = std::fmod(o ? o->rotation() : 0, 360.0f);
  if (z < 0) z += 360;
  return z >= 360 ? 0 : z;
}

int ResizeVariable::LocalX() const { return trans && trans->localScale.x > 0 ? 1 : -1; }
int ResizeVariable::LocalY() const { return trans && trans->localScale.y > 0 ? 1 : -1; }
int ResizeVariable::RightX() const { return Right(trans.Get()).x >= 0 ? 1 : -1; }
int ResizeVariable::UpX() const { return Up(trans.Get()).x >= 0 ? 1 : -1; }
// The sign of up.x: +1 when right.y is below zero.
int ResizeVariable::RightY() const { return Right(trans.Get()).y < 0 ? 1 : -1; }
int ResizeVariable::UpY() const { return Up(trans.Get()).y >= 0 ? 1 : -1; }

int ResizeVariable::UpXY3() const {
  float z = Angle();
  return z > 45 && z < 225 ? 1 : -1;
}

int ResizeVariable::UpXY4() const {
  float z = Angle();
  return z > 135 && z < 315 ? 1 : -1;
}
