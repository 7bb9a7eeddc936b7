#pragma once
// The level scene's holder of the item display objects and the coin burst.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class PlayerDialogue : public eng::Component {
 public:
  static inline eng::Ref<PlayerDialogue> Instance;
  eng::Ref<eng::GameObject> Diamond1Obj, Diamond2Obj, Diamond3Obj, DiscountObj, FreeSpinObj, UnlockMapObj;
  eng::Ref<eng::GameObject> Coins;  ///< the coin burst

  /// The coin burst shows.
  void CoinParticle();
  // Each shows its item's display (for scene bindings).
  void Diamond1();
  void Diamond2();
  void Diamond3();
  void Discount();
  void FreeSpin();
  void UnlockMap();

  void OnCreate() override;
};
