/*
 * Each component reads the stored theme colour once, in OnStart, and sets it on the one kind of
 * visual it handles; an object without that visual is left alone. A later theme change does not
 * reach components already started.
 */
#include "game/screens/set_color.h"

#include "engine/core/game_object.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/object_color.h"

namespace {
eng::Color Theme(eng::World& w) {
  const eng::Rgba8 c = StoredThemeColor(w);
  return eng::Color::FromRgb8(c.r, c.g, c.b);
}
}  // namespace

void SetColorImg::OnStart() {
  if (auto* i = gameObject().GetComponent<eng::UIImage>()) i->color = Theme(world());
}

void SetColorSprite::OnStart() {
  if (auto* r = gameObject().GetComponent<eng::ShapeRenderer>()) r->color = Theme(world());
}

void SetColorTx::OnStart() {
  if (auto* t = gameObject().GetComponent<eng::UIText>()) t->color = Theme(world());
}
