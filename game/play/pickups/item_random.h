#pragma once
// An item spot: shows one of its six items at random and names it in
// "iteamname" for the banner, the end panel and the offer.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class ItemRandom : public eng::Component {
 public:
  static constexpr std::array<std::string_view, 6> kItemNames{"PURPLE DIAMOND", "BLUE DIAMOND", "RED DIAMOND",
                                                              "COUPON",         "TREASURE",     "KEY"};

  /// Purple, blue and red diamond, coupon, treasure, key.
  std::vector<eng::Ref<eng::GameObject>> items;

  void OnCreate() override;
};
