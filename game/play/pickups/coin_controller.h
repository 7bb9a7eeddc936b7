#pragma once
// A coin in a level: touched by the ragdoll it flies to the coin counter
// and pays 5 when it gets there.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

class CoinController : public eng::Component {
 public:
  static constexpr int kCoinValue = 5;

  eng::Ref<eng::GameObject> endCoinPositon;  ///< tagged "CoinsFinish"
  bool checkTrigger = false;                 ///< taken
  std::string EF_TakeItem;                   ///< kept for the scene; the sparkle comes from DustManager

  void OnCreate() override;
  void OnTriggerEnter(eng::Collider2D& other) override;

 private:
  eng::Sequence Fly();
  void Pay();
};
