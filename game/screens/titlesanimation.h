#pragma once
// The end panel's title. (Its animation comes with the round's screens.)
#include "engine/core/component.h"

class titlesanimation : public eng::Component {
 public:
  void ChangeTitles() {}
  void ResetBase() {}
};
