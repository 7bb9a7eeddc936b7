#pragma once
// The store: the in-app review prompt and the app's store page. A desktop
// has no store, so both are written to the log; a link is never handed to
// a shell or another program.
#include <string>
#include <vector>

#include "engine/platform/dev_log.h"

namespace eng {

class StorePage {
 public:
  virtual ~StorePage() = default;
  virtual void RequestReview() = 0;
  /// Opens an http(s) link; anything else is refused.
  virtual void OpenUrl(const std::string& url) = 0;
};

class LoggedStorePage : public StorePage {
 public:
  explicit LoggedStorePage(DevLog& log) : log_(log) {}
  void RequestReview() override;
  void OpenUrl(const std::string& url) override;

  int reviewRequests() const { return reviewRequests_; }
  /// The links accepted, oldest first.
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  DevLog& log_;
  int reviewRequests_ = 0;
  std::vector<std::string> opened_;
};

/// An http:// or https:// link without spaces or control characters.
bool IsWebLink(const std::string& url);

}  // namespace eng
