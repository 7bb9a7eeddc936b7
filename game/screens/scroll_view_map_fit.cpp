#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "game/content/screen_fit/map_view_fit_table.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/screens/scroll_view_map.h"

namespace {

// The left and right edges of `group` in the units `list` moves in (its
// parent's), for the list as it stands.
std::pair<float, float> SpanInListParent(const eng::GameObject& group, const eng::GameObject& list) {
  const eng::UIRect* own = group.GetComponent<eng::UIRect>();
  if (!own) return {0, 0};
  float left = own->rect().min.x, right = own->rect().max.x;
  for (const eng::GameObject* o = &group; o; o = o->parent()) {
    const eng::UIRect* rect = o->GetComponent<eng::UIRect>();
    const float x = rect ? rect->localPosition().x : 0, scale = o->localScale.x;
    left = x + left * scale;
    right = x + right * scale;
    if (o == &list) break;
  }
  if (left > right) std::swap(left, right);  // a mirrored group
  return {left, right};
}

}  // namespace

void ScrollViewMap::EnableCamera() {
  using namespace content::screen_fit;
  const MapViewFitRow& row = MapViewFitFor(StoredScreenRatio());
  if (auto* view = gameObject().GetComponent<eng::UIRect>()) {
    view->sizeDelta = row.viewSize;
    view->SetLocalPosition(row.viewPosition);
  }
  eng::GameObject* group = FixedScaleMaps.Get();
  if (group) group->localScale = row.groupScale;
  eng::UIRect* list = rectContent.Get();
  if (!list) return;
  float y = row.listY.value_or(list->localPosition().y);
  list->SetLocalPosition({list->localPosition().x, y});
  if (row.placeGroup && group) {
    if (auto* groupRect = group->GetComponent<eng::UIRect>()) groupRect->SetLocalPosition({0, y});
    else group->localPosition = {0, y};
  }
  // The limits follow the maps group as it is laid out and scaled: at maxX
  // its left edge meets the view's, at minX its right edge does, and the list
  // opens on the first map. (Fixed limits per ratio fit one layout of maps
  // only; others stopped short of the last map or showed a column in half.)
  const eng::UIRect* view = gameObject().GetComponent<eng::UIRect>();
  const eng::GameObject* measured = group ? group : &list->gameObject();
  if (!view || !measured->IsChildOf(&list->gameObject())) {
    minX = maxX = list->localPosition().x;
    return;
  }
  const float x = list->localPosition().x;
  const auto [left, right] = SpanInListParent(*measured, list->gameObject());
  maxX = x + view->rect().min.x - left;
  minX = std::min(maxX, x + view->rect().max.x - right);
  list->SetLocalPosition({maxX, y});
}
