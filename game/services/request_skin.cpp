#include "game/services/request_skin.h"

#include <memory>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"

void RequestSkin::Request() { StartSequence(AppReview()); }

eng::Sequence RequestSkin::AppReview() {
  eng::StorePage& store = eng::PlatformServices::Of(world()).store();
  struct Answer {
    bool done = false;
    std::optional<eng::ReviewInfo> info;
  };
  auto answer = std::make_shared<Answer>();
  store.RequestReviewFlow([answer](std::optional<eng::ReviewInfo> info) {
    answer->done = true;
    answer->info = info;
  });
  // The waits see the answers through plain pointers: the frame keeps the
  // shared state alive, and a shared_ptr copied into a co_await's temporary
  // is released once too often by GCC 12.
  co_await eng::WaitUntil([a = answer.get()] { return a->done; });
  if (!answer->info) co_return;
  auto launched = std::make_shared<bool>(false);
  store.LaunchReviewFlow(*answer->info, [launched] { *launched = true; });
  co_await eng::WaitUntil([l = launched.get()] { return *l; });
}
