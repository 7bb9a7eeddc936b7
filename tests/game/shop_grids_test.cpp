// The level's shops on screens of several shapes: the screen-ratio table
// grows or shrinks the panels and each stays on the screen; the vehicle and
// character grids take three or four columns with the last tile reachable by
// scrolling.
#include <string>

#include "engine/ui/ui_grid_layout.h"
#include "game/screens/optimise_main.h"
#include "screens_fixture.h"

namespace {

struct ShopGrids : ScreensWorld {
  static bool Inside(const eng::Rect& r, const eng::Rect& outer) {
    return r.min.x >= outer.min.x - 0.5f && r.max.x <= outer.max.x + 0.5f && r.min.y >= outer.min.y - 0.5f &&
           r.max.y <= outer.max.y + 0.5f;
  }
  eng::Rect ScreenRectOf(eng::GameObject* o) { return o->GetComponent<eng::UIRect>()->screenRect(); }
};

TEST_F(ShopGrids, EachShopFitsTheScreenAndScrollsToItsLastTile) {
  struct Case {
    int width, height, columns;
    float scale;
  };
  struct Shop {
    const char *open, *close, *box, *grid;
  };
  const Shop shops[] = {{"btnVehicles", "btnCloseVehicles", "panelVehicleSelect", "Vehicle"},
                        {"btnCharacters", "btnCloseCharacters", "panelCharacterSelect", "Character"}};
  for (Case c : {Case{1440, 1080, 3, 1.15f}, Case{1620, 1080, 4, 1.13f}, Case{1920, 1080, 4, 1.15f},
                 Case{2400, 1080, 4, 0.92f}}) {
    SCOPED_TRACE(c.width);
    SetUp();  // a fresh game on this screen
    world->SetScreenSize(c.width, c.height);
    StartLevel();
    const eng::Rect screen{{0, 0}, {float(c.width), float(c.height)}};
    for (const Shop& shop : shops) {
      SCOPED_TRACE(shop.grid);
      Tap(shop.open);
      RealSeconds(0.5);
      eng::GameObject* box = Object(shop.box);
      EXPECT_FLOAT_EQ(box->localScale.x, c.scale);
      EXPECT_TRUE(Inside(ScreenRectOf(box), screen));

      eng::GameObject* content = Object(std::string(shop.grid) + "Content");
      auto* grid = content->GetComponent<eng::UIGridLayout>();
      auto* clamp = Object(std::string(shop.grid) + "ScrollView")->GetComponent<ScrollViewScript>();
      EXPECT_EQ(grid->columnCount, c.columns);
      const int tiles = content->childCount();
      const int rows = (tiles + c.columns - 1) / c.columns;
      const float viewHeight = clamp->gameObject().GetComponent<eng::UIRect>()->size().y;
      EXPECT_FLOAT_EQ(clamp->max, grid->cellSize.y * float(rows) - viewHeight);

      const eng::Rect view = ScreenRectOf(&clamp->gameObject());
      eng::GameObject* first = content->children().front();
      eng::GameObject* last = content->children().back();
      EXPECT_TRUE(Inside(ScreenRectOf(first), view));
      // A drag far past the end stops where the last row shows.
      auto* rect = content->GetComponent<eng::UIRect>();
      rect->SetLocalPosition({rect->localPosition().x, 5000});
      Frames(1);
      EXPECT_FLOAT_EQ(rect->localPosition().y, clamp->max);
      EXPECT_TRUE(Inside(ScreenRectOf(last), view)) << last->name;
      EXPECT_NEAR(ScreenRectOf(last).max.y, view.max.y, 0.5f) << "the list stops at its last row, not past it";
      Tap(shop.close);
      RealSeconds(0.5);
    }
    // The props shop opens from a prop spot in the preview; its panel alone.
    Object("PropsSelect")->GetComponent<eng::Animator>()->SetTrigger("PropShow");
    RealSeconds(0.5);
    eng::GameObject* props = Object("panelPropsSelect");
    EXPECT_FLOAT_EQ(props->localScale.x, c.scale);
    EXPECT_TRUE(Inside(ScreenRectOf(props), screen));
  }
}

}  // namespace
