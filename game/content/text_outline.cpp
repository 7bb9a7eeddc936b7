/*
 * Builds a label's rim as a holder beside the label, a rim root inside it and eight shifted text
 * copies under that. The component sits on the holder and switches only the rim root, so it keeps
 * updating while the rim is hidden.
 */
#include "game/content/text_outline.h"

#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace content {
namespace {
// A child that fills its parent, moved by `shift`.
eng::UIRect* FillParent(eng::GameObject& o, eng::Vec2 shift = {}) {
  auto* r = o.AddComponent<eng::UIRect>();
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  r->sizeDelta = {0, 0};
  r->anchoredPosition = shift;
  return r;
}
}  // namespace

TextOutline* AddTextOutline(eng::World& world, eng::UIText& label, float width, eng::Color color) {
  eng::GameObject& target = label.gameObject();
  eng::GameObject* parent = target.parent();
  // Layout is copied once, here; only text and visibility are followed later, so place the label
  // first.
  const auto* place = target.GetComponent<eng::UIRect>();
  eng::GameObject* holder = world.CreateObject(target.name + "Outline", parent);
  auto* rect = holder->AddComponent<eng::UIRect>();
  rect->anchorMin = place->anchorMin;
  rect->anchorMax = place->anchorMax;
  rect->pivot = place->pivot;
  rect->anchoredPosition = place->anchoredPosition;
  rect->sizeDelta = place->sizeDelta;
  if (parent) {
    const auto& siblings = parent->children();
    // Taking the label's index puts the holder before it: a label at 2 moves to 3. The loop must
    // stop there, as the move reorders the list being walked.
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i] == &target) {
        holder->SetSiblingIndex(int(i));
        break;
      }
  }
  auto* outline = holder->AddComponent<TextOutline>();
  outline->label = &label;
  eng::GameObject* root = world.CreateObject(target.name + "Rim", holder);
  FillParent(*root);
  outline->rimRoot = root;
  // The diagonals fill the corners; at width 3 they lie about 4.2 units out.
  const eng::Vec2 shifts[] = {{-width, 0}, {width, 0}, {0, -width}, {0, width},
                              {-width, -width}, {width, -width}, {-width, width}, {width, width}};
  for (eng::Vec2 shift : shifts) {
    eng::GameObject* o = world.CreateObject(target.name + "RimCopy", root);
    FillParent(*o, shift);
    auto* copy = o->AddComponent<eng::UIText>();
    copy->text = label.text;
    copy->fontSize = label.fontSize;
    copy->alignment = label.alignment;
    copy->verticalAlignment = label.verticalAlignment;
    copy->color = color;
    copy->raycastTarget = false;
    outline->rim.emplace_back(copy);
  }
  return outline;
}

}  // namespace content
