/*
 * Runs the wait between claims of a timed reward and raises canClaim when it is over. OnStart
 * takes one starting time from the device or a web service, Initialise ties it to a monotonic
 * clock, and Now counts on from there. The last claim time is kept in the store, so the wait
 * carries over between runs. Until Initialise has run, tick, claim and onForeground do nothing.
 */
#include "game/progression/timed_rewards.h"

#include <chrono>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/platform/platform_services.h"
#include "engine/storage/key_value_store.h"
#include "game/content/reward_tuning.h"
#include "game/content/web_services_settings.h"
#include "game/state/stored_keys.h"

TimedRewards::TimedRewards()
    : maxTime(reward_tuning::kMysteryBoxWaitSeconds),
      services(progression::WebServicesConfig::Current().worldTime),
      retries(web_settings::kWorldTimeRetries) {}

// Instance 0 uses the plain key; instance 2 puts "2_" in front, so each instance number has its
// own wait.
std::string TimedRewards::key() const {
  std::string k(stored_keys::TimedRewardsTime);
  return instanceId == 0 ? k : std::to_string(instanceId) + "_" + k;
}

void TimedRewards::OnStart() {
  // A clock set before OnStart is kept. Headless worlds follow the world's own unscaled time
  // instead of the machine's.
  if (!monotonic) {
    if (world().options().headless) {
      eng::World* w = &world();
      monotonic = [w] { return w->time.unscaledTime; };
    } else {
      // The steady clock does not jump when the device's date is changed.
      monotonic = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      };
    }
  }
  if (!deviceNow)
    deviceNow = [] {
      return progression::UtcMillis(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    };
  eng::PlatformServices::Of(world()).lifecycle().stateChanged.Subscribe(
      [this](eng::AppState s) {
        if (s == eng::AppState::Foreground) onForeground();
      },
      this);
  if (clock == Clock::Device) Initialise(deviceNow());
  else TryService(0, 0);
}

// Each service gets one try plus its retries: with 2 retries, attempts 0, 1 and 2, then the next
// service from 0. Past the last service it fails.
void TimedRewards::TryService(size_t index, int attempt) {
  if (index >= services.size()) {
    Fail("no world-time service answered");
    return;
  }
  if (attempt > retries) {
    TryService(index + 1, 0);
    return;
  }
  const progression::WorldTimeService service = services[index];
  eng::HttpRequestOptions options;
  options.connectTimeoutSeconds = std::min(web_settings::kConnectTimeoutSeconds, web_settings::kWorldTimeTryTimeoutSeconds);
  options.totalTimeoutSeconds = web_settings::kWorldTimeTryTimeoutSeconds;
  options.maxBodyBytes = 16 * 1024;
  eng::HttpClient::Of(world()).Get(
      service.url,
      [this, service, index, attempt](const eng::HttpResponse& r) {
        auto format = progression::WorldTimeFormatNamed(service.format);
        std::optional<progression::UtcMillis> now;
        // An unknown format name gives no time and uses up an attempt like a failed request.
        if (r.ok() && format) now = progression::ParseWorldTimeAnswer(r.body, service.jsonField, *format);
        if (now) Initialise(*now);
        else TryService(index, attempt + 1);
      },
      this, options);
}

void TimedRewards::Fail(const std::string& why) {
  // The flag true means failure; initialised_ stays false, so no countdown starts.
  initialised.Invoke(true, why);
}

void TimedRewards::Initialise(progression::UtcMillis now) {
  // The base is set before ReadStored, which may call Now. tick comes before the event, so
  // canClaim can arrive ahead of initialised.
  base_ = now;
  monotonicAtBase_ = monotonic();
  initialised_ = true;
  ReadStored();
  tick();
  initialised.Invoke(false, "");
}

progression::UtcMillis TimedRewards::Now() const {
  if (!base_) return 0;
  // A base of 1000000 ms and 2.5 s elapsed give 1002500.
  return *base_ + progression::UtcMillis((monotonic() - monotonicAtBase_) * 1000.0);
}

void TimedRewards::ReadStored() {
  auto stored = progression::ParseIsoDateTime(world().store().GetString(key(), ""));
  if (stored) {
    claimTime_ = *stored;
    return;
  }
  // Empty or unreadable: a full wait from now.
  claimTime_ = Now();
  world().store().SetString(key(), progression::RoundTripText(claimTime_));
}

void TimedRewards::tick() {
  // claimPending_ keeps canClaim from being raised again on each tick while a claim waits.
  if (!initialised_ || claimPending_) return;
  // With a wait of 3600 s and a claim 3000 s ago, 600 s remain.
  remaining_ = maxTime - double(Now() - claimTime_) / 1000.0;
  if (remaining_ <= 0) {
    claimPending_ = true;
    canClaim.Invoke();
  }
}

void TimedRewards::claim(int index) {
  if (!initialised_) return;
  claimTime_ = Now();
  world().store().SetString(key(), progression::RoundTripText(claimTime_));
  remaining_ = maxTime;
  claimPending_ = false;
  // Raised last, so listeners see the restarted wait already stored.
  claimed.Invoke(index);
}

void TimedRewards::onForeground() {
  if (!initialised_) return;
  ReadStored();
  // Lowered so that tick announces a finished wait again after the return.
  claimPending_ = false;
  tick();
}
