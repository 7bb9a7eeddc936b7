/*
 * Runs HTTP GETs on one libcurl multi handle and hands the results to callbacks. Start queues a
 * Request in requests_, and Request::Write fills its body while Poll drives the transfers. Poll
 * then marks the finished ones, frees their curl handles, moves them to a separate list and calls
 * back from there. Owners are checked both at the start of a poll and just before each callback,
 * because callbacks may destroy things, start requests or cancel them.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace eng {

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The scheme is matched without regard to case, and at least one character must follow it. Spaces
// and control characters are refused anywhere in the address; the unsigned cast lets bytes above
// 0x7F pass.
bool IsHttpUrl(const std::string& url) {
  auto starts = [&](const char* prefix) {
    std::string p(prefix);
    if (url.size() <= p.size()) return false;
    return std::equal(p.begin(), p.end(), url.begin(), [](char a, char b) {
      return a == std::tolower(static_cast<unsigned char>(b));
    });
  };
  if (!starts("http://") && !starts("https://")) return false;
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

HttpTransportError ErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpTransportError::None;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpTransportError::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT: return HttpTransportError::TimedOut;
    case CURLE_FILESIZE_EXCEEDED: return HttpTransportError::BodyTooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpTransportError::BadUrl;
    default: return HttpTransportError::Failed;
  }
}

// At least 1 ms, because libcurl reads 0 as "no limit" for the total time-out and as its own
// default for the connect time-out. 0.0004 s would otherwise become 0.
long Millis(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

}  // namespace

const char* HttpTransportErrorName(HttpTransportError error) {
  switch (error) {
    case HttpTransportError::None: return "none";
    case HttpTransportError::CouldNotConnect: return "could-not-connect";
    case HttpTransportError::TimedOut: return "timed-out";
    case HttpTransportError::BodyTooLarge: return "body-too-large";
    case HttpTransportError::BadUrl: return "bad-url";
    case HttpTransportError::Failed: return "failed";
  }
  return "failed";
}

struct HttpClient::Request {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  Callback callback;
  std::weak_ptr<LifeToken> owner;
  bool hasOwner = false;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  bool finished = false;  // the response is complete and waits for delivery
  HttpResponse response;

  // The token can outlive its owner while something else holds it, so the alive flag counts as
  // well as the lock.
  bool OwnerAlive() const {
    if (!hasOwner) return true;
    auto t = owner.lock();
    return t && t->alive;
  }

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Request*>(user);
    size_t n = size * count;
    // A chunk that would pass the limit is refused whole: with 60000 bytes held and a limit of
    // 65536, 6000 more stop the transfer. The flag lets Poll report BodyTooLarge, as libcurl
    // itself only sees a write error.
    if (self->response.body.size() + n > self->maxBodyBytes) {
      self->bodyTooLarge = true;
      return 0;  // makes libcurl stop the transfer
    }
    self->response.body.append(data, n);
    return n;
  }
};

HttpClient::HttpClient(bool waitInPoll) : waitInPoll_(waitInPoll) {
  GlobalInitOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Easy handles must leave the multi handle before it is cleaned up. Callbacks still waiting are
  // dropped without being run.
  for (auto& r : requests_) Remove(*r);
  requests_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Of(World& world) {
  if (auto* client = world.GetSystem<HttpClient>()) return *client;
  return *world.AddSystem(std::make_unique<HttpClient>(world.options().headless));
}

HttpRequestId HttpClient::Start(const std::string& url, Callback callback, std::weak_ptr<LifeToken> owner,
                                bool hasOwner, const HttpRequestOptions& options) {
  auto request = std::make_unique<Request>();
  request->id = ++nextId_;
  request->callback = std::move(callback);
  request->owner = std::move(owner);
  request->hasOwner = hasOwner;
  request->maxBodyBytes = options.maxBodyBytes;

  CURL* easy = IsHttpUrl(url) ? curl_easy_init() : nullptr;
  if (!easy) {
    // Delivered from the next poll like any other answer, never from inside Get.
    request->finished = true;
    request->response.transportError = HttpTransportError::BadUrl;
    request->response.transportMessage = "not an http:// or https:// address";
    requests_.push_back(std::move(request));
    return nextId_;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are handed back as they are: a 301 arrives as an answer with status 301, so ok() is
  // false.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(options.totalTimeoutSeconds));
  // Lets libcurl refuse early when the server announces a length over the limit; Write counts the
  // bytes that really arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  // A loopback service is never reached through a proxy from the environment.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Write);
  // The raw pointer stays valid when the unique_ptr moves between lists, since the Request itself
  // keeps its address.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  request->easy = easy;
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  requests_.push_back(std::move(request));
  return nextId_;
}

// Clears easy afterwards, so a second call, or one for a request with a bad address, does nothing.
void HttpClient::Remove(Request& request) {
  if (!request.easy) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), request.easy);
  curl_easy_cleanup(request.easy);
  request.easy = nullptr;
}

void HttpClient::Cancel(HttpRequestId id) {
  // During delivery the finished requests are no longer in requests_, so a callback that cancels a
  // later one is served here. The entry stays in the list, which Poll is still walking.
  if (delivering_)
    for (auto& r : *delivering_)
      if (r->id == id) r->callback = nullptr;
  auto it = std::find_if(requests_.begin(), requests_.end(), [id](const auto& r) { return r->id == id; });
  if (it == requests_.end()) return;
  Remove(**it);
  requests_.erase(it);
}

std::size_t HttpClient::InFlight() const { return requests_.size(); }

void HttpClient::DropDeadOwners() {
  std::erase_if(requests_, [this](const std::unique_ptr<Request>& r) {
    if (r->OwnerAlive()) return false;
    Remove(*r);
    return true;
  });
}

void HttpClient::Poll() {
  DropDeadOwners();
  if (requests_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  for (;;) {
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Request* r = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
      if (!r) continue;
      // Read before Remove, because the message is no longer valid once its handle leaves the
      // multi handle.
      CURLcode code = msg->data.result;
      r->finished = true;
      if (code == CURLE_OK) {
        curl_easy_getinfo(r->easy, CURLINFO_RESPONSE_CODE, &r->response.status);
      } else {
        r->response.transportError = r->bodyTooLarge ? HttpTransportError::BodyTooLarge : ErrorOf(code);
        r->response.transportMessage = curl_easy_strerror(code);
        r->response.status = 0;
        r->response.body.clear();
      }
      Remove(*r);
    }
    // With waitInPoll_ the loop goes on until no transfer runs; the time-outs set in Start bound
    // it. Otherwise one pass per poll is enough.
    if (!waitInPoll_ || running == 0) break;
    // Sleeps until a socket has activity or 50 ms pass, instead of spinning.
    curl_multi_poll(multi, nullptr, 0, 50, nullptr);
  }

  // Take the finished ones out before calling anything: a callback may start
  // or cancel requests.
  std::vector<std::unique_ptr<Request>> done;
  for (auto it = requests_.begin(); it != requests_.end();) {
    if ((*it)->finished) {
      done.push_back(std::move(*it));
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
  delivering_ = &done;
  for (auto& r : done) {
    Callback callback = std::move(r->callback);  // Cancel from an earlier callback clears it
    r->callback = nullptr;
    // Checked again here, since an earlier callback in this same round may have destroyed the
    // owner.
    if (callback && r->OwnerAlive()) callback(r->response);
  }
  delivering_ = nullptr;
}

}  // namespace eng
