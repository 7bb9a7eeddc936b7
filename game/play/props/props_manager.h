#pragma once
// Placing props: the shop's pick puts a pooled copy of prop n on the chosen
// spot, replacing the prop that stood there. Child n of the manager's object
// is the pool of prop n; the pool manager hands out its copies.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class GameObject;
}
class CreateObjectPooling;

class PropsManager : public eng::Component {
 public:
  static constexpr float kPlaceDelay = 0.3f;  ///< real seconds from the pick to the placing
  static inline eng::Ref<PropsManager> Instance;

  int indexProps = 0;

  /// Bound to the shop entries' select buttons; n is the prop index.
  void ChangeProps(int n);

  void OnCreate() override { Instance = this; }

 private:
  eng::Sequence PlaceLater(int n);
};

class PropsObjectPoolManager : public eng::Component {
 public:
  /// These props stand on a post and go this much above their spot.
  static constexpr float kRaise = 1.25f;
  static inline eng::Ref<PropsObjectPoolManager> Instance;

  std::vector<eng::Ref<CreateObjectPooling>> _props;  ///< one pool per prop index

  /// Pool `indexProps` hands out its first idle copy at `position`, relative
  /// to the pool object; null when none is idle.
  eng::GameObject* ChoosePosition(eng::Vec2 position);
  /// Puts every copy of pool `indexProps` under `parent`.
  void SetparentObj(eng::GameObject* parent);
  static bool IsRaised(int index) { return index == 0 || index == 19 || index == 20 || index == 21; }

  void OnStart() override { Instance = this; }

 private:
  CreateObjectPooling* Current() const;
};
