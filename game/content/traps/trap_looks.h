/*
 * Gives the traps one palette, two base sorting orders and three shape helpers, so that items and
 * projectiles look alike and layer predictably around the ragdoll.
 */
#pragma once
// Shared drawing helpers of the trap items and projectiles.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shape_renderer.h"

namespace eng {
class GameObject;
}

namespace content::trap_look {

// Items sit under the ragdoll (its parts sort 9..12), projectiles over it.
inline constexpr int kItemOrder = 4;
// Details are layered by adding to these bases. Item parts go up to `kItemOrder` + 4 = 8, one
// below the ragdoll's lowest part, so a larger step would draw over it.
inline constexpr int kProjectileOrder = 14;

inline constexpr eng::Color kSteel{0.36f, 0.39f, 0.44f, 1};
inline constexpr eng::Color kDarkSteel{0.18f, 0.19f, 0.22f, 1};
inline constexpr eng::Color kBlade{0.82f, 0.85f, 0.90f, 1};
inline constexpr eng::Color kWood{0.50f, 0.32f, 0.16f, 1};
inline constexpr eng::Color kWarning{0.95f, 0.72f, 0.10f, 1};
inline constexpr eng::Color kInk{0.08f, 0.08f, 0.10f, 1};

// Pass 0 as `outline` for inner details such as slots and holes, which need no ink border.
eng::ShapeRenderer* Box(eng::GameObject& o, eng::Vec2 size, eng::Vec2 offset, eng::Color fill, int order,
                        float outline = 0.04f);
eng::ShapeRenderer* Circle(eng::GameObject& o, float diameter, eng::Vec2 offset, eng::Color fill, int order,
                           float outline = 0.03f);
eng::ShapeRenderer* Polygon(eng::GameObject& o, std::vector<eng::Vec2> points, eng::Color fill, int order,
                            float outline = 0.03f);

}  // namespace content::trap_look
