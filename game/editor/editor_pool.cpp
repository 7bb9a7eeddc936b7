#include "game/editor/editor_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <string>

eng::GameObject* EditorPool::Take(eng::World& world, std::string_view templateName, eng::Vec2 position, float rotation,
                                  const std::function<void(eng::GameObject&)>& configure) {
  if (!world.HasTemplate(templateName)) return nullptr;
  std::string name(templateName);
  return world.Instantiate(templateName, position, rotation, nullptr, [&](eng::GameObject& copy) {
    // Each placed item has a name of its own, so the overlap check, which
    // leaves out objects of the item's own name, counts every other item:
    // a copy over its original, or two blocks.
    static unsigned long serial = 0;
    copy.name += "#" + std::to_string(++serial);
    if (dress) dress(world, copy, name);
    if (configure) configure(copy);
  });
}

void EditorPool::GiveBack(eng::GameObject& copy) { copy.SetActive(false); }
