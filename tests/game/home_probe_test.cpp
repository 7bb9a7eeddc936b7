// The duel button's connectivity probe through the engine's HTTP client,
// against a loopback server that answers, a port that refuses and a server
// that never answers.
#include <atomic>
#include <chrono>
#include <thread>

#include "game/screens/check_app_update.h"
#include "screens_fixture.h"
#include "tests/support/loopback_http.h"

namespace {

// Answers at "/", and never at "/hang".
void ProbeRoutes(httplib::Server& server, const std::atomic<bool>& stopping) {
  server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  server.Get("/hang", [&stopping](const httplib::Request&, httplib::Response&) {
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
}

using test_http::ClosedPort;

struct HomeProbe : ScreensWorld {
  void TearDown() override {
    CheckAppUpdate::probeAddress = std::string(home_settings::kProbeUrl);
    CheckAppUpdate::probeTimeoutSeconds = home_settings::kProbeTimeoutSeconds;
    ScreensWorld::TearDown();
  }
  // Real seconds from the home start until the duel button is live.
  double SecondsUntilLive(const std::string& url) {
    CheckAppUpdate::probeAddress = url;
    const auto start = std::chrono::steady_clock::now();
    world->LoadSceneNow("Home");
    eng::UIButton* duel = world->FindObjectOfType<CheckAppUpdate>()->Pvpbtn.Get();
    EXPECT_FALSE(duel->interactable);
    const bool live = Until([duel] { return duel->interactable; }, 5);
    EXPECT_TRUE(live);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

TEST_F(HomeProbe, AnAnswerAndARefusalEnableTheDuelButtonAndAHangWaitsForTheTimeOut) {
  test_http::LoopbackServer server(ProbeRoutes);
  CheckAppUpdate::probeTimeoutSeconds = 1;
  EXPECT_LT(SecondsUntilLive(server.Url("/")), 0.9);
  EXPECT_LT(SecondsUntilLive("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"), 0.9);
  EXPECT_GE(SecondsUntilLive(server.Url("/hang")), 0.95);
}

}  // namespace
