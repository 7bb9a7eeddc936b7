#pragma once
// The six trap items a custom level can hold, registered as templates, and
// the projectiles and chain links they make. The level editor places them by
// these names (a copy is named "<template>(Clone)").
//
//   content::RegisterTrapTemplates(world, [](eng::GameObject& item) { /* editor parts */ });
//   world.Instantiate(content::kKnifeThrowerTemplate, at);
//
// Every item's root is the object the editor selects, moves, turns, scales
// and flips; its first BoxCollider2D gives the item's size. The items act
// only while BadLogic::isPlayCustomize is set when they start.
#include <array>
#include <functional>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// The items, in the order of the editor's item list.
inline constexpr const char* kShurikenThrowerTemplate = "ShurikenThrower";
inline constexpr const char* kKnifeThrowerTemplate = "KnifeThrower";
inline constexpr const char* kSpikeLauncherTemplate = "SpikeLauncher";
inline constexpr const char* kBearTrapTemplate = "BearTrap";
inline constexpr const char* kChainTemplate = "Chain";
inline constexpr const char* kTntItemTemplate = "TNTItem";
inline constexpr std::array<const char*, 6> kTrapItemTemplates{kShurikenThrowerTemplate, kKnifeThrowerTemplate,
                                                               kSpikeLauncherTemplate,   kBearTrapTemplate,
                                                               kChainTemplate,           kTntItemTemplate};

// What they make.
inline constexpr const char* kShurikenTemplate = "Shuriken";
inline constexpr const char* kKnifeTemplate = "Knife";
inline constexpr const char* kSpikeTemplate = "Spike";
/// One chain link; its copies are the "circleL(Clone)" children of a chain.
inline constexpr const char* kChainLinkTemplate = "circleL";

/// Runs on the root of every trap item as the last step of its build, so the
/// editor can add its own parts to the items (selection, overlap check).
using TrapItemFittings = std::function<void(eng::GameObject& item)>;

/// Registers the six items, their projectiles and the chain link (again
/// replaces them, with the new fittings).
void RegisterTrapTemplates(eng::World& world, TrapItemFittings fittings = {});

}  // namespace content
