#pragma once
// The store: the in-app review prompt (at once, or as a review flow that is
// requested and then launched) and the app's store page. A desktop has no
// store, so all are written to the log; a link is never handed to a shell or
// another program. Review-flow completions come from Poll, a frame later.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/dev_log.h"

namespace eng {

/// What a granted review-flow request hands to the launch.
struct ReviewInfo {
  int id = 0;
};

class StorePage {
 public:
  virtual ~StorePage() = default;
  virtual void RequestReview() = 0;
  /// Asks for a review flow; `done` gets its info, or nothing on an error.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
  /// Launches a granted flow; `done` follows once it has ended (whatever the player chose).
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
  virtual void Poll() {}
  /// Opens an http(s) link; anything else is refused.
  virtual void OpenUrl(const std::string& url) = 0;
};

class LoggedStorePage : public StorePage {
 public:
  explicit LoggedStorePage(DevLog& log) : log_(log) {}
  void RequestReview() override;
  void OpenUrl(const std::string& url) override;
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;
  /// Delivers the completions queued before this call.
  void Poll() override;

  /// Test control: review-flow requests answer with an error.
  bool failReviewFlowRequests = false;

  int reviewRequests() const { return reviewRequests_; }
  int reviewFlowRequests() const { return flowRequests_; }
  int reviewFlowLaunches() const { return flowLaunches_; }
  /// The links accepted, oldest first.
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  DevLog& log_;
  int reviewRequests_ = 0;
  int flowRequests_ = 0;
  int flowLaunches_ = 0;
  std::vector<std::string> opened_;
  std::vector<std::function<void()>> pending_;
};

/// An http:// or https:// link without spaces or control characters.
bool IsWebLink(const std::string& url);

}  // namespace eng
