#pragma once
// A TNT item of a custom level (its explosion is the TNTScript beside it):
// it falls and tumbles when the level is played; in the editor it stands
// still yet still reports what it overlaps, for the overlap check.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Rigidbody2D;
}

class TNTControl : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Rigidbody2D>> rigidbody2Ds;

  void OnStart() override;
};
