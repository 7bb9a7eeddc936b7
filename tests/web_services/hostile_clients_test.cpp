// The web services against one hostile client on loopback: huge and endless
// bodies, heads sent slowly, many connections from one address, keep-alive.
// Every wait is bounded; an honest request must still be answered.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/web_services/running_web_services.h"
#include "tests/web_services/raw_connection.h"

namespace {

using web::RunningWebServices;
using webtest::RawConnection;

// An honest GET from 127.0.0.1, given `seconds` to be answered.
int HonestGet(RunningWebServices& s, const std::string& path = "/codebeautify.php", double seconds = 3) {
  httplib::Client client("127.0.0.1", s.port());
  client.set_connection_timeout(std::chrono::duration<double>(seconds));
  client.set_read_timeout(std::chrono::duration<double>(seconds));
  auto r = client.Get(path.c_str());
  return r ? r->status : -1;
}

int StatusOf(const std::string& answer) {
  if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return -1;
  return std::atoi(answer.c_str() + 9);
}

TEST(HostileClients, ADeclaredLongBodyIsRefusedBeforeItIsSent) {
  RunningWebServices s;
  for (const char* path : {"/control/code", "/codebeautify.php", "/nowhere"}) {
    SCOPED_TRACE(path);
    // One byte over the limit, and a gigabyte: the answer comes without any body sent.
    for (std::string length : {std::to_string(web::kMaxBodyBytes + 1), std::string("1073741824")}) {
      RawConnection c(s.port());
      ASSERT_TRUE(c.Send(std::string("POST ") + path + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + length + "\r\n\r\n"));
      bool closed = false;
      std::string answer = c.ReadUntilClosed(3, &closed);
      EXPECT_EQ(StatusOf(answer), 413) << length << "\n" << answer;
      EXPECT_TRUE(closed);
    }
  }
}

TEST(HostileClients, ABodyToAPathThatTakesNoneIsNotRead) {
  RunningWebServices s;
  // The declared body is within the limit but never comes: the answer must not wait for it.
  RawConnection c(s.port());
  ASSERT_TRUE(c.Send("POST /codebeautify.php HTTP/1.1\r\nHost: x\r\nContent-Length: 4000\r\n\r\n"));
  bool closed = false;
  EXPECT_EQ(StatusOf(c.ReadUntilClosed(3, &closed)), 404);
  EXPECT_TRUE(closed);
}

TEST(HostileClients, AnEndlessChunkedBodyIsCutAtTheLimit) {
  RunningWebServices s;
  RawConnection c(s.port());
  ASSERT_TRUE(c.Send("POST /control/code HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\n\r\n"));
  // Chunks until the server stops taking them, at most 64 MB or 10 s.
  std::string chunk = "400\r\n" + std::string(1024, 'a') + "\r\n";
  std::size_t sent = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (sent < (64u << 20) && std::chrono::steady_clock::now() < until && c.Send(chunk, 2)) sent += chunk.size();
  EXPECT_LT(sent, 32u << 20) << "the server went on reading the body";
  std::string answer = c.ReadUntilClosed(3);
  // The answer may be lost to the reset of a close with the client still sending.
  if (!answer.empty()) {
    EXPECT_EQ(StatusOf(answer), 413) << answer;
  }
  EXPECT_EQ(HonestGet(s), 200);
}

TEST(HostileClients, ShortBodiesStillCarryControlValues) {
  RunningWebServices s;
  httplib::Client client("127.0.0.1", s.port());
  auto r = client.Post("/control/code", "code=FORM&bonus=7", "application/x-www-form-urlencoded");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  {
    RawConnection c(s.port());
    ASSERT_TRUE(c.Send("POST /control/code HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n\r\n"
                       "5\r\ncode=\r\n5\r\nCHUNK\r\n0\r\n\r\n"));
    EXPECT_EQ(StatusOf(c.ReadUntilClosed(3)), 200);
  }
  auto code = client.Get("/CheckRedeemCode.php");
  ASSERT_TRUE(code);
  EXPECT_EQ(code->body, "CHUNK/7");
  // An empty POST, as the tests' helpers and `curl -d ''` send.
  r = client.Post("/control/reset");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
}

// Connections that send their heads a few bytes at a time, spread over
// `addresses` loopback addresses, kept trickling from a thread.
class Tricklers {
 public:
  Tricklers(int port, int count, int addresses) {
    webtest::AllowOpenFiles(4096);
    for (int i = 0; i < count; ++i) {
      std::string source = "127.0.2." + std::to_string(1 + i % addresses);
      RawConnection c(port, source.c_str());
      if (c.ok() && c.Send("GET / HTTP/1.1\r\nHost: x\r\n", 1)) connections_.push_back(std::move(c));
    }
    thread_ = std::thread([this] {
      while (!stop_) {
        for (RawConnection& c : connections_) c.Send("X-Slow: 1\r\n", 0);
        for (int i = 0; i < 20 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
  }
  ~Tricklers() {
    stop_ = true;
    thread_.join();
  }
  std::size_t size() const { return connections_.size(); }

 private:
  std::vector<RawConnection> connections_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(HostileClients, SlowHeadsLeaveHonestRequestsAnswered) {
  RunningWebServices s;
  Tricklers slow(s.port(), 500, 50);
  ASSERT_EQ(slow.size(), 500u);
  for (const char* path : {"/", "/codebeautify.php", "/CheckRedeemCode.php", "/api/worldtime/iso"})
    EXPECT_EQ(HonestGet(s, path), 200) << path;
}

TEST(HostileClients, AHeadMustBeWholeWithinItsTime) {
  web::Settings settings;
  settings.requestSeconds = 1;
  RunningWebServices s(settings);
  RawConnection slow(s.port());
  ASSERT_TRUE(slow.Send("GET / HTTP/1.1\r\n"));
  // A header line every 100 ms, each read well within any per-read time-out.
  bool closed = false;
  for (int i = 0; i < 40 && !closed; ++i) {
    slow.Send("X-Slow: 1\r\n", 0);
    closed = slow.ClosedWithin(0.1);
  }
  EXPECT_TRUE(closed) << "a 4 s head was still being read";
  // A head in two parts, a moment apart, is still served.
  RawConnection honest(s.port());
  ASSERT_TRUE(honest.Send("GET /codebeautify.php HTTP/1.1\r\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(honest.Send("Host: x\r\n\r\n"));
  EXPECT_EQ(StatusOf(honest.ReadUntilClosed(3)), 200);
}

TEST(HostileClients, OneAddressHoldsOnlyItsShareOfConnections) {
  web::Settings settings;
  settings.connectionsPerAddress = 8;
  RunningWebServices s(settings);
  std::vector<RawConnection> held;
  for (int i = 0; i < 40; ++i) {
    RawConnection c(s.port(), "127.0.3.1");
    ASSERT_TRUE(c.ok());
    c.Send("GET / HTTP/1.1\r\n");
    held.push_back(std::move(c));
  }
  // The ones over the share are answered busy and closed at once; the rest are held.
  std::vector<bool> closed(held.size(), false);
  int refused = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (refused < 40 - 8 && std::chrono::steady_clock::now() < until) {
    for (std::size_t i = 0; i < held.size(); ++i)
      if (!closed[i] && held[i].ClosedWithin(0)) closed[i] = true, ++refused;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (std::size_t i = 0; i < held.size(); ++i)
    if (!closed[i] && held[i].ClosedWithin(0)) closed[i] = true, ++refused;
  EXPECT_EQ(refused, 40 - 8);
  EXPECT_EQ(HonestGet(s), 200);
  // Once they are gone, that address is served again.
  held.clear();
  bool served = false;
  for (int i = 0; i < 50 && !served; ++i) {
    RawConnection c(s.port(), "127.0.3.1");
    served = c.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n") && StatusOf(c.ReadUntilClosed(3)) == 200;
    if (!served) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(served);
}

TEST(HostileClients, EachAnswerEndsItsConnectionCleanly) {
  RunningWebServices s;
  // Keep-alive asked in both HTTP versions: the answer says close, and the close follows it.
  for (const char* request : {"GET /codebeautify.php HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n",
                              "GET /codebeautify.php HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n",
                              "GET /codebeautify.php HTTP/1.1\r\nHost: x\r\n\r\n"}) {
    SCOPED_TRACE(request);
    RawConnection c(s.port());
    ASSERT_TRUE(c.Send(request));
    bool closed = false;
    std::string answer = c.ReadUntilClosed(3, &closed);
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
    EXPECT_TRUE(closed);
  }
}

TEST(HostileClients, KeepAliveClientsGetEveryAnswer) {
  RunningWebServices s;
  // Like `ab -k -c 16`: each client asks for keep-alive and reconnects when the server closes.
  std::atomic<int> answered{0}, failed{0};
  std::vector<std::thread> clients;
  for (int t = 0; t < 16; ++t) {
    clients.emplace_back([&] {
      httplib::Client client("127.0.0.1", s.port());
      client.set_keep_alive(true);
      client.set_read_timeout(5, 0);
      for (int i = 0; i < 100; ++i) {
        auto r = client.Get("/codebeautify.php");
        (r && r->status == 200 ? answered : failed)++;
      }
    });
  }
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(answered, 1600);
  EXPECT_EQ(failed, 0);
}

TEST(HostileClients, TheRequestLogIsKeptOnlyForTheControlsAndBounded) {
  web::WebServices plain(web::Settings{"127.0.0.1", 0, "ABC", "500", /*testControls=*/false});
  std::string error;
  ASSERT_TRUE(plain.Bind(error)) << error;
  std::thread t([&] { plain.Run(); });
  {
    httplib::Client client("127.0.0.1", plain.port());
    for (int i = 0; i < 50; ++i) client.Get("/codebeautify.php");
  }
  EXPECT_EQ(plain.loggedRequests(), 0u);
  plain.Stop();
  t.join();

  RunningWebServices s;
  httplib::Client client("127.0.0.1", s.port());
  const int extra = 50;
  for (std::size_t i = 0; i < web::kMaxLoggedRequests + extra; ++i) client.Get("/");
  auto r = client.Get("/control/log");
  ASSERT_TRUE(r);
  auto log = nlohmann::json::parse(r->body);
  ASSERT_EQ(log.size(), web::kMaxLoggedRequests);
  EXPECT_EQ(log.front()["sequence"], extra + 1);  // the newest are kept
  EXPECT_EQ(log.back()["sequence"], long(web::kMaxLoggedRequests) + extra);
}

}  // namespace
