#pragma once
// A table of angles by key; a lookup of an unknown key answers the last
// angle found (0 before any).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

struct InfoStart_ {
  std::string key;
  float angle = 0;
};

class InfoStart : public eng::Component {
 public:
  std::vector<InfoStart_> infoStarts;
  float temp = 0;  ///< the last angle found

  float _getInfo(std::string_view key);
};
