#pragma once
// HTTP GET for the game's online checks (connectivity probe, date and time,
// redeem code). Requests run on libcurl's multi interface, which the frame
// loop polls once per frame before the frame updates, so every completion is
// delivered on the main thread in frame order and no game code ever sees a
// network thread.
//
// Time-outs are measured on the real wall clock by libcurl, never on the
// game clock: a headless run that skips virtual time ahead cannot make a
// request look timed out. In a headless world the client instead waits, in
// the poll, for every request in flight to finish or time out, so a script
// sees each answer on the frame after its request and runs repeat.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace eng {

/// Why a request got no HTTP answer. `None` means the server answered;
/// look at the status then.
enum class HttpTransportError {
  None,
  CouldNotConnect,  ///< Refused, unreachable, or the host name did not resolve.
  TimedOut,         ///< The connect or the total time-out ran out.
  BodyTooLarge,     ///< The body passed `HttpRequestOptions::maxBodyBytes`.
  BadUrl,           ///< Not an http:// or https:// address.
  Failed,           ///< Anything else (connection dropped, bad reply, TLS).
};

/// Short stable name of a transport error ("none", "timed-out", …).
const char* HttpTransportErrorName(HttpTransportError error);

struct HttpResponse {
  HttpTransportError transportError = HttpTransportError::None;
  std::string transportMessage;  ///< libcurl's words for a transport error.
  long status = 0;               ///< The HTTP status; 0 after a transport error.
  std::string body;              ///< The body as received (empty after a transport error).

  /// The server answered (whatever the status).
  bool answered() const { return transportError == HttpTransportError::None; }
  /// The server answered 200.
  bool ok() const { return answered() && status == 200; }
};

struct HttpRequestOptions {
  double connectTimeoutSeconds = 5;  ///< Real seconds to establish the connection.
  double totalTimeoutSeconds = 15;   ///< Real seconds for the whole request, connect included.
  std::size_t maxBodyBytes = 64 * 1024;  ///< A longer body fails with BodyTooLarge.
};

/// Identifies a request for Cancel. 0 is never a request.
using HttpRequestId = std::uint64_t;

/// The world's HTTP client, a frame system. Get `Of(world)`; issue `Get`;
/// the callback runs later, on the main thread, from the frame loop.
class HttpClient : public FrameSystem {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  /// `waitInPoll`: block in each poll until the requests in flight finish
  /// (headless runs); otherwise the poll never blocks (the window).
  explicit HttpClient(bool waitInPoll);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// The world's client, installed on first use; it waits in the poll when
  /// the world is headless.
  static HttpClient& Of(World& world);

  /// Starts a GET of `url`. `callback` runs exactly once from a later poll,
  /// unless the request is cancelled or its `owner` (anything with
  /// `LifetimeToken()`, such as a component or an object) is destroyed
  /// first: then it never runs. Without an owner the callback must not
  /// capture anything that can die before the client.
  template <class Owner = void>
  HttpRequestId Get(const std::string& url, Callback callback, const Owner* owner = nullptr,
                    const HttpRequestOptions& options = {}) {
    std::weak_ptr<LifeToken> token;
    bool hasOwner = false;
    if constexpr (!std::is_void_v<Owner>) {
      if (owner) {
        token = owner->LifetimeToken();
        hasOwner = true;
      }
    }
    return Start(url, std::move(callback), std::move(token), hasOwner, options);
  }

  /// Drops a request in flight; its callback will not run. Unknown or
  /// finished ids are ignored.
  void Cancel(HttpRequestId id);
  /// Requests started and not yet delivered or cancelled.
  std::size_t InFlight() const;

  /// Advances the transfers and delivers what finished. The frame loop calls
  /// it through BeforeUpdate; tests may call it directly.
  void Poll();
  void BeforeUpdate(World&) override { Poll(); }

 private:
  struct Request;
  HttpRequestId Start(const std::string& url, Callback callback, std::weak_ptr<LifeToken> owner, bool hasOwner,
                      const HttpRequestOptions& options);
  void DropDeadOwners();
  void Remove(Request& request);

  void* multi_ = nullptr;  // CURLM*, kept out of the header
  bool waitInPoll_;
  HttpRequestId nextId_ = 0;
  std::vector<std::unique_ptr<Request>> requests_;
  std::vector<std::unique_ptr<Request>>* delivering_ = nullptr;  // finished ones being delivered
};

}  // namespace eng
