/*
 * Builds UI objects in layers, each helper starting from the one below it. MakeRect creates a
 * child object and places it, MakeImage and MakeLabel add one visual component to such a
 * rectangle, and MakeButton turns an image into a button with a label under it. The world creates
 * every object, and callers get back the component or object to adjust further.
 */
#include "game/content/ui_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/screens/canvas_helper.h"

namespace content {

eng::GameObject* MakeCanvas(eng::World& world, const std::string& name, int sortingOrder, bool fitSafeArea) {
  auto* o = world.CreateObject(name);
  o->layer = 5;  // "UI"
  auto* c = o->AddComponent<eng::Canvas>();
  c->sortingOrder = sortingOrder;
  c->matchWidthOrHeight = 0.5f;
  if (fitSafeArea) o->AddComponent<CanvasHelper>();
  return o;
}

eng::GameObject* MakeRect(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                          eng::Vec2 pos, eng::Vec2 size) {
  auto* o = world.CreateObject(name, parent);
  o->layer = 5;
  auto* r = o->AddComponent<eng::UIRect>();
  r->anchorMin = anchor.min;
  r->anchorMax = anchor.max;
  r->anchoredPosition = pos;
  // The size adds to the span of the anchors: under Anchor::Stretch(), {0, 0} fills the parent and
  // {-16, -16} leaves 8 units free on each side.
  r->sizeDelta = size;
  return o;
}

eng::UIImage* MakeImage(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                        eng::Vec2 pos, eng::Vec2 size, eng::Color color) {
  auto* img = MakeRect(world, parent, name, anchor, pos, size)->AddComponent<eng::UIImage>();
  img->color = color;
  return img;
}

eng::UIText* MakeLabel(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                       eng::Vec2 pos, eng::Vec2 size, const std::string& text, float fontSize, eng::Color color) {
  auto* t = MakeRect(world, parent, name, anchor, pos, size)->AddComponent<eng::UIText>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

eng::UIButton* MakeButton(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                          eng::Vec2 pos, eng::Vec2 size, const std::string& label, eng::Color color, float fontSize) {
  auto* img = MakeImage(world, parent, name, anchor, pos, size, color);
  img->shape = eng::ImageShape::RoundedRectangle;
  // The shorter side sets the rounding, so a 110 by 110 button gets a radius of 33.
  img->cornerRadius = std::min(size.x, size.y) * 0.3f;
  img->outlineWidth = 4;
  img->outlineColor = eng::Color(0, 0, 0, 0.45f);
  auto* button = img->gameObject().AddComponent<eng::UIButton>();
  // Stretched with no size of its own, the label follows the button's rectangle.
  MakeLabel(world, &img->gameObject(), name + "Label", Anchor::Stretch(), {0, 0}, {0, 0}, label, fontSize);
  return button;
}

}  // namespace content
