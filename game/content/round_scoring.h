#pragma once
// What a level scene needs to score a round and show its hits: the effect
// pools (DustManager, GearEffectMan) and the score rows of its ScoreManager.
namespace eng {
class World;
}

namespace content {

/// Call from a level scene's builder after its ScoreManager exists (its
/// labels and panel are the scene's own to wire).
void BuildRoundScoring(eng::World& world);

}  // namespace content
