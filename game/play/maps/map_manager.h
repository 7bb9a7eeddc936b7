#pragma once
// Creates the level's map when the level scene starts: the map chosen on the
// home screen, or once after the golden-key offer a random bonus map.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}
class CameraEffectBeforeGame;

class MapManager : public eng::Component {
 public:
  static inline eng::Ref<MapManager> Instance;

  bool isCustomize = false;            ///< the custom-level scene has no map instance
  std::vector<std::string> Maps;       ///< map template names by map number
  std::vector<std::string> BonusMaps;  ///< bonus map template names
  int indexMap = 0;
  eng::Ref<CameraEffectBeforeGame> cameraEffect;
  eng::Ref<eng::GameObject> mapInstance;  ///< the created map

  void OnCreate() override;

 private:
  void CreateMap(const std::string& templateName);
};
