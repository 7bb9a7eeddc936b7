#pragma once
// The scene set: names and build indices. "Home" must be index 1 (the
// character shop and the decoration panel reload it by index).
namespace content {

inline constexpr int kBootSceneIndex = 0;
inline constexpr int kHomeSceneIndex = 1;
inline constexpr int kMainSceneIndex = 2;
inline constexpr int kMainCustomSceneIndex = 3;
inline constexpr int kPvPSceneIndex = 4;
inline constexpr int kPvPMainSceneIndex = 5;
inline constexpr int kRefreshSceneIndex = 6;

}  // namespace content
