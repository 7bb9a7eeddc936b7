#pragma once
// Builders of the templates the trap items make (trap_templates.h names them).
namespace eng {
class GameObject;
}

namespace content {

void BuildShuriken(eng::GameObject& root);
void BuildKnife(eng::GameObject& root);
void BuildSpike(eng::GameObject& root);
void BuildChainLink(eng::GameObject& root);

}  // namespace content
