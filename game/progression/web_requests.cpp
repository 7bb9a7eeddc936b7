#include "game/progression/web_requests.h"

#include "engine/core/component.h"
#include "game/content/web_services_settings.h"
#include "game/progression/web_services_config.h"

namespace progression {

eng::HttpRequestOptions ServiceRequestOptions() {
  eng::HttpRequestOptions o;
  o.connectTimeoutSeconds = web_settings::kConnectTimeoutSeconds;
  o.totalTimeoutSeconds = WebServicesConfig::Current().requestTimeoutSeconds;
  o.maxBodyBytes = 16 * 1024;  // a line of text; an error page fits, a flood does not
  return o;
}

void Probe(eng::World& world, const std::string& url, const eng::Component* owner, std::function<void(bool)> done) {
  eng::HttpClient::Of(world).Get(
      url,
      [done = std::move(done)](const eng::HttpResponse& r) {
        // A page too long to keep still shows the site answered.
        done(r.answered() || r.transportError == eng::HttpTransportError::BodyTooLarge);
      },
      owner, ServiceRequestOptions());
}

}  // namespace progression
