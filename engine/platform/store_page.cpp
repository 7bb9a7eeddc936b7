#include "engine/platform/store_page.h"

namespace eng {

bool IsWebLink(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return url.size() > 8;
}

void LoggedStorePage::RequestReview() {
  ++reviewRequests_;
  log_.Write("store: review prompt requested");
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
