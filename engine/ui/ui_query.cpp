/*
 * Reads canvases without changing them: each lookup goes through them in drawing order and
 * inspects the objects the walk yields. The JSON form is built from the struct list, so both agree
 * on what counts as visible. ObjectPath only climbs parents and needs no canvas.
 */
#include "engine/ui/ui_query.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_walk.h"

namespace eng {

std::vector<VisibleText> VisibleTexts(const World& world) {
  std::vector<VisibleText> out;
  for (Canvas* canvas : CanvasesInDrawOrder(world)) {
    WalkCanvas(*canvas, [&](GameObject& object, const UIWalkState& state) {
      // Only the centre is tested: a text half scrolled out is still listed while its centre lies
      // inside the clip.
      if (state.clip && !state.clip->Contains(state.screenRect.Center())) return;
      for (auto* text : object.GetComponents<UIText>()) {
        if (!text->enabled() || text->text.empty() || text->DrawnColor(state).a <= 0) continue;
        out.push_back({object.name, ObjectPath(object), text->text, state.screenRect});
      }
    });
  }
  return out;
}

nlohmann::json VisibleTextsJson(const World& world) {
  nlohmann::json list = nlohmann::json::array();
  for (const VisibleText& t : VisibleTexts(world)) {
    list.push_back({{"name", t.name},
                    {"path", t.path},
                    {"text", t.text},
                    {"rect", {t.screenRect.min.x, t.screenRect.min.y, t.screenRect.Width(), t.screenRect.Height()}}});
  }
  return list;
}

GameObject* FindUIElement(const World& world, std::string_view name) {
  GameObject* found = nullptr;
  for (Canvas* canvas : CanvasesInDrawOrder(world)) {
    WalkCanvas(*canvas, [&](GameObject& object, const UIWalkState&) {
      // The callback cannot stop the walk, so the first match is kept and later ones of that name
      // are passed over.
      if (!found && object.name == name) found = &object;
    });
    if (found) return found;
  }
  return nullptr;
}

std::string ObjectPath(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
  return path;
}

}  // namespace eng
