#pragma once
// The ragdoll templates, one per starting pose.
#include <string>

#include "game/content/round_tuning.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

/// Template name of a pose's ragdoll.
std::string RagdollTemplateName(const PoseSpec& pose);
/// Fills `root` with a ragdoll in the pose's posture, its root (hips) at the
/// object's origin. Vehicle templates build their riders with it.
void BuildRagdoll(eng::GameObject& root, const PoseSpec& pose);
/// The same body for the duel: its root and parts carry the networked
/// ragdoll's components instead of the round's.
void BuildDuelRagdoll(eng::GameObject& root, const PoseSpec& pose);
/// Registers a ragdoll template for every pose.
void RegisterRagdollTemplates(eng::World& world);

}  // namespace content
