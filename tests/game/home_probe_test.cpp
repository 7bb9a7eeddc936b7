// The duel button's connectivity probe through the engine's HTTP client,
// against a loopback server that answers, a port that refuses and a server
// that never answers.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "game/screens/check_app_update.h"
#include "screens_fixture.h"

namespace {

class Loopback {
 public:
  Loopback() {
    server_.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response&) {
      while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Loopback() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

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
  Loopback server;
  CheckAppUpdate::probeTimeoutSeconds = 1;
  EXPECT_LT(SecondsUntilLive(server.Url("/")), 0.9);
  EXPECT_LT(SecondsUntilLive("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"), 0.9);
  EXPECT_GE(SecondsUntilLive(server.Url("/hang")), 0.95);
}

}  // namespace
