/*
 * Works out a control's tint from its current state at each call, so no stored colour can go
 * stale. Control and graphic are linked both ways: the control keeps target_, the graphic keeps
 * tintSource_, and SetTargetGraphic updates both.
 */
#include "engine/ui/ui_selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"

namespace eng {

UIGraphic* UISelectable::targetGraphic() const {
  // An explicit null target stays null, with no fallback to the image.
  if (hasExplicitTarget_) return target_.Get();
  return gameObject().GetComponent<UIImage>();
}

void UISelectable::SetTargetGraphic(UIGraphic* graphic) {
  // Another control may have claimed the old graphic since, so only a link to this one is cleared.
  if (UIGraphic* old = target_.Get(); old && old->tintSource_.Get() == this) old->tintSource_.Reset();
  target_ = Ref<UIGraphic>(graphic);
  hasExplicitTarget_ = true;
  if (graphic) graphic->tintSource_ = Ref<UISelectable>(this);
}

bool UISelectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

Color UISelectable::CurrentTint() const {
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

Color SelectableTintFor(const UIGraphic& graphic, const UISelectable* explicitSource) {
  if (explicitSource && explicitSource->enabled() && explicitSource->targetGraphic() == &graphic)
    return explicitSource->CurrentTint();
  Color tint = Color::White();
  bool found = false;
  graphic.gameObject().ForEachComponent<UISelectable>([&](UISelectable* selectable) {
    // The first enabled match wins.
    if (found || !selectable->enabled() || selectable->targetGraphic() != &graphic) return;
    tint = selectable->CurrentTint();
    found = true;
  });
  return tint;
}

}  // namespace eng
