#include "game/content/shop_grid.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/screens/optimise_main.h"

namespace content {

ShopGrid MakeShopGrid(eng::World& w, eng::GameObject* parent, const std::string& name, Anchor at, eng::Vec2 top,
                      eng::Vec2 cell, float visibleRows) {
  // As wide as the columns the grid will take when it is created.
  const int columns = OptimiseMain::ColumnsFor(screen_fit::StoredScreenRatio());
  const eng::Vec2 size{cell.x * float(columns), cell.y * visibleRows};
  ShopGrid grid;
  grid.size = size;
  grid.view = MakeRect(w, parent, name + "ScrollView", at, top, size);
  auto* viewRect = grid.view->GetComponent<eng::UIRect>();
  viewRect->pivot = {0.5f, 1};  // the content's y is measured down from the view's top
  auto* scroll = grid.view->AddComponent<eng::UIScrollView>();
  scroll->horizontal = false;
  scroll->clampContent = false;  // the clamp below keeps it in

  grid.content = MakeRect(w, grid.view, name + "Content", Anchor::At(0.5f, 1), {0, 0}, {size.x, cell.y});
  auto* contentRect = grid.content->GetComponent<eng::UIRect>();
  contentRect->pivot = {0.5f, 1};
  scroll->SetContent(contentRect);
  auto* layout = grid.content->AddComponent<eng::UIGridLayout>();
  layout->cellSize = cell;

  auto* clamp = grid.view->AddComponent<ScrollViewScript>();
  clamp->rectContent = contentRect;
  auto* fit = grid.content->AddComponent<OptimiseMain>();
  fit->grid = layout;
  fit->scrollViewScript = clamp;
  return grid;
}

}  // namespace content
