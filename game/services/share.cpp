/*
 * Crops the logo out of a screen capture and hands it to the platform's share sheet. A press
 * starts a sequence that waits for the end of the frame, and only then looks up the logo, so one
 * that vanished meanwhile just ends it.
 */
#include "game/services/share.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/ui.h"
#include "game/content/services_settings.h"

namespace {

// Starts at the object itself and climbs its parents to the nearest canvas; null when there is
// none.
eng::Canvas* CanvasOf(eng::GameObject* o) {
  for (; o; o = o->parent())
    if (auto* c = o->GetComponent<eng::Canvas>()) return c;
  return nullptr;
}

}  // namespace

void Share::OnClickShare() { StartSequence(ShareLogo()); }

eng::Sequence Share::ShareLogo() {
  co_await eng::EndOfFrame();
  eng::UIImage* image = logo.Get();
  if (!image) co_return;
  eng::Canvas* canvas = CanvasOf(&image->gameObject());
  auto frame = eng::ResolveUIFrame(image->gameObject());
  if (!canvas || !frame) co_return;
  eng::PlatformServices& platform = eng::PlatformServices::Of(world());
  eng::Image screen;
  platform.screen().Capture(screen);
  eng::ShareRequest request;
  // Clamped to the screen: a logo partly off it shares only what is shown.
  request.image = eng::CropImage(screen, canvas->ScreenRectOf(*frame));
  // An empty crop means no part of the logo was on screen, so nothing is shared.
  if (request.image.width == 0) co_return;
  request.fileName = FileName;
  request.subject = Subject;
  request.text = Text;
  request.link = std::string(services_settings::kLogoShareUrl);
  platform.shareSheet().Share(request);
}
