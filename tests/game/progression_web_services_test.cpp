// The network date and the redeem code read from our own web services,
// with the server made to answer well, badly or not at all.
#include "game/progression/redeem_box.h"
#include "game/progression/web_answers.h"
#include "game/state/stored_keys.h"
#include "progression_web_fixture.h"
#include "tests/support/loopback_http.h"

namespace {

using test_http::ClosedPort;

using DateTimeAnswers = WebServicesWorld;

// All rows run against one TimeManager, in table order. An accepted answer replaces both date and
// time, while a refused one must leave the last accepted pair, so every row after the fourth still
// expects 202457 and "09:00:00".
TEST_F(DateTimeAnswers, OnlyADateAndATimeReplaceTheLastGoodOnes) {
  // The clock has to be set before the manager starts, because its first fetch happens during the
  // two frames StartTimeManager runs.
  Control("/control/clock?set=2024-05-07T13:45:10");
  TimeManager& t = StartTimeManager();
  ASSERT_EQ(t.getCurrentDateNow(), 20240507);
  ASSERT_EQ(t.getCurrentTimeNow(), "13:45:10");

  // The date is its three parts joined as digits and read as one int: "2024-05-08" gives 20240508,
  // but "2024-5-7" gives 202457. The time stays as text just as it was sent, so "9:00:01" gains no
  // leading zero. A third field after a second slash is ignored, and a date with no valid time
  // beside it is refused whole.
  struct Case {
    std::string body;
    int status;
    bool fetched;
    int date;
    std::string time;
  } cases[] = {
      {"2024-05-08/09:00:00\r\n", 200, true, 20240508, "09:00:00"},
      {"2024-05-09/9:00:01\n", 200, true, 20240509, "9:00:01"},
      {"2024-05-10/13:45:10/extra", 200, true, 20240510, "13:45:10"},
      {"2024-5-7/09:00:00", 200, true, 202457, "09:00:00"},  // one digit: the service must write two
      {"2024-05/13:45:10", 200, false, 202457, "09:00:00"},
      {"2024-05-07-99/13:45:10", 200, false, 202457, "09:00:00"},
      {"20x4-05-07/13:45:10", 200, false, 202457, "09:00:00"},
      {"9999999-99-99/13:45:10", 200, false, 202457, "09:00:00"},  // past the int range
      {"2024-05-07", 200, false, 202457, "09:00:00"},
      {"", 200, false, 202457, "09:00:00"},
      {"2024-05-07/13:45", 200, false, 202457, "09:00:00"},
      {"2024-05-07/13", 200, false, 202457, "09:00:00"},
      {"2024-05-07/1.13:45:10", 200, false, 202457, "09:00:00"},
      {"2024-05-07/25:00:00", 200, false, 202457, "09:00:00"},
      {"2024-05-07/-01:00:00", 200, false, 202457, "09:00:00"},
      {"2024-05-07/13:45:10", 500, false, 202457, "09:00:00"},
      {"<html><body>404 / not found</body></html>", 404, false, 202457, "09:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body + " status " + std::to_string(c.status));
    // The status counts as much as the body: the row with a well-formed body and status 500 must
    // still be a failed fetch.
    Answer("/codebeautify.php", c.body, c.status);
    // Left empty so that a callback that did not run can be told from one that reported false; the
    // ASSERT below also guards the dereference.
    std::optional<bool> outcome;
    t.getTime([&](bool fetched) { outcome = fetched; });
    Frames(1);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, c.fetched);
    EXPECT_EQ(t.getCurrentDateNow(), c.date);
    EXPECT_EQ(t.getCurrentTimeNow(), c.time);
  }
}

TEST_F(DateTimeAnswers, ADroppedConnectionIsAFailedFetch) {
  TimeManager& t = StartTimeManager();
  // The clock is not set here, so the date to keep is whatever the first, successful fetch
  // returned.
  int before = t.getCurrentDateNow();
  // The fault comes after the start, so only the explicit getTime below meets it.
  Control("/control/fault?path=/codebeautify.php&drop=1");
  std::optional<bool> outcome;
  t.getTime([&](bool fetched) { outcome = fetched; });
  Frames(1);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(*outcome);
  EXPECT_EQ(t.getCurrentDateNow(), before);
}

TEST_F(DateTimeAnswers, NothingIsFetchedAfterARefusedProbe) {
  // This must be in place before either manager starts, since the probe runs in their first
  // frames. SetUp has already started the services, so a stray fetch would reach them and show in
  // the log.
  progression::WebServicesConfig::Current().probeSite = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  TimeManager& t = StartTimeManager();
  RedeemCodeManager& r = StartRedeemCodeManager();
  EXPECT_EQ(RequestLog(), std::vector<std::string>{});
  EXPECT_EQ(t.fetches(), 0);
  EXPECT_EQ(t.getCurrentDateNow(), 0);  // nothing yet: 0, with the log line
  EXPECT_TRUE(r.getCurrentCode().empty());
}

// A 500 is still an answer. The probe only has to find out whether the site can be reached, unlike
// the date fetch, where status 500 means failure. Comparing the whole log checks the order too,
// and that each path is asked for once.
TEST_F(DateTimeAnswers, AProbeAnsweredWithAnErrorStillLeadsToTheFetch) {
  Answer("/", "<html>down for maintenance</html>", 500);
  StartTimeManager();
  EXPECT_EQ(RequestLog(), (std::vector<std::string>{"/", "/codebeautify.php"}));
}

// A hung service is a transport error once the request time-out has run out,
// so the caller hears of it and nothing waits for ever.
TEST_F(DateTimeAnswers, AHungServiceEndsAsAFailedFetch) {
  // The run's setting, shortened from its 15 s so the test need not wait it out.
  progression::WebServicesConfig::Current().requestTimeoutSeconds = 0.5;
  TimeManager& t = StartTimeManager();
  // The start has already made its own fetch by now, so the hang hits only the getTime below.
  Control("/control/fault?path=/codebeautify.php&hang=1");
  std::optional<bool> outcome;
  t.getTime([&](bool fetched) { outcome = fetched; });
  Frames(1);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(*outcome);
  // Lifts the hang before TearDown stops the server.
  Control("/control/reset");
}

using RedeemAnswers = WebServicesWorld;

// The code and its bonus are judged separately. "ABC/xyz" still yields the code ABC but nothing
// payable, whereas a body without a slash, or a code that is empty, has a space or is not ASCII,
// yields no code at all. A bonus is payable from 1 to 100000: 100000 passes, while 0 and 100001 do
// not.
TEST_F(RedeemAnswers, TheCodeAndItsBonusAsTheServiceSendsThem) {
  struct Case {
    std::string body;
    int status;
    std::string code;  // "" = no code held
    std::optional<int> payable;
  } cases[] = {
      {"ABC/500", 200, "ABC", 500},
      {"ABC/500\r\n", 200, "ABC", 500},
      {"ABC/ 500 ", 200, "ABC", 500},
      {"ABC/12000", 200, "ABC", 12000},
      {"ABC/500/x", 200, "ABC", 500},
      {"ABC/100000", 200, "ABC", 100000},
      {"/500", 200, "", std::nullopt},
      {"ABC/", 200, "ABC", std::nullopt},
      {"ABC/xyz", 200, "ABC", std::nullopt},
      {"ABC/0", 200, "ABC", std::nullopt},
      {"ABC/-500", 200, "ABC", std::nullopt},
      {"ABC/100001", 200, "ABC", std::nullopt},
      {"ABC/2147483647", 200, "ABC", std::nullopt},
      {"ABC/99999999999", 200, "ABC", std::nullopt},
      {"ABC", 200, "", std::nullopt},
      {"", 200, "", std::nullopt},
      {"\xC3\x87ODE/5", 200, "", std::nullopt},
      {"A C/5", 200, "", std::nullopt},
      {"<html>Not/Found</html>", 404, "", std::nullopt},
      {"ABC/500", 500, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body + " status " + std::to_string(c.status));
    // The manager fetches its code when it starts, so each row needs a new world and manager, with
    // the answer set up before the start.
    NewWorld();
    Answer("/CheckRedeemCode.php", c.body, c.status);
    RedeemCodeManager& r = StartRedeemCodeManager();
    EXPECT_EQ(r.getCurrentCode(), c.code);
    EXPECT_EQ(r.PayableBonus(), c.payable);
  }
}

// Each run is a fresh world over the same store, like restarting the game.
struct Redeeming : WebServicesWorld {
  std::unique_ptr<eng::KeyValueStore> keep;
  progression::RedeemResult Redeem(const std::string& input) { return progression::ConfirmRedeem(world->store(), input); }
  void Restart() {
    // The old store goes away with its world, so the new one is filled before NewWorld replaces
    // it.
    auto store = eng::KeyValueStore::OpenInMemory().store;
    // carry the stored keys over
    for (auto key : {stored_keys::isGetRedeem}) store->SetString(key, world->store().GetString(key));
    // NewWorld sets the static coin count to 0, so the wallet is carried across by hand.
    int coins = CoinManager::coin;
    NewWorld(std::move(store));
    CoinManager::coin = coins;
    StartRedeemCodeManager();
  }
};

TEST_F(Redeeming, ACodePaysOnceWhateverTheCaseAndNeverAgainWhenItReturns) {
  StartRedeemCodeManager();
  using O = progression::RedeemOutcome;
  EXPECT_EQ(Redeem("").outcome, O::EnterCode);
  EXPECT_EQ(Redeem("XYZ").outcome, O::UsedOrWrong);
  // Typed in small letters, it matches the service's "ABC" and is recorded in capitals.
  auto paid = Redeem("abc");
  EXPECT_EQ(paid.outcome, O::Paid);
  EXPECT_EQ(paid.bonus, 500);
  EXPECT_EQ(CoinManager::coin, 500);
  EXPECT_EQ(world->store().GetString(stored_keys::isGetRedeem), "ABC");
  EXPECT_EQ(Redeem("ABC").outcome, O::UsedOrWrong);

  // The new code must be set before Restart, whose new manager fetches it. The stored list then
  // grows, separated by commas.
  Control("/control/code?code=XYZ&bonus=300");
  Restart();
  EXPECT_EQ(Redeem("xyz").outcome, O::Paid);
  EXPECT_EQ(world->store().GetString(stored_keys::isGetRedeem), "ABC,XYZ");

  Control("/control/code?code=abc&bonus=500");  // the old code again, even in another case
  Restart();
  EXPECT_EQ(Redeem("ABC").outcome, O::UsedOrWrong);
  // 500 for ABC and 300 for XYZ; the returning code added nothing.
  EXPECT_EQ(CoinManager::coin, 800);
}

// The typed code is right here, so the refusal comes from the bonus alone: negative, not a number,
// or above 100000. Nothing may be recorded, or the code would count as used once the service sends
// a good bonus.
TEST_F(Redeeming, AnUnusableBonusRefusesAndRecordsNothing) {
  for (const char* bonus : {"-500", "xyz", "2147483647"}) {
    SCOPED_TRACE(bonus);
    Control(std::string("/control/code?code=ABC&bonus=") + bonus);
    NewWorld();
    CoinManager::coin = 1000;
    StartRedeemCodeManager();
    auto r = Redeem("ABC");
    EXPECT_EQ(r.outcome, progression::RedeemOutcome::NotAvailable);
    EXPECT_EQ(progression::RedeemPhrase(r.outcome), "Code not available now");
    EXPECT_EQ(CoinManager::coin, 1000);
    EXPECT_EQ(world->store().GetString(stored_keys::isGetRedeem), "");
  }
}

TEST_F(Redeeming, AnOldSingleStoredCodeCountsAndTheWalletSaturates) {
  // A value without a comma is read as a list of one, and compared without regard to case.
  world->store().SetString(stored_keys::isGetRedeem, "abc");
  StartRedeemCodeManager();
  EXPECT_EQ(Redeem("ABC").outcome, progression::RedeemOutcome::UsedOrWrong);
  Control("/control/code?code=BIG&bonus=100000");
  Restart();
  // 2147480000 + 100000 would pass the int maximum by 96353, so the wallet stops at 2147483647 and
  // the redeem still counts as paid. The amount is set after Restart, which restores the earlier
  // count.
  CoinManager::coin = 2147480000;
  EXPECT_EQ(Redeem("big").outcome, progression::RedeemOutcome::Paid);
  EXPECT_EQ(CoinManager::coin, 2147483647);
}

TEST_F(Redeeming, NoCodeWithoutTheServiceForTheWholeRun) {
  Control("/control/fault?path=/CheckRedeemCode.php&drop=1");
  StartRedeemCodeManager();
  // The service is back, but the code was fetched only at the start, so even the right code finds
  // nothing to compare with.
  Control("/control/reset");
  EXPECT_EQ(Redeem("ABC").outcome, progression::RedeemOutcome::NoConnection);
}

// The service stopped after the code was fetched: a redeem says so, as when
// it was never reached, and pays nothing; while it is up, the box pays.
TEST_F(Redeeming, AfterTheServiceStoppedTheBoxSaysNoInternetConnection) {
  StartRedeemCodeManager();
  auto confirm = [&](const std::string& input) {
    std::optional<progression::RedeemResult> result;
    // The result comes through a callback that may take several frames, so the loop below allows
    // up to 1280 of them, 20 s of game time.
    progression::ConfirmRedeemOnline(world->store(), nullptr, input,
                                     [&](const progression::RedeemResult& r) { result = r; });
    for (int i = 0; i < 64 * 20 && !result; ++i) Frames(1);
    EXPECT_TRUE(result.has_value()) << input;
    // An ASSERT cannot be used in a lambda that returns a value, so a missing result is reported
    // above and this stands in for it.
    return result ? result->outcome : progression::RedeemOutcome::EnterCode;
  };
  using O = progression::RedeemOutcome;
  EXPECT_EQ(confirm("XYZ"), O::UsedOrWrong);
  services.reset();  // the server stops
  // The right and the wrong code get the same reply, so the connection is checked before the code
  // is compared. Empty input, below, is answered even earlier.
  for (const char* input : {"XYZ", "ABC"}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(confirm(input), O::NoConnection);
  }
  EXPECT_EQ(confirm(""), O::EnterCode);
  EXPECT_EQ(CoinManager::coin, 0);
  EXPECT_EQ(world->store().GetString(stored_keys::isGetRedeem), "");
  EXPECT_EQ(progression::RedeemPhrase(O::NoConnection), "No Internet Connection");
}

TEST(WorldTimeAnswers, FormatsOffsetsAndBrokenAnswers) {
  using progression::WorldTimeFormat;
  const progression::UtcMillis t0 = 1715089510000;  // 2024-05-07T13:45:10Z
  // A time without an offset is read as UTC. An offset is taken away to reach UTC: 15:45:10+02:00
  // is 13:45:10Z, and 13:45:10-01:30 is 15:15:10Z, 90 minutes after t0. A date that does not
  // exist, such as 30 February, is refused.
  struct Case {
    std::string body;
    WorldTimeFormat format;
    std::optional<progression::UtcMillis> utc;
  } cases[] = {
      {R"({"datetime":"2024-05-07T13:45:10.123+00:00"})", WorldTimeFormat::Iso8601, t0 + 123},
      {R"({"datetime":"2024-05-07T13:45:10Z"})", WorldTimeFormat::Iso8601, t0},
      {R"({"datetime":"2024-05-07T13:45:10"})", WorldTimeFormat::Iso8601, t0},
      {R"({"datetime":"2024-05-07T15:45:10.0000000+02:00"})", WorldTimeFormat::Iso8601, t0},
      {R"({"datetime":"2024-05-07T13:45:10-01:30"})", WorldTimeFormat::Iso8601, t0 + 90 * 60000},
      {R"({"time":"07/05/2024 13:45:10"})", WorldTimeFormat::DayMonthYear, std::nullopt},  // wrong field
      {R"({"datetime":"13:45 07/05/2024"})", WorldTimeFormat::Iso8601, std::nullopt},
      {R"({"datetime":"2024-02-30T13:45:10Z"})", WorldTimeFormat::Iso8601, std::nullopt},
      {R"({"datetime":12})", WorldTimeFormat::Iso8601, std::nullopt},
      {"{", WorldTimeFormat::Iso8601, std::nullopt},
      {"<html>500</html>", WorldTimeFormat::Iso8601, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(progression::ParseWorldTimeAnswer(c.body, "datetime", c.format), c.utc) << c.body;
  // The body refused above under "datetime" parses once the right field is named, with 07/05 read
  // as 7 May.
  EXPECT_EQ(progression::ParseWorldTimeAnswer(R"({"time":"07/05/2024 13:45:10"})", "time", WorldTimeFormat::DayMonthYear), t0);
}

TEST(WorldTimeAnswers, TheStoredClaimTimeAndTheCountdownText) {
  const progression::UtcMillis t0 = 1715089510123;
  // The fraction is written with seven digits, so 123 ms becomes .1230000 and reads back to the
  // same millisecond.
  std::string text = progression::RoundTripText(t0);
  EXPECT_EQ(text, "2024-05-07T13:45:10.1230000Z");
  EXPECT_EQ(progression::ParseIsoDateTime(text), t0);
  EXPECT_EQ(progression::ParseIsoDateTime("not a time"), std::nullopt);
  // Part seconds are cut off, not rounded, and the days appear only from 86400 s on. At the 10^12
  // s cap, 11574074 days take 999999993600 s and leave 6400 s, which is 01:46:40. Negative values
  // and NaN show as zero.
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{3600, "01:00:00"}, {3599.9, "00:59:59"}, {0, "00:00:00"}, {-5, "00:00:00"},
               {86399, "23:59:59"}, {86400 + 2 * 3600 + 3 * 60 + 4, "01 days 02:03:04"},
               // Past what a countdown can mean: defined, and never longer than 10^12 s.
               {1e12, "11574074 days 01:46:40"}, {1e300, "11574074 days 01:46:40"},
               {std::numeric_limits<double>::infinity(), "11574074 days 01:46:40"},
               {-std::numeric_limits<double>::infinity(), "00:00:00"},
               {std::numeric_limits<double>::quiet_NaN(), "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(progression::CountdownText(c.seconds), c.text) << c.seconds;
}

}  // namespace
