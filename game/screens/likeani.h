#pragma once
// The rate button on the end panel. (Its animation comes with the round's screens.)
#include "engine/core/component.h"
#include "engine/core/ref.h"

class likeani : public eng::Component {
 public:
  static inline eng::Ref<likeani> Instance;
  void LikeStartShow() {}
  void OnCreate() override { Instance = this; }
};
