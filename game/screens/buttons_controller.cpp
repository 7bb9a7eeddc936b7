/*
 * Gives one tab its active or inactive look and, when active, points the item list at its content.
 * The other tabs are not touched, so the caller must switch them off itself.
 */
#include "game/screens/buttons_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_text.h"
#include "game/screens/scroll_view_item.h"

void ButtonsController::ChangeColor(bool active) {
  eng::Color c = active ? activeColor : disabledColor;
  if (auto* t = text.Get()) t->color = c;
  if (auto* i = image.Get()) i->color = c;
  eng::GameObject* content = label.Get();
  if (active) {
    // Stays null for a tab without content, which also clears the previous tab's rect from the
    // list.
    auto* rect = content ? content->GetComponent<eng::UIRect>() : nullptr;
    if (auto* item = scrollViewItem.Get()) {
      item->min = minMax.x;
      item->max = minMax.y;
      item->rectContent = rect;
      // The scroll view sits with the clamp on the list's object.
      if (auto* scroll = item->gameObject().GetComponent<eng::UIScrollView>()) scroll->SetContent(rect);
    }
  }
  if (content) content->SetActive(active);
}
