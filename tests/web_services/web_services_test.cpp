// The web services server: its answers, its clock, and the test controls.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "apps/web_services/running_web_services.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"

namespace {

using web::RunningWebServices;

httplib::Result Call(RunningWebServices& s, const std::string& pathAndQuery, bool post = true) {
  httplib::Client client("127.0.0.1", s.port());
  client.set_read_timeout(5, 0);
  return post ? client.Post(pathAndQuery.c_str()) : client.Get(pathAndQuery.c_str());
}

// An empty result has no body to read, so a failed call becomes a marker text that shows up
// plainly in the comparison.
std::string Body(RunningWebServices& s, const std::string& path) {
  auto r = Call(s, path, /*post=*/false);
  return r ? r->body : "<no answer>";
}

TEST(WebServices, AnswersEveryPathFromItsClockAndCode) {
  web::Settings settings;
  settings.code = "ABC";
  settings.bonus = "500";
  RunningWebServices s(settings);
  // The answers below give this one instant in several formats. The date 4 March shows the field
  // order, as the day-first form must read 04/03 and not 03/04.
  ASSERT_EQ(Call(s, "/control/clock?set=2026-03-04T09:05:06")->status, 200);
  EXPECT_EQ(Body(s, "/codebeautify.php"), "2026-03-04/09:05:06");
  EXPECT_EQ(Body(s, "/CheckRedeemCode.php"), "ABC/500");
  EXPECT_EQ(nlohmann::json::parse(Body(s, "/api/worldtime/iso"))["datetime"], "2026-03-04T09:05:06.000+00:00");
  EXPECT_EQ(nlohmann::json::parse(Body(s, "/api/worldtime/dmy"))["time"], "04/03/2026 09:05:06");
  auto probe = Call(s, "/", false);
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->status, 200);

  // From 09:05:06 on the 4th, 86395 seconds lead to 09:05:01 on the 5th. The next shift, minus
  // 172800, is exactly two days back and lands on the 3rd at the same time, so shifts add up.
  Call(s, "/control/clock?shift=86395");  // five seconds short of a day
  EXPECT_EQ(Body(s, "/codebeautify.php"), "2026-03-05/09:05:01");
  Call(s, "/control/clock?shift=-172800");
  EXPECT_EQ(Body(s, "/codebeautify.php"), "2026-03-03/09:05:01");
  Call(s, "/control/code?code=xyz&bonus=-500");
  EXPECT_EQ(Body(s, "/CheckRedeemCode.php"), "xyz/-500");

  // The log keeps the order of requests and repeats, and leaves out the control calls, so a test
  // can check what a client asked for without its own steering in the way.
  auto log = nlohmann::json::parse(Body(s, "/control/log"));
  std::vector<std::string> paths;
  for (auto& e : log) paths.push_back(e["path"]);
  EXPECT_EQ(paths, (std::vector<std::string>{"/codebeautify.php", "/CheckRedeemCode.php", "/api/worldtime/iso",
                                             "/api/worldtime/dmy", "/", "/codebeautify.php", "/codebeautify.php",
                                             "/CheckRedeemCode.php"}));
}

TEST(WebServices, BadControlValuesAreRefused) {
  RunningWebServices s;
  ASSERT_EQ(Call(s, "/control/clock?set=2261-12-31T23:00:00")->status, 200);
  // Times the clock cannot hold (it ends in 2262) and shifts that are no number
  // or would carry it there, or before 1970.
  for (const char* bad : {"/control/clock?set=2026-13-01T00:00:00", "/control/clock?set=2026-02-30T00:00:00",
                          "/control/clock?set=tomorrow", "/control/clock?shift=soon", "/control/fault?status=500",
                          "/control/fault?path=/&status=42", "/control/fault?path=/&delay=-1",
                          "/control/clock?set=2262-01-01T00:00:00", "/control/clock?set=2262-04-12T00:00:00",
                          "/control/clock?set=9999-12-31T23:59:59", "/control/clock?shift=nan",
                          "/control/clock?shift=inf", "/control/clock?shift=-inf", "/control/clock?shift=1e300",
                          "/control/clock?shift=-1e300", "/control/clock?shift=3600",
                          "/control/clock?shift=-10000000000"}) {
    SCOPED_TRACE(bad);
    auto r = Call(s, bad);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);
  }
  // None of them moved the clock; a live clock near the end refuses the same way.
  EXPECT_EQ(Body(s, "/codebeautify.php"), "2261-12-31/23:00:00");
  ASSERT_EQ(Call(s, "/control/clock?shift=3599")->status, 200);
  EXPECT_EQ(Body(s, "/codebeautify.php"), "2261-12-31/23:59:59");
  ASSERT_EQ(Call(s, "/control/clock?live")->status, 200);
  EXPECT_EQ(Call(s, "/control/clock?shift=1e9")->status, 400);
  ASSERT_EQ(Call(s, "/control/clock?set=1970-01-01T00:00:10")->status, 200);
  EXPECT_EQ(Call(s, "/control/clock?shift=-11")->status, 400);
  EXPECT_EQ(Call(s, "/control/clock?shift=-10")->status, 200);
  EXPECT_EQ(Body(s, "/codebeautify.php"), "1970-01-01/00:00:00");
}

