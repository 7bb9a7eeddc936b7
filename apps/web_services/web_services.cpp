#include "apps/web_services/web_services.h"

#include <httplib.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

#include <nlohmann/json.hpp>

#include "apps/web_services/connection_front.h"

namespace web {

// httplib's request parsing, routing and answers, over connections the front
// has accepted and gathered.
class Router : public httplib::Server {
 public:
  void Serve(httplib::Stream& stream) {
    bool closed = false;
    process_request(stream, /*close_connection=*/true, closed, nullptr);
  }
  // httplib takes an invalid listening socket to mean it is stopping, and
  // cuts streamed answers short then.
  void SetListening(int fd) { svr_sock_ = fd; }
};

namespace {

using Clock = std::chrono::system_clock;

constexpr const char* kProbePath = "/";
constexpr const char* kDateTimePath = "/codebeautify.php";
constexpr const char* kRedeemPath = "/CheckRedeemCode.php";
constexpr const char* kWorldTimeIsoPath = "/api/worldtime/iso";
constexpr const char* kWorldTimeDmyPath = "/api/worldtime/dmy";
// Hung answers end at the latest after this, so a forgotten hang cannot
// hold a worker for ever.
constexpr double kLongestHangSeconds = 300;

std::tm Utc(Clock::time_point t) {
  std::time_t s = Clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&s, &tm);
  return tm;
}

std::string Format(const char* pattern, Clock::time_point t) {
  std::tm tm = Utc(t);
  char out[64];
  std::strftime(out, sizeof out, pattern, &tm);
  return out;
}

}  // namespace

std::string DateTimeAnswer(Clock::time_point t) { return Format("%Y-%m-%d/%H:%M:%S", t); }

// The fraction is the count of milliseconds modulo 1000, padded to three digits: 1234007 ms gives
// ".007".
std::string IsoDateTime(Clock::time_point t) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  if (ms < 0) ms += 1000;
  char frac[8];
  std::snprintf(frac, sizeof frac, ".%03d", static_cast<int>(ms));
  return Format("%Y-%m-%dT%H:%M:%S", t) + frac + "+00:00";
}

std::string DayMonthYearDateTime(Clock::time_point t) { return Format("%d/%m/%Y %H:%M:%S", t); }

// The service clock holds nanoseconds since 1970 in 64 bits: it ends in April
// 2262, so it is kept from the start of that year on.
constexpr std::chrono::sys_seconds kClockEnd = std::chrono::sys_days(std::chrono::year(2262) / 1 / 1);

std::optional<Clock::time_point> ParseClockSetting(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{unsigned(mo)}, std::chrono::day{unsigned(d)}};
  if (!ymd.ok()) return std::nullopt;
  std::chrono::sys_seconds t = std::chrono::sys_days(ymd) + std::chrono::hours(h) + std::chrono::minutes(mi) +
                               std::chrono::seconds(s);
  if (t >= kClockEnd) return std::nullopt;
  return Clock::time_point(t);
}

std::optional<Clock::time_point> ShiftedClock(Clock::time_point now, const std::string& secondsText) {
  char* end = nullptr;
  double seconds = std::strtod(secondsText.c_str(), &end);
  if (secondsText.empty() || *end || !std::isfinite(seconds)) return std::nullopt;
  // Compared in seconds as doubles first, so no conversion below can overflow.
  double from = std::chrono::duration<double>(now.time_since_epoch()).count();
  double to = from + seconds;
  if (!(to >= 0 && to < double(kClockEnd.time_since_epoch().count()))) return std::nullopt;
  return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

bool IsLoopbackAddress(const std::string& a) {
  return a == "::1" || a.rfind("127.", 0) == 0 || a.rfind("::ffff:127.", 0) == 0;
}

WebServices::WebServices(Settings settings) : settings_(std::move(settings)), router_(std::make_unique<Router>()) {
  FrontLimits limits;
  limits.connectionsPerAddress = settings_.connectionsPerAddress;
  limits.requestSeconds = settings_.requestSeconds;
  // Room past the limit for a chunked body's framing, so the body's own
  // length, checked by the routes, is what refuses it (413).
  limits.bodyBytes = 16 * kMaxBodyBytes;
  // Hung and delayed answers each hold a worker; keep enough for the controls.
  limits.workers = 32;
  front_ = std::make_unique<ConnectionFront>(limits, [this](ConnectionStream& s) { router_->Serve(s); });
  router_->set_payload_max_length(kMaxBodyBytes);
  Route();
  if (settings_.testControls) RouteControls();
  RefuseBodies();
}

WebServices::~WebServices() {
  Stop();
  router_->SetListening(-1);
}

bool WebServices::Bind(std::string& error) {
  port_ = front_->Bind(settings_.host, settings_.port);
  if (port_ <= 0) {
    error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
    return false;
  }
  router_->SetListening(front_->listeningSocket());
  return true;
}

void WebServices::Run() { front_->Run(); }

void WebServices::Stop() {
  stopping_ = true;
  front_->Stop();
}

Clock::time_point WebServices::Now() const {
  std::lock_guard lock(mutex_);
  if (frozen_) return *frozen_;
  return Clock::now() + offset_;
}

void WebServices::Log(const std::string& path) {
  if (!settings_.testControls) return;
  std::lock_guard lock(mutex_);
  log_.push_back({++nextSequence_, path});
  if (log_.size() > kMaxLoggedRequests) log_.pop_front();
}

std::size_t WebServices::loggedRequests() const {
  std::lock_guard lock(mutex_);
  return log_.size();
}

// Alters the planned answer by the fault set for `path`, if there is one. False means the caller
// must cut the connection; true means send what `body`, `status` and `drop` now say.
bool WebServices::ApplyFault(const std::string& path, std::string& body, int& status, bool& drop) {
  Fault fault;
  {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(path);
    if (it == faults_.end()) return true;
    // Copied so that the waits below run without holding mutex_ throughout, which would block the
    // very control request that clears a hang.
    fault = it->second;
  }
  auto waitWhile = [&](double seconds, auto stillWaiting) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping_ && std::chrono::steady_clock::now() < until && stillWaiting())
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  if (fault.hang) {
    // The fault is looked up afresh each round, so clearing it, resetting or setting one without
    // hang frees the worker.
    waitWhile(kLongestHangSeconds, [&] {
      std::lock_guard lock(mutex_);
      auto it = faults_.find(path);
      return it != faults_.end() && it->second.hang;
    });
    return false;  // the connection closes without an answer
  }
  // Works from the copy: clearing the fault does not shorten a delay under way, but Stop() does.
  if (fault.delaySeconds > 0) waitWhile(fault.delaySeconds, [] { return true; });
  if (fault.status) status = *fault.status;
  if (fault.body) body = *fault.body;
  drop = fault.drop;
  return true;
}

