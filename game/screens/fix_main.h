#pragma once
// Scales the level screen's choice buttons and finish button by the stored
// screen ratio, once when created.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class FixMain : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Vehicle;
  eng::Ref<eng::GameObject> Character;
  eng::Ref<eng::GameObject> Props;
  eng::Ref<eng::GameObject> Finish;

  void OnCreate() override;
};
