/*
 * Loads the stored choice once at construction, then answers from memory; the first request
 * without a choice turns it into a denial and saves that.
 */
#include "engine/platform/tracking_consent.h"

#include "engine/storage/atomic_file.h"

namespace eng {

StoredTrackingConsent::StoredTrackingConsent(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  if (auto text = ReadWholeFile(path_)) {
    // A missing file or other text leaves the status NotDetermined, so the next request decides.
    if (text->starts_with("authorized")) status_ = TrackingStatus::Authorized;
    else if (text->starts_with("denied")) status_ = TrackingStatus::Denied;
  }
}

void StoredTrackingConsent::RequestAuthorization(std::function<void(TrackingStatus)> answer) {
  ++requests_;
  if (status_ == TrackingStatus::NotDetermined) {
    status_ = TrackingStatus::Denied;
    if (!path_.empty()) WriteFileAtomically(path_, "denied\n", nullptr);  // unsaved: asked again next run
  }
  if (answer) answer(status_);
}

}  // namespace eng
