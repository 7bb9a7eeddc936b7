/*
 * Counts and logs store requests instead of carrying them out. Review-flow calls queue their
 * completion for Poll, while links are checked and recorded at once.
 */
#include "engine/platform/store_page.h"

namespace eng {

bool IsWebLink(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  // The unsigned type matters: as signed chars, UTF-8 bytes above 0x7f would be negative and count
  // as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return url.size() > 8;
}

void LoggedStorePage::RequestReview() {
  ++reviewRequests_;
  log_.Write("store: review prompt requested");
}

void LoggedStorePage::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
  const int id = ++flowRequests_;
  // Read now, so changing the switch before Poll doesn't alter this answer.
  const bool fail = failReviewFlowRequests;
  log_.Write(fail ? "store: review flow requested, refused" : "store: review flow requested");
  pending_.push_back([done = std::move(done), id, fail] {
    if (done) done(fail ? std::nullopt : std::optional<ReviewInfo>(ReviewInfo{id}));
  });
}

void LoggedStorePage::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
  ++flowLaunches_;
  log_.Write("store: review flow " + std::to_string(info.id) + " launched");
  pending_.push_back([done = std::move(done)] {
    if (done) done();
  });
}

void LoggedStorePage::Poll() {
  // A completion may queue the next step; that one waits for the next poll.
  std::vector<std::function<void()>> due;
  due.swap(pending_);
  for (auto& completion : due) completion();
}

void LoggedStorePage::OpenUrl(const std::string& url) {
  if (!IsWebLink(url)) {
    log_.Write("store: refused to open a link that is not a web link");
    return;
  }
  opened_.push_back(url);
  log_.Write("store: open " + url);
}

}  // namespace eng
