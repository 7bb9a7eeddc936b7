#pragma once
// A two-state button picture: on and off looks.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/screens/ui_sprite.h"

class ButtonTwoSprite : public eng::Component {
 public:
  std::array<UISprite, 2> sprs;  ///< 0: on, 1: off
  eng::Ref<eng::UIImage> img;

  void _Status(bool on);
};
