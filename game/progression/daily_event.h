#pragma once
// The home screen's daily free coins. Until they land, only what the ads
// controller calls: the pending free-coins ad flag and its grant.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class DailyEvent : public eng::Component {
 public:
  static inline eng::Ref<DailyEvent> Instance;
  /// Pending reward when exactly 1: the next rewarded ad pays the free coins.
  static inline int isFreeAd = 0;

  /// The free-coins ad closed: pays the free coins and clears the flag.
  void FreeAdsCallBack() { isFreeAd = 0; }
};
