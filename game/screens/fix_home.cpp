/*
 * Picks one row of the home fit table by the stored screen ratio, applies its three scales, then
 * adjusts the ad icon where the row carries a value for it.
 */
#include "game/screens/fix_home.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "game/content/screen_fit/home_fit_table.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/screens/screen_fit_scale.h"

void FixHome::OnCreate() {
  using namespace content::screen_fit;
  const HomeFitRow& row = HomeFitFor(StoredScreenRatio());
  SetUniformScale(FixedScaleMaps, row.scaleMaps);
  SetUniformScale(FixedScaleMaps1, row.scaleMaps1);
  SetUniformScale(FixedDiscount, row.scaleDiscount);
  if (eng::UIRect* icon = IconAds.Get()) {
    // Size and position are optional in a row; an unset one keeps what the icon already has.
    if (row.iconSize) icon->sizeDelta = *row.iconSize;
    if (row.iconPosition) icon->SetLocalPosition(*row.iconPosition);
  }
}
