#pragma once
// The 32 object layers: names by index, and bit masks over them for queries.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  /// Every layer.
  static constexpr int kAllLayers = -1;
  /// Every layer but "Ignore Raycast" (layer 2): what a ray or line sees by default.
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  /// Index of the layer with this name, or -1.
  static int NameToLayer(std::string_view name);
  /// Name of layer `layer`, or "" when it has none.
  static std::string LayerToName(int layer);
  /// Mask with the bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// Names a free layer ("Player", "VEHICLES"...). Fails for an index out of
  /// 0..31, a built-in layer, or a name another layer already has; naming a
  /// layer again with its own name succeeds.
  static bool SetLayerName(int layer, std::string name);
  /// Whether `layer` is one of the bits of `mask`.
  static bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }
};

}  // namespace eng
