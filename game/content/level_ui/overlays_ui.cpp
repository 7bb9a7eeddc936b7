// The level's black overlays on a canvas above everything: the transition
// overlay that leaves for home (and dims the level behind the end panel),
// and the loading overlay the level starts under.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/overlay_animations.h"
#include "game/content/ui_kit.h"
#include "game/screens/loadingmain.h"
#include "game/screens/play_sound_event.h"

namespace content {

constexpr int kOverlayCanvasOrder = 100;  // above every level canvas

LevelOverlaysUI BuildLevelOverlays(eng::World& w, eng::UIImage& dim) {
  LevelOverlaysUI ui;
  auto* canvas = MakeCanvas(w, "OverlayCanvas", kOverlayCanvasOrder, /*fitSafeArea=*/false);

  auto* cover = MakeImage(w, canvas, "MoreBlack", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  cover->raycastTarget = false;
  cover->gameObject().AddComponent<PlaySoundEvent>();
  ui.moreBlack = AddLevelOverlayAnimator(cover->gameObject(), *cover, dim);

  auto* loading = MakeImage(w, canvas, "StartLoading", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color::Black());
  loading->gameObject().AddComponent<PlaySoundEvent>();
  ui.loading = loading->gameObject().AddComponent<loadingmain>();
  ui.startLoading = AddLoadingOverlayAnimator(loading->gameObject(), *loading);
  return ui;
}

}  // namespace content
