#pragma once
// Our own web services on a free loopback port, with the game's web services
// config pointed at them for as long as this object lives.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "apps/web_services/running_web_services.h"
#include "game/progression/web_services_config.h"

class WebServicesOnLoopback {
 public:
  explicit WebServicesOnLoopback(web::Settings settings = {}) : server_(std::move(settings)) {
    progression::WebServicesConfig::Current() = progression::WebServicesConfig::ForHost(server_.Url());
  }

  int port() const { return server_.port(); }
  /// A control call to the server (see the server's /control/ paths); its answer's body.
  std::string Control(const std::string& pathAndQuery) {
    httplib::Client client("127.0.0.1", port());
    auto r = client.Post(pathAndQuery.c_str());
    EXPECT_TRUE(r && r->status == 200) << pathAndQuery;
    return r ? r->body : "";
  }

 private:
  // Declared first, so the config is given back only after the server has stopped.
  struct SavedConfig {
    progression::WebServicesConfig value = progression::WebServicesConfig::Current();
    ~SavedConfig() { progression::WebServicesConfig::Current() = value; }
  };
  SavedConfig saved_;
  web::RunningWebServices server_;
};
