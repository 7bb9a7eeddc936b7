#pragma once
// A map's prop spots: it tells the level which optional parts the map has,
// puts a tap marker over each spot, and opens the props shop for the spot
// whose marker alone is tapped.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class GameObject;
class TapGesture;
}  // namespace eng

class PropsPositionManager : public eng::Component {
 public:
  /// Only these spots can be chosen, however many a map lists.
  static constexpr int kChoosableSpots = 3;
  static constexpr float kPulseDelay = 1;  ///< scaled seconds before the markers pulse

  static inline bool HaveProps = false;
  static inline bool HaveBonusMap = false;

  // Scene data.
  bool isHaveCanon = false, isHaveRocket = false, isHaveProps = false, isBonusMap = false;
  std::vector<eng::Ref<eng::GameObject>> listPosition;
  std::string PropsPrefabs;                ///< the marker template
  eng::Ref<eng::GameObject> ObjectParentObj;  ///< where the markers go; looked up by name when unset
  std::string ObjectParentName = "PropsMarkers";
  std::vector<eng::Ref<eng::GameObject>> CoinGroups;  ///< kept with the map

  // State.
  eng::Vec2 _getPosition;
  std::string getorderPosition;
  std::vector<eng::Ref<eng::GameObject>> BtnList;
  std::vector<eng::Ref<eng::TapGesture>> TapGestures;
  int numMax = 0;

  void ActiveObjectNow();
  void DestroyPropPos();
  /// A recognised tap at a screen point.
  void OnTap(eng::Vec2 screenPoint);

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Sequence PulseLater();
};
