#pragma once
// How many copies each effect pool of a level keeps. A hard crash makes
// several parts bleed at once; a request while every copy plays is dropped.
namespace content {

inline constexpr int kDustPoolSize = 6;
inline constexpr int kBloodPoolSize = 6;
inline constexpr int kCoinSparklePoolSize = 4;
inline constexpr int kGearPoolSize = 3;

}  // namespace content
