#pragma once
// Pools of vehicles, one per vehicle number, and the spawn points of the
// vehicles' players. The level hands vehicles out by template instead, so
// nothing in the game calls these; they act on the stored vehicle's pool.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}
class CreateObjectPooling;

class VehiclesObjectPoolManager : public eng::Component {
 public:
  static inline eng::Ref<VehiclesObjectPoolManager> Instance;
  std::vector<eng::Ref<CreateObjectPooling>> _vehicles;

  void ChoosePosition(eng::Vec2 position);
  void SetparentObj(eng::GameObject* parent);
  void OnStart() override { Instance = this; }

 private:
  CreateObjectPooling* Current();
};

class VehiclesCreatePlayer : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> posSpawn;
};
