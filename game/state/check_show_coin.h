#pragma once
// Labels that show the wallet or the coupon count.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIText;
}

/// Shows the in-memory balance every frame, with thousands separators.
class CheckShowCoin : public eng::Component {
 public:
  eng::Ref<eng::UIText> txtCoinmain;
  void OnUpdate() override;
};

/// Shows the stored balance: reloads it when created and when asked.
class CheckShowCoin1 : public eng::Component {
 public:
  static inline eng::Ref<CheckShowCoin1> Instance;
  eng::Ref<eng::UIText> txtCoinmain;
  void UpdateTextCoins();
  void ACheckTurnOn() { UpdateTextCoins(); }
  void OnCreate() override;
  bool HandleMessage(const std::string& name) override;
};

/// Shows the coupon count as plain digits when its animation says so.
class CheckdiscountNum : public eng::Component {
 public:
  eng::Ref<eng::UIText> InfoDiscountTxt;
  void AcheckNumber();
  bool HandleMessage(const std::string& name) override;
};
