#pragma once
// Starts the analytics SDK once its dependencies check out.
#include "engine/core/component.h"

class AnalyticsInitialize : public eng::Component {
 public:
  void OnStart() override;
};
