#pragma once
// The networked map: the master picks one of its variants and publishes it
// as "idMaps"; the other phone shows the same one when the value arrives
// (range-checked, variant 0 otherwise).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/net/rooms_protocol.h"

namespace eng {
class GameObject;
class NetView;
}  // namespace eng

class MangerMapPVP : public eng::Component {
 public:
  static inline eng::Ref<MangerMapPVP> Instance;
  eng::Ref<eng::NetView> PV;
  int isMap = 0;
  std::vector<eng::Ref<eng::GameObject>> Maps;
  eng::rooms::Properties PropriedadesMaps;
  int shown = -1;  ///< the variant on screen, -1 before one is

  /// The variant for a published value: the value when it is an int in range, else 0.
  static int VariantFor(const eng::rooms::Value* value, int count);

  void OnCreate() override;
  void OnStart() override;

 private:
  void Show(int variant);
};
