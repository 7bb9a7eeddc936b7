#pragma once
// The props shop of the level scenes. Until props are in, opening it only
// counts the requests.
#include "engine/core/component.h"

class PropsSelectManager : public eng::Component {
 public:
  int showRequests = 0;
  void ShowPropsSelect() { ++showRequests; }
};
