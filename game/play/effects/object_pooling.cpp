/*
 * Spawn passes straight to World::Instantiate; Despawn only deactivates, leaving the copy's parent
 * and position for the next user to set.
 */
#include "game/play/effects/object_pooling.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace object_pooling {

eng::GameObject* Spawn(eng::World& world, std::string_view templateName) { return world.Instantiate(templateName); }

void Despawn(eng::GameObject& copy) { copy.SetActive(false); }

}  // namespace object_pooling
