#pragma once
// A badge that says whether a rewarded ad is ready: its button works and it
// reads "Free Ads" with one, and is greyed "No Ads" without.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

class NoAdsConfigure : public eng::Component {
 public:
  eng::Ref<eng::UIButton> viewButton;
  eng::Ref<eng::UIText> statusInfo;
  std::vector<eng::Ref<eng::UIImage>> activeObjects;

  void AdsPresent();
  void OnEnable() override { AdsPresent(); }
};
