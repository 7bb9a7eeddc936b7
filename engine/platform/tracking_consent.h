#pragma once
// The player's answer to "may this app track you?". A desktop build asks
// nobody and tracks nobody: the first request stores "denied", and every
// request answers with the stored choice (a file in the data folder, or
// memory without one).
#include <functional>
#include <string>

namespace eng {

enum class TrackingStatus { NotDetermined, Denied, Authorized };

class TrackingConsent {
 public:
  virtual ~TrackingConsent() = default;
  virtual void RequestAuthorization(std::function<void(TrackingStatus)> answer) = 0;
  virtual TrackingStatus status() const = 0;
};

class StoredTrackingConsent : public TrackingConsent {
 public:
  /// `path` of the stored choice; empty keeps it in memory.
  explicit StoredTrackingConsent(std::string path);
  void RequestAuthorization(std::function<void(TrackingStatus)> answer) override;
  TrackingStatus status() const override { return status_; }
  int requests() const { return requests_; }

 private:
  std::string path_;
  TrackingStatus status_ = TrackingStatus::NotDetermined;
  int requests_ = 0;
};

}  // namespace eng
