#pragma once
// The free-coin gift of the level scenes. Until it lands, only the grant the
// ads controller calls.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class FreeCoinInMain : public eng::Component {
 public:
  static inline eng::Ref<FreeCoinInMain> Instance;

  /// The free-coins ad closed: credits the drawn coins.
  void GetCoinCallBack() {}
};
