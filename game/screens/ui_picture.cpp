/*
 * Draws a layered picture as child objects of an image. ShowPicture scales the picture to the
 * image's rectangle, then fills one child per layer; LayerImage finds each child by its numbered
 * name or makes it on first use.
 */
#include "game/screens/ui_picture.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace {

eng::UIImage* LayerImage(eng::GameObject& parent, size_t i, bool create) {
  const std::string name = "PictureLayer" + std::to_string(i);
  if (auto* o = parent.FindChild(name)) return o->GetComponent<eng::UIImage>();
  if (!create) return nullptr;
  auto* o = parent.world().CreateObject(name, &parent);
  if (!o) return nullptr;
  o->layer = parent.layer;
  auto* r = o->AddComponent<eng::UIRect>();
  r->anchorMin = r->anchorMax = {0.5f, 0.5f};
  auto* img = o->AddComponent<eng::UIImage>();
  img->raycastTarget = false;
  return img;
}

}  // namespace

void ShowPicture(eng::UIImage& image, const UIPicture& picture) {
  image.color = picture.backdrop;
  eng::GameObject& parent = image.gameObject();
  eng::Vec2 box = picture.extent;
  if (auto* r = parent.GetComponent<eng::UIRect>()) box = r->sizeDelta;
  // The smaller ratio keeps the proportions: a 100×100 picture in a 50×80 box gets k = min(0.5,
  // 0.8) = 0.5. The floor of 1 prevents a division by zero.
  const float k = std::min(box.x / std::max(1.0f, picture.extent.x), box.y / std::max(1.0f, picture.extent.y));
  for (size_t i = 0; i < picture.layers.size(); ++i) {
    eng::UIImage* img = LayerImage(parent, i, true);
    if (!img) continue;
    const UIPictureLayer& l = picture.layers[i];
    img->gameObject().SetActive(true);
    img->shape = l.shape;
    img->cornerRadius = std::min(l.size.x, l.size.y) * k * 0.45f;
    img->color = l.color;
    img->outlineColor = l.outlineColor;
    img->outlineWidth = l.outlineWidth * k;
    if (auto* r = img->gameObject().GetComponent<eng::UIRect>()) {
      r->anchoredPosition = l.center * k;
      r->sizeDelta = l.size * k;
    }
  }
  // Leftover children are numbered on from the last layer, so the first missing number ends the
  // loop; create is false so the search makes none.
  for (size_t i = picture.layers.size();; ++i) {
    eng::UIImage* img = LayerImage(parent, i, false);
    if (!img) break;
    img->gameObject().SetActive(false);
  }
}
