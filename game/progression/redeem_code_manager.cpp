/*
 * Fills one set of fields from the service's answer: the start sends the probe, an online probe
 * starts the fetch, and an answer that parses replaces the code and the bonus text. Later calls
 * read those fields, while CheckReachable asks the same address again without touching them.
 */
#include "game/progression/redeem_code_manager.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/web_services_settings.h"
#include "game/progression/web_answers.h"
#include "game/progression/web_requests.h"
#include "game/progression/web_services_config.h"

void RedeemCodeManager::OnCreate() {
  // A second copy returns before it has any addresses. OnStart and OnDestroy compare against
  // Instance too, so the copy sends no probe and its destruction does not clear the survivor's
  // entry.
  if (RedeemCodeManager* other = Instance.Get(); other && other != this) {
    world().Destroy(&gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(&gameObject());
  const auto& config = progression::WebServicesConfig::Current();
  _url = config.RedeemCodeUrl();
  probeUrl = config.probeSite;
}

void RedeemCodeManager::OnStart() {
  if (Instance.Get() == this) GetRequest(probeUrl);
}

void RedeemCodeManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void RedeemCodeManager::GetRequest(const std::string& uri) {
  progression::Probe(world(), uri, this, [this](bool online) {
    if (online) getCode();
  });
}

void RedeemCodeManager::getCode() {
  eng::HttpClient::Of(world()).Get(
      _url,
      [this](const eng::HttpResponse& r) {
        auto offer = r.answered() ? progression::ParseRedeemAnswer(r.status, r.body) : std::nullopt;
        if (!offer) return;
        // All three fields come from one answer, so a bonus is never paired with another answer's
        // code.
        _timeData = r.body;
        _currentCode = offer->code;
        _currentBonus = offer->bonusText;
      },
      this, progression::ServiceRequestOptions());
}

void RedeemCodeManager::CheckReachable(std::function<void(bool)> done) {
  eng::HttpClient::Of(world()).Get(
      _url, [done = std::move(done)](const eng::HttpResponse& r) { done(r.answered()); }, this,
      progression::ServiceRequestOptions());
}

int RedeemCodeManager::getCurrentBonus() {
  std::string_view s = _currentBonus;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must read: "500" sets x to 500, while "5x0" stops at the letter and leaves x
  // alone. A minus sign reads here, unlike in PayableBonus.
  if (!s.empty() && ec == std::errc() && p == s.data() + s.size()) x = v;
  return x;
}

std::optional<int> RedeemCodeManager::PayableBonus() const {
  // Parsed afresh from the text on each call, so it never falls back on x.
  return progression::ParseBonus(_currentBonus, web_settings::kRedeemBonusCap);
}
