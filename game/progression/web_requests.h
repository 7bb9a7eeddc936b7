#pragma once
// The requests the progression services send: the connectivity probe and
// the options every service request shares.
#include <functional>
#include <string>

#include "engine/net/http_client.h"

namespace progression {

/// The service requests' time-outs and body cap.
eng::HttpRequestOptions ServiceRequestOptions();

/// GETs `url`; `done(true)` for any answer, whatever its status, and
/// `done(false)` after a transport error. Nothing runs once `owner` is gone.
void Probe(eng::World& world, const std::string& url, const eng::Component* owner, std::function<void(bool online)> done);

}  // namespace progression