TEST(WebServices, WithoutTheTestFlagThereAreNoControls) {
  web::WebServices services(web::Settings{"127.0.0.1", 0, "ABC", "500", /*testControls=*/false});
  std::string error;
  // Binding happens before the thread starts, so a failure is reported here with its text.
  ASSERT_TRUE(services.Bind(error)) << error;
  std::thread t([&] { services.Run(); });
  while (!services.port()) {}
  httplib::Client client("127.0.0.1", services.port());
  auto r = client.Post("/control/code?code=MINE&bonus=100000");
  ASSERT_TRUE(r);
  // With controls off the path does not exist, hence 404 and not a refusal such as 400. The
  // unchanged code and bonus then confirm that the call had no effect.
  EXPECT_EQ(r->status, 404);
  EXPECT_EQ(client.Get("/CheckRedeemCode.php")->body, "ABC/500");
  // Run occupies the thread until the server is told to stop, so joining first would wait forever.
  services.Stop();
  t.join();
}

TEST(WebServices, ControlsAnswerLoopbackPeersOnly) {
  struct Case {
    const char* address;
    bool loopback;
  } cases[] = {{"127.0.0.1", true}, {"127.8.9.10", true}, {"::1", true},      {"::ffff:127.0.0.1", true},
               {"10.0.0.1", false}, {"192.168.1.127", false}, {"::ffff:10.0.0.1", false}, {"1270.0.0.1", false},
               {"", false}};
  for (const Case& c : cases) EXPECT_EQ(web::IsLoopbackAddress(c.address), c.loopback) << c.address;
}

// The faults seen through the game's own client: a status and body, a
// dropped connection, a delay it waits for, a hang it times out.
TEST(WebServices, ScriptedFaultsReachTheClientAsTheyShould) {
  RunningWebServices s;
  // The client waits inside Poll, so the callback has filled the local response by the time the
  // helper returns it. Without that wait, the helper would return an empty response and the
  // callback would refer to a variable that is gone.
  eng::HttpClient client(/*waitInPoll=*/true);
  auto get = [&](const std::string& path, double timeout = 5) {
    eng::HttpResponse out;
    eng::HttpRequestOptions options;
    options.totalTimeoutSeconds = timeout;
    client.Get(s.Url(path), [&](const eng::HttpResponse& r) { out = r; }, static_cast<const eng::GameObject*>(nullptr), options);
    client.Poll();
    return out;
  };
  // The body is percent-encoded to fit in a query: %3C and %3E arrive as angle brackets, giving
  // the markup expected below.
  Call(s, "/control/fault?path=/codebeautify.php&status=500&body=%3Chtml%3Eoops%3C/html%3E");
  auto r = get("/codebeautify.php");
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(r.body, "<html>oops</html>");

  Call(s, "/control/fault?path=/codebeautify.php&drop=1");
  r = get("/codebeautify.php");
  EXPECT_FALSE(r.answered());

  // A new fault takes the place of the earlier one on the same path: the answer is late but good,
  // with no trace of the drop.
  Call(s, "/control/fault?path=/codebeautify.php&delay=0.3");
  r = get("/codebeautify.php");
  EXPECT_TRUE(r.ok());

  Call(s, "/control/fault?path=/CheckRedeemCode.php&hang=1");
  // The limit of 0.3 seconds replaces the helper's default of 5, so the hang ends quickly as
  // TimedOut.
  r = get("/CheckRedeemCode.php", 0.3);
  EXPECT_EQ(r.transportError, eng::HttpTransportError::TimedOut);

  Call(s, "/control/fault?path=/codebeautify.php&clear=1");
  EXPECT_TRUE(get("/codebeautify.php").ok());
  // The hang was set on the redeem path, which the clear above did not name. Reset has to lift it,
  // or this last request would run into its timeout.
  Call(s, "/control/reset");
  EXPECT_TRUE(get("/CheckRedeemCode.php").ok());
}

}  // namespace
