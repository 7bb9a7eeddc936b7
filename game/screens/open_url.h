#pragma once
// A button that opens a link.
#include <string>

#include "engine/core/component.h"

class OpenURL : public eng::Component {
 public:
  void OpenUrl(const std::string& url);
};
