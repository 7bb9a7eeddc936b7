/*
 * Keeps one table of 32 names for the process and answers lookups by scanning it from layer 0 up.
 * A slot without a name holds an empty string, so the functions treat an empty name as no name.
 */
#include "engine/physics/layer_mask.h"

#include <array>

namespace eng {

namespace {

struct LayerNames {
  std::array<std::string, LayerMask::kLayerCount> names;
  std::array<bool, LayerMask::kLayerCount> builtIn{};
  LayerNames() {
    auto fix = [&](int i, const char* n) {
      names[i] = n;
      builtIn[i] = true;
    };
    fix(0, "Default");
    fix(1, "TransparentFX");
    fix(2, "Ignore Raycast");
    fix(4, "Water");
    fix(5, "UI");
  }
};

// Process-wide, like the collision matrix: a layer keeps its name across scenes.
LayerNames& Names() {
  static LayerNames names;
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this test an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  auto& n = Names().names;
  for (int i = 0; i < kLayerCount; ++i)
    if (n[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names().names[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  // "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33. The shift is unsigned so that layer
  // 31 can use the top bit.
  for (auto name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount || name.empty()) return false;
  auto& n = Names();
  // Tested before the built-in check, so naming layer 5 "UI" succeeds while naming layer 6 "UI"
  // fails.
  if (n.names[layer] == name) return true;
  if (n.builtIn[layer] || NameToLayer(name) >= 0) return false;
  n.names[layer] = std::move(name);
  return true;
}

}  // namespace eng
