/*
 * Applies one table row, chosen by the stored screen ratio, to the view, the maps group and the x
 * limits that OnUpdate clamps to.
 */
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "game/content/screen_fit/map_view_fit_table.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/screens/scroll_view_map.h"

void ScrollViewMap::EnableCamera() {
  using namespace content::screen_fit;
  const MapViewFitRow& row = MapViewFitFor(StoredScreenRatio());
  if (auto* view = gameObject().GetComponent<eng::UIRect>()) {
    view->sizeDelta = row.viewSize;
    view->SetLocalPosition(row.viewPosition);
  }
  eng::GameObject* group = FixedScaleMaps.Get();
  if (group) group->localScale = row.groupScale;
  minX = row.minX;
  maxX = row.maxX;
  eng::UIRect* list = rectContent.Get();
  if (!list) return;
  // A row without a list y keeps the current one. The group is placed at this same y, so without a
  // list it is not moved.
  float y = row.listY.value_or(list->localPosition().y);
  list->SetLocalPosition({row.listX, y});
  if (row.placeGroup && group) {
    if (auto* groupRect = group->GetComponent<eng::UIRect>()) groupRect->SetLocalPosition({0, y});
    else group->localPosition = {0, y};
  }
}
