#pragma once
// The logo share: the pixels of the game's logo as shown, with a line of
// text and the store link.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class UIImage;
}

class Share : public eng::Component {
 public:
  static constexpr const char* Subject = "Quibbleton";
  static constexpr const char* Text = "Hey! Try this game for free!";
  static constexpr const char* FileName = "Image.png";

  eng::Ref<eng::UIImage> logo;

  /// At the end of the frame, shares the logo's area of the screen.
  void OnClickShare();

 private:
  eng::Sequence ShareLogo();
};
