/*
 * Looks up one level fit row by the stored screen ratio; three targets share its button scale,
 * while the end box takes its own.
 */
#include "game/screens/fix_main.h"

#include "game/content/screen_fit/level_fit_table.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/screens/screen_fit_scale.h"

void FixMain::OnCreate() {
  using namespace content::screen_fit;
  const LevelFitRow& row = LevelFitFor(StoredScreenRatio());
  for (const auto* target : {&Vehicle, &Character, &Props}) SetUniformScale(*target, row.scaleButtons);
  SetUniformScale(Finish, row.scaleFinish);
}
