#pragma once
// The ragdoll templates, one per starting pose.
#include <string>

#include "game/content/round_tuning.h"

namespace eng {
class World;
}

namespace content {

/// Template name of a pose's ragdoll.
std::string RagdollTemplateName(const PoseSpec& pose);
/// Registers a ragdoll template for every pose.
void RegisterRagdollTemplates(eng::World& world);

}  // namespace content
