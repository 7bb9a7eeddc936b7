#pragma once
// The web services on a free loopback port, served from a thread for as long
// as this object lives, with the test controls on. For tests.
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "apps/web_services/web_services.h"

namespace web {

class RunningWebServices {
 public:
  explicit RunningWebServices(Settings settings = {}) {
    settings.host = "127.0.0.1";
    settings.port = 0;
    settings.testControls = true;
    services_ = std::make_unique<WebServices>(settings);
    std::string error;
    if (!services_->Bind(error)) throw std::runtime_error(error);
    thread_ = std::thread([this] { services_->Run(); });
  }
  ~RunningWebServices() {
    services_->Stop();
    thread_.join();
  }
  RunningWebServices(const RunningWebServices&) = delete;
  RunningWebServices& operator=(const RunningWebServices&) = delete;

  WebServices& services() { return *services_; }
  int port() const { return services_->port(); }
  /// "http://127.0.0.1:PORT" with `path` appended.
  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port()) + path; }

 private:
  std::unique_ptr<WebServices> services_;
  std::thread thread_;
};

}  // namespace web
