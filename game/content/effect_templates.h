#pragma once
// The templates of the round's effects: dust puff, blood splash and its
// splat, coin sparkle, vehicle gear bits and the two explosions.
namespace eng {
class World;
}

namespace content {

inline constexpr const char* kDustTemplate = "DustEffect";
inline constexpr const char* kBloodTemplate = "BloodEffect";
inline constexpr const char* kBloodSplatTemplate = "BloodSplat";
inline constexpr const char* kCoinSparkleTemplate = "CoinEffect";
inline constexpr const char* kGearTemplate = "GearEffect";
inline constexpr const char* kEffectTNTTemplate = "EffectTNT";
inline constexpr const char* kEffectRocketTemplate = "EffectRocket";

/// Registers every effect template (again is harmless).
void RegisterEffectTemplates(eng::World& world);

}  // namespace content
