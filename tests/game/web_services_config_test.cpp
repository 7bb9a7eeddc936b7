// The web services config file: the request time-out it may set, and what
// it refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/progression/web_services_config.h"

namespace {

std::optional<progression::WebServicesConfig> Read(const std::string& json, std::string& error) {
  // The process id keeps test processes that run at the same time from overwriting each other's
  // file.
  const std::string path = testing::TempDir() + "web_config_" + std::to_string(::getpid()) + ".json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before ReadFile opens it.
  std::ofstream(path) << json;
  auto config = progression::WebServicesConfig::ReadFile(path, error);
  std::remove(path.c_str());
  return config;
}

TEST(WebServicesConfigFile, RequestTimeOutIsASettingOf15SecondsByDefault) {
  EXPECT_EQ(progression::WebServicesConfig::ForHost("http://127.0.0.1:1").requestTimeoutSeconds, 15);
  const struct {
    const char* json;
    bool read;
    // Compared only when `read` is true, so the 0 in the refused rows is never checked.
    double seconds;
  } cases[] = {
      {R"({})", true, 15},
      {R"({"requestTimeoutSeconds": 0.5})", true, 0.5},
      {R"({"requestTimeoutSeconds": 300})", true, 300},
      {R"({"requestTimeoutSeconds": 301})", false, 0},
      {R"({"requestTimeoutSeconds": 0})", false, 0},
      {R"({"requestTimeoutSeconds": -1})", false, 0},
      {R"({"requestTimeoutSeconds": "5"})", false, 0},
  };
  // The rows pin the limits: 300 is accepted but 301 and 0 are refused, and a quoted "5" is
  // refused, not converted.
  for (const auto& c : cases) {
    std::string error;
    auto config = Read(c.json, error);
    EXPECT_EQ(config.has_value(), c.read) << c.json;
    // Exact comparison works because 0.5, 15 and 300 have exact binary forms.
    if (config) EXPECT_EQ(config->requestTimeoutSeconds, c.seconds) << c.json;
    else EXPECT_NE(error.find("requestTimeoutSeconds"), std::string::npos) << c.json << ": " << error;
  }
}

}  // namespace
