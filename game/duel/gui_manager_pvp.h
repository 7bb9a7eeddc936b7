#pragma once
// The duel's result screen. Until the duel lands, only the pending
// double-coins flag and the grant the ads controller calls.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class GUIManagerPVP : public eng::Component {
 public:
  static inline eng::Ref<GUIManagerPVP> Instance;
  /// Pending reward: the next rewarded ad doubles the duel's coins.
  static inline bool isDoublePVP = false;

  void DoubleCoinCallback() {}
};
