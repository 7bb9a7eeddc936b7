#pragma once
// Turns a handle drag into a signed amount: the touch's movement projected,
// by signs only, onto the outward direction of an edge or a corner of the
// rotated item.
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class ResizeVariable {
 public:
  ResizeVariable(eng::GameObject* item, float tempX, float tempY) : trans(item), TempX(tempX), TempY(tempY) {}

  eng::Ref<eng::GameObject> trans;
  float TempX = 0, TempY = 0;

  int LocalX() const;
  int LocalY() const;
  int RightX() const;
  int UpX() const;
  int RightY() const;
  int UpY() const;
  int RightXY1() const { return Within315To135() ? 1 : -1; }
  int UpXY2() const { return Within315To135() ? 1 : -1; }
  int RightXY3() const { return Within315To135() ? 1 : -1; }
  int UpXY1() const { return Within225To45() ? 1 : -1; }
  int RightXY2() const { return Within225To45() ? 1 : -1; }
  int RightXY4() const { return Within225To45() ? 1 : -1; }
  int UpXY3() const;
  int UpXY4() const;

  float DeltaX() const { return 0.5f * (TempX * float(RightX()) + TempY * float(UpX())); }
  float DeltaY() const { return 0.5f * (TempX * float(RightY()) + TempY * float(UpY())); }
  float DeltaXY1() const { return 0.5f * (TempY * float(UpXY1()) + TempX * float(RightXY1())); }
  float DeltaXY2() const { return 0.5f * (TempY * float(UpXY2()) + TempX * float(RightXY2())); }
  float DeltaXY3() const { return 0.5f * (TempY * float(UpXY3()) + TempX * float(RightXY3())); }
  float DeltaXY4() const { return 0.5f * (TempY * float(UpXY4()) + TempX * float(RightXY4())); }

  /// The item's rotation in degrees, from 0 up to 360.
  float Angle() const;

 private:
  bool Within315To135() const {
    float z = Angle();
    return z > 315 || z < 135;
  }
  bool Within225To45() const {
    float z = Angle();
    return z > 225 || z < 45;
  }
};
