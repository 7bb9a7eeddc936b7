// The HTTP GET client against a small loopback server: answers, statuses,
// transport errors, the body cap, time-outs on the real clock, and requests
// whose owner goes away.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "tests/support/loopback_http.h"

namespace {

using eng::HttpClient;
using eng::HttpResponse;
using eng::HttpTransportError;

// The paths the client is tried on.
void ClientRoutes(httplib::Server& server, const std::atomic<bool>& stopping) {
  server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("2026-3-4/9:05:06", "text/plain"); });
  server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("<html>not here</html>", "text/html");
  });
  // A fixed body of 1000 bytes goes out with its Content-Length, so its size is announced before
  // the body arrives.
  server.Get("/big", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(1000, 'x'), "text/plain"); });
  server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
    // A chunked answer carries no Content-Length, so its size shows just as the bytes come in.
    // Three parts of 400 make 1200 bytes; the first alone is already past a cap of 100.
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      std::string part(400, 'y');
      for (int i = 0; i < 3; ++i) sink.write(part.data(), part.size());
      sink.done();
      return true;
    });
  });
  server.Get("/slow", [&stopping](const httplib::Request&, httplib::Response& res) {
    // About 0.4 s at most, 40 sleeps of 10 ms: long enough to still be in flight after a few quick
    // calls, well short of a time-out of seconds. Checking the flag on each turn lets the handler
    // end early when the server stops.
    for (int i = 0; i < 40 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("late", "text/plain");
  });
  // Gives no answer while the server runs, so a request here ends through the client's own
  // time-out. The flag is the sole way out of the loop, and without it the handler's thread could
  // not finish at shutdown.
  server.Get("/hang", [&stopping](const httplib::Request&, httplib::Response&) {
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
}

struct LoopbackServer : test_http::LoopbackServer {
  LoopbackServer() : test_http::LoopbackServer(ClientRoutes) {}
};

// Polls a non-waiting client until the request is delivered.
std::optional<HttpResponse> GetAndWait(HttpClient& client, const std::string& url, eng::HttpRequestOptions options = {}) {
  std::optional<HttpResponse> got;
  // The owner comes before the options in the argument list, so a typed null fills its place for a
  // request tied to no object.
  client.Get(url, [&](const HttpResponse& r) { got = r; }, static_cast<const eng::GameObject*>(nullptr), options);
  // A real-time deadline turns a request that is never delivered into a failed check instead of a
  // hung test run.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!got && std::chrono::steady_clock::now() < until) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Empty when the deadline passed first, so callers check it before reading the response.
  return got;
}

using test_http::ClosedPort;

// Anything with a lifetime can own a request.
struct Owner {
  eng::Lifetime lifetime;
  const std::shared_ptr<eng::LifeToken>& LifetimeToken() const { return lifetime.Token(); }
};

TEST(HttpClient, AnswersStatusesAndTransportErrorsAreTold) {
  LoopbackServer server;
  HttpClient client(/*waitInPoll=*/false);
  eng::HttpRequestOptions small;
  // Below both the 1000 bytes of /big and the 1200 of /big-chunked, so the cap is tried with and
  // without an announced length.
  small.maxBodyBytes = 100;
  struct Case {
    std::string url;
    eng::HttpRequestOptions options;
    HttpTransportError error;
    // Stays 0 when a transport error ends the request, even if the server did send a status line,
    // as for /big.
    long status;
    std::string body;
  } cases[] = {
      {server.Url("/hello"), {}, HttpTransportError::None, 200, "2026-3-4/9:05:06"},
      {server.Url("/missing"), {}, HttpTransportError::None, 404, "<html>not here</html>"},
      {server.Url("/big"), small, HttpTransportError::BodyTooLarge, 0, ""},
      {server.Url("/big-chunked"), small, HttpTransportError::BodyTooLarge, 0, ""},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", {}, HttpTransportError::CouldNotConnect, 0, ""},
      {"file:///etc/passwd", {}, HttpTransportError::BadUrl, 0, ""},
      {"ftp://127.0.0.1/", {}, HttpTransportError::BadUrl, 0, ""},
      {"http://127.0.0.1/a b", {}, HttpTransportError::BadUrl, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = GetAndWait(client, c.url, c.options);
    // Stops the test here, since the checks below dereference the response.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->transportError, c.error) << eng::HttpTransportErrorName(r->transportError) << " " << r->transportMessage;
    EXPECT_EQ(r->status, c.status);
    EXPECT_EQ(r->body, c.body);
    // A 404 separates the two: it is answered, with no transport error and its body kept, yet not
    // ok.
    EXPECT_EQ(r->ok(), c.status == 200);
    EXPECT_EQ(r->answered(), c.error == HttpTransportError::None);
  }
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, CallbacksRunFromThePollNeverFromGet) {
  LoopbackServer server;
  HttpClient client(/*waitInPoll=*/true);
  int calls = 0;
  // The scheme alone makes this request fail, yet it has to count as in flight and report from
  // Poll like the good one below. That way a caller's callback does not run before Get has
  // returned.
  client.Get("ftp://nowhere/", [&](const HttpResponse&) { ++calls; });
  client.Get(server.Url("/hello"), [&](const HttpResponse&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.InFlight(), 2u);
  client.Poll();  // a waiting client delivers everything in flight in one poll
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, TimeOutsRunOnTheRealClock) {
  LoopbackServer server;
  HttpClient client(/*waitInPoll=*/false);
  eng::HttpRequestOptions quick;
  quick.totalTimeoutSeconds = 0.2;
  auto start = std::chrono::steady_clock::now();
  auto r = GetAndWait(client, server.Url("/hang"), quick);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->transportError, HttpTransportError::TimedOut);
  EXPECT_EQ(r->status, 0);
  // Far above the 0.2 s limit, to allow for a busy machine, but under the 10 s after which
  // GetAndWait gives up.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(HttpClient, AHeadlessWorldSkippingVirtualTimeDoesNotTimeARequestOut) {
  LoopbackServer server;
  eng::World world({1280, 720, /*headless=*/true});
  HttpClient& client = HttpClient::Of(world);
  EXPECT_EQ(&client, &HttpClient::Of(world));
  eng::HttpRequestOptions options;
  // Five real seconds against an answer that takes about 0.4. Were the limit counted in the
  // world's time, the frame of 100 virtual seconds below would use it up.
  options.totalTimeoutSeconds = 5;
  std::optional<HttpResponse> got;
  client.Get(server.Url("/slow"), [&](const HttpResponse& r) { got = r; }, static_cast<const eng::GameObject*>(nullptr), options);
  world.Frame(100.0f);  // a skip far past the time-out, in virtual seconds
  // One frame has to be enough, which holds because the headless world's client waits for its
  // requests within the frame.
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok());
  EXPECT_EQ(got->body, "late");
}

TEST(HttpClient, RequestsOfDestroyedOwnersAndCancelledOnesAreNeverDelivered) {
  LoopbackServer server;
  HttpClient client(/*waitInPoll=*/false);
  int delivered = 0;
  auto owner = std::make_unique<Owner>();
  // The slow path keeps this request unanswered until the owner is reset below; a quick one might
  // be delivered by the first Poll.
  client.Get(server.Url("/slow"), [&](const HttpResponse&) { ++delivered; }, owner.get());
  eng::HttpRequestId cancelled = client.Get(server.Url("/hello"), [&](const HttpResponse&) { ++delivered; });
  client.Cancel(cancelled);
  client.Cancel(cancelled);  // twice, and unknown ids, are harmless
  client.Cancel(12345);
  client.Poll();
  owner.reset();  // gone while its request is in flight
  client.Poll();
  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(client.InFlight(), 0u);

  // A callback may cancel a request that finished in the same poll (a
  // waiting client finishes both before delivering either).
  HttpClient waiting(/*waitInPoll=*/true);
  // Declared before the first request because its callback captures it by reference. The id is
  // filled in by the second Get, and the callback reads it later, from Poll.
  eng::HttpRequestId second = 0;
  waiting.Get(server.Url("/hello"), [&](const HttpResponse&) {
    ++delivered;
    waiting.Cancel(second);
  });
  second = waiting.Get(server.Url("/hello"), [&](const HttpResponse&) { ++delivered; });
  waiting.Poll();
  // The count was still 0 after the first half, so 1 means the first callback ran and the
  // cancelled second did not.
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(waiting.InFlight(), 0u);
}

TEST(HttpClient, ARequestInFlightWhenTheClientGoesIsDroppedSafely) {
  LoopbackServer server;
  int delivered = 0;
  {
    // The inner scope ends the client while /slow is still being answered. The server and the
    // counter are declared outside it, so both outlive the client.
    HttpClient client(/*waitInPoll=*/false);
    client.Get(server.Url("/slow"), [&](const HttpResponse&) { ++delivered; });
    client.Poll();
  }
  EXPECT_EQ(delivered, 0);
}

}  // namespace
