#pragma once
// Scales the level screen's shop panels (vehicles, characters, props) and the
// end panel's box by the stored screen ratio, once when created; a target
// left empty is skipped.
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