void WebServices::Route() {
  auto serve = [this](const char* path, const char* type, auto makeBody) {
    router_->Get(path, [this, path, type, makeBody](const httplib::Request&, httplib::Response& res) {
      Log(path);
      std::string body = makeBody();
      int status = 200;
      bool drop = false;
      if (!ApplyFault(path, body, status, drop) || stopping_) {
        res.status = 503;
        res.set_header("Connection", "close");
        res.set_content_provider(body.size() + 1, type, [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
      }
      res.status = status;
      if (drop) {
        // Headers go out, then the connection closes before the body ends.
        res.set_content_provider(body.size() + 16, type, [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
      }
      res.set_content(body, type);
    });
  };
  serve(kProbePath, "text/html", [] { return std::string("<!doctype html><title>Ragdoll services</title><p>online</p>\n"); });
  serve(kDateTimePath, "text/plain", [this] { return DateTimeAnswer(Now()); });
  serve(kRedeemPath, "text/plain", [this] {
    std::lock_guard lock(mutex_);
    return settings_.code + "/" + settings_.bonus;
  });
  serve(kWorldTimeIsoPath, "application/json", [this] { return nlohmann::json{{"datetime", IsoDateTime(Now())}}.dump(); });
  serve(kWorldTimeDmyPath, "application/json", [this] { return nlohmann::json{{"time", DayMonthYearDateTime(Now())}}.dump(); });
}

void WebServices::RefuseBodies() {
  // Before any body is read: a declared length over the limit is refused at
  // once, and a request with a body to a path that takes none is answered
  // without reading it.
  auto declaredTooLong = [](const httplib::Request& req) {
    if (!req.has_header("Content-Length")) return false;
    const std::string& v = req.get_header_value("Content-Length");
    if (v.empty() || v.size() > 18 || v.find_first_not_of("0123456789") != std::string::npos) return true;
    return std::stoull(v) > kMaxBodyBytes;
  };
  router_->set_pre_routing_handler([this, declaredTooLong](const httplib::Request& req, httplib::Response& res) {
    if (declaredTooLong(req)) {
      res.status = 413;
      res.set_content("body too large\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    bool bringsBody = req.method != "GET" && req.method != "HEAD" && req.method != "OPTIONS";
    if (bringsBody && !(req.method == "POST" && bodyPaths_.count(req.path))) {
      res.status = 404;
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  router_->set_expect_100_continue_handler([declaredTooLong](const httplib::Request& req, httplib::Response& res) {
    if (!declaredTooLong(req)) return 100;
    res.status = 413;
    return 413;
  });
}

void WebServices::RouteControls() {
  // Controls answer loopback clients only, whatever address the server binds.
  auto control = [this](const char* path, auto handler) {
    auto wrapped = [handler](const httplib::Request& req, httplib::Response& res) {
      if (!IsLoopbackAddress(req.remote_addr)) {
        res.status = 403;
        res.set_content("controls answer loopback clients only\n", "text/plain");
        return;
      }
      std::string error = handler(req, res);
      if (!error.empty()) {
        res.status = 400;
        res.set_content(error + "\n", "text/plain");
      }
    };
    router_->Get(path, wrapped);
    // A POST may bring its values as a form body too, read up to the limit.
    router_->Post(path, [wrapped](const httplib::Request& req, httplib::Response& res,
                                  const httplib::ContentReader& read) {
      std::string body;
      bool tooLarge = false;
      bool hasBody = req.has_header("Content-Length") || req.has_header("Transfer-Encoding");
      bool complete = !hasBody || read([&](const char* data, size_t n) {
        tooLarge = body.size() + n > kMaxBodyBytes;
        if (!tooLarge) body.append(data, n);
        return !tooLarge;
      });
      if (tooLarge || !complete) {
        res.status = tooLarge ? 413 : 400;
        res.set_content(tooLarge ? "body too large\n" : "body unreadable\n", "text/plain");
        return;
      }
      httplib::Request withForm = req;
      if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
        httplib::detail::parse_query_text(body, withForm.params);
      wrapped(withForm, res);
    });
    bodyPaths_.insert(path);
  };

  // ?set=YYYY-MM-DDTHH:MM:SS freezes the clock there; ?shift=S moves it by
  // S seconds; ?live lets it run with the real clock again. Answers the clock.
  control("/control/clock", [this](const httplib::Request& req, httplib::Response& res) -> std::string {
    {
      std::lock_guard lock(mutex_);
      if (req.has_param("set")) {
        auto t = ParseClockSetting(req.get_param_value("set"));
        if (!t) return "set takes YYYY-MM-DDTHH:MM:SS within 1970..2261";
        frozen_ = *t;
      }
      if (req.has_param("shift")) {
        Clock::time_point now = frozen_ ? *frozen_ : Clock::now() + offset_;
        auto t = ShiftedClock(now, req.get_param_value("shift"));
        if (!t) return "shift takes seconds that keep the clock within 1970..2261";
        if (frozen_) *frozen_ = *t;
        else offset_ += *t - now;
      }
      if (req.has_param("live")) {
        if (frozen_) offset_ = *frozen_ - Clock::now();
        frozen_.reset();
      }
    }
    res.set_content(IsoDateTime(Now()) + "\n", "text/plain");
    return {};
  });

  // ?code=TEXT&bonus=TEXT, taken as they stand (tests send bad ones on purpose).
  control("/control/code", [this](const httplib::Request& req, httplib::Response& res) -> std::string {
    std::lock_guard lock(mutex_);
    if (req.has_param("code")) settings_.code = req.get_param_value("code");
    if (req.has_param("bonus")) settings_.bonus = req.get_param_value("bonus");
    res.set_content(settings_.code + "/" + settings_.bonus + "\n", "text/plain");
    return {};
  });

  // ?path=P with any of status=N, body=TEXT, delay=S, hang=1, drop=1; or
  // ?path=P&clear=1 to answer normally again.
  control("/control/fault", [this](const httplib::Request& req, httplib::Response& res) -> std::string {
    if (!req.has_param("path")) return "fault needs path";
    std::string path = req.get_param_value("path");
    std::lock_guard lock(mutex_);
    if (req.has_param("clear")) {
      faults_.erase(path);
      res.set_content("cleared\n", "text/plain");
      return {};
    }
    Fault f;
    if (req.has_param("status")) {
      int status = std::atoi(req.get_param_value("status").c_str());
      if (status < 100 || status > 599) return "status takes 100..599";
      f.status = status;
    }
    if (req.has_param("body")) f.body = req.get_param_value("body");
    if (req.has_param("delay")) {
      f.delaySeconds = std::atof(req.get_param_value("delay").c_str());
      if (f.delaySeconds < 0 || f.delaySeconds > kLongestHangSeconds) return "delay takes 0..300 seconds";
    }
    f.hang = req.has_param("hang");
    f.drop = req.has_param("drop");
    faults_[path] = f;
    res.set_content("set\n", "text/plain");
    return {};
  });

  // Every fault cleared, the log emptied, the clock live again.
  control("/control/reset", [this](const httplib::Request&, httplib::Response& res) -> std::string {
    std::lock_guard lock(mutex_);
    faults_.clear();
    log_.clear();
    frozen_.reset();
    offset_ = {};
    res.set_content("reset\n", "text/plain");
    return {};
  });

  // The service requests so far, oldest first, as JSON; ?clear empties it.
  control("/control/log", [this](const httplib::Request& req, httplib::Response& res) -> std::string {
    std::lock_guard lock(mutex_);
    nlohmann::json out = nlohmann::json::array();
    for (const LogEntry& e : log_) out.push_back({{"sequence", e.sequence}, {"path", e.path}});
    if (req.has_param("clear")) log_.clear();
    res.set_content(out.dump() + "\n", "application/json");
    return {};
  });
}

}  // namespace web
