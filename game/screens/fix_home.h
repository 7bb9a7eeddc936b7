#pragma once
// Scales the home screen's map groups and discount badge, and places the ad
// icon, by the stored screen ratio, once when created.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIRect;
}  // namespace eng

class FixHome : public eng::Component {
 public:
  eng::Ref<eng::GameObject> FixedScaleMaps;
  eng::Ref<eng::GameObject> FixedScaleMaps1;
  eng::Ref<eng::GameObject> FixedDiscount;
  eng::Ref<eng::UIRect> IconAds;

  void OnCreate() override;
};
