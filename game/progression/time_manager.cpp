/*
 * Keeps the date and time text of the last good service answer. OnStart probes and, when online,
 * calls getTime; other code can call getTime again with a callback. The first instance stays for
 * the run and later copies destroy themselves.
 */
#include "game/progression/time_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/platform/platform_services.h"
#include "game/progression/web_answers.h"
#include "game/progression/web_requests.h"
#include "game/progression/web_services_config.h"

void TimeManager::OnCreate() {
  if (TimeManager* other = sharedInstance.Get(); other && other != this) {
    world().Destroy(&gameObject());
    return;
  }
  sharedInstance = this;
  world().DontDestroyOnLoad(&gameObject());
  const auto& config = progression::WebServicesConfig::Current();
  _url = config.DateTimeUrl();
  probeUrl = config.probeSite;
}

void TimeManager::OnStart() {
  // A duplicate never got its URLs, so it must not probe.
  if (sharedInstance.Get() == this) GetRequest(probeUrl);
}

void TimeManager::OnDestroy() {
  if (sharedInstance.Get() == this) sharedInstance = nullptr;
}

void TimeManager::GetRequest(const std::string& uri) {
  progression::Probe(world(), uri, this, [this](bool online) {
    if (online) getTime();
  });
}

void TimeManager::getTime(Done done) {
  // Counted when sent, so a fetch still under way is in fetches_ but not in failedFetches_.
  ++fetches_;
  eng::HttpClient::Of(world()).Get(
      _url,
      [this, done](const eng::HttpResponse& r) {
        auto answer = r.ok() ? progression::ParseDateTimeAnswer(r.body) : std::nullopt;
        // The three texts change together, so a date is never paired with another answer's time.
        if (answer) {
          _timeData = r.body;
          _currentDate = answer->dateText;
          _currentTime = answer->timeText;
        } else {
          ++failedFetches_;
        }
        // Runs last, so the callback already sees the new values and counts.
        if (done) done(answer.has_value());
      },
      this, progression::ServiceRequestOptions());
}

int TimeManager::getCurrentDateNow() {
  if (auto joined = progression::JoinDate(_currentDate)) return x = *joined;
  eng::PlatformServices::Of(world()).log().Write("date \"" + _currentDate + "\" does not read as a date Exception caught.");
  return x;
}
