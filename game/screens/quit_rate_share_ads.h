#pragma once
// The special panel's quit and rate buttons.
#include <string>

#include "engine/core/component.h"

class QuitRateShareAds : public eng::Component {
 public:
  std::string URLRate;  ///< the store link

  void QuitGame();
  void RateGame();
};
