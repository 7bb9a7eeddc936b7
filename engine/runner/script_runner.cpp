#include "engine/runner/script_runner.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/storage/key_value_store.h"

namespace eng {

namespace {

bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// A script value: JSON where it reads as JSON (numbers, true, false, null,
// quoted strings), a plain string otherwise.
nlohmann::json ParseValue(const std::string& s) {
  auto v = nlohmann::json::parse(s, nullptr, false);
  if (!v.is_discarded()) return v;
  return s;
}

bool Compare(const nlohmann::json& a, const std::string& op, const nlohmann::json& b) {
  if (op == "contains") {
    // A script word like 1 reads as a number; texts compare with its digits.
    std::string needle = b.is_string() ? b.get<std::string>() : b.dump();
    if (a.is_string()) return a.get<std::string>().find(needle) != std::string::npos;
    if (a.is_array()) {
      for (auto& e : a)
        if (e == b || (e.is_object() && e.contains("text") && e["text"] == needle)) return true;
    }
    return false;
  }
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    if (op == "==") return x == y;
    if (op == "!=") return x != y;
    if (op == "<") return x < y;
    if (op == "<=") return x <= y;
    if (op == ">") return x > y;
    if (op == ">=") return x >= y;
  }
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  return false;
}

}  // namespace

ScriptRunner::ScriptRunner(World& world, Hooks hooks, float frameTime)
    : world_(world), hooks_(std::move(hooks)), frameTime_(frameTime) {}

void ScriptRunner::Step() { world_.Frame(frameTime_); }

nlohmann::json ScriptRunner::Dump(const std::vector<std::string>& objectNames) const {
  nlohmann::json d;
  d["frame"] = world_.time.frameCount;
  d["time"] = world_.time.time;
  d["realTime"] = world_.time.unscaledTime;
  d["timeScale"] = world_.time.timeScale;
  d["scene"] = world_.activeSceneName();
  d["texts"] = hooks_.visibleTexts ? hooks_.visibleTexts() : nlohmann::json::array();
  d["controls"] = hooks_.shownControls ? hooks_.shownControls() : nlohmann::json::array();
  nlohmann::json keys = nlohmann::json::object();
  if (world_.HasStore()) {
    for (const StoredEntry& e : const_cast<World&>(world_).store().AllEntries()) {
      std::visit([&](const auto& value) { keys[e.key] = value; }, e.value);
    }
  }
  d["keys"] = keys;
  nlohmann::json objects = nlohmann::json::object();
  for (const std::string& name : objectNames) {
    GameObject* found = nullptr;
    for (auto& o : world_.objects())
      if (o->name == name) {
        found = o.get();
        break;
      }
    if (!found) {
      objects[name] = nullptr;
      continue;
    }
    Vec2 p = found->position();
    objects[name] = {{"active", found->activeInHierarchy()},
                     {"position", {p.x, p.y}},
                     {"rotation", found->rotation()},
                     {"tag", found->tag},
                     {"children", found->childCount()}};
  }
  d["objects"] = objects;
  nlohmann::json state = nlohmann::json::object();
  for (auto& [name, fn] : hooks_.stateProviders) state[name] = fn();
  d["state"] = state;
  return d;
}

std::string ScriptRunner::RunUntil(const std::function<bool()>& done, double realTimeout, const std::string& what) {
  double deadline = world_.time.unscaledTime + realTimeout;
  while (!done()) {
    if (world_.time.unscaledTime >= deadline) return what + " did not happen within " + std::to_string(realTimeout) + " real s";
    Step();
  }
  return {};
}

// words[first..]: either a registered condition name, or PATH OP VALUE on the dump.
std::string ScriptRunner::Evaluate(const std::vector<std::string>& words, size_t first, bool& result) const {
  size_t n = words.size() - first;
  if (n == 1) {
    auto it = hooks_.conditions.find(words[first]);
    if (it == hooks_.conditions.end()) return "unknown condition '" + words[first] + "'";
    result = it->second();
    return {};
  }
  const std::string& path = words[first];
  if (path.empty() || path[0] != '/') return "a condition is a name or '/json/path OP VALUE'";
  const std::string op = words[first + 1];
  static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "exists", "missing"};
  if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps)) return "unknown operator '" + op + "'";
  std::vector<std::string> objectNames;
  if (path.rfind("/objects/", 0) == 0) {
    std::string rest = path.substr(9);
    objectNames.push_back(rest.substr(0, rest.find('/')));
  }
  nlohmann::json dump = Dump(objectNames);
  nlohmann::json::json_pointer ptr;
  try {
    ptr = nlohmann::json::json_pointer(path);
  } catch (const std::exception& e) {
    return std::string("bad path: ") + e.what();
  }
  bool present = dump.contains(ptr) && !dump.at(ptr).is_null();
  if (op == "exists" || op == "missing") {
    result = (op == "exists") == present;
    return {};
  }
  if (n < 3) return "'" + op + "' needs a value";
  if (!present) {
    result = false;
    return {};
  }
  result = Compare(dump.at(ptr), op, ParseValue(words[first + 2]));
  return {};
}

std::string ScriptRunner::Execute(const ScriptCommand& cmd, std::ostream& dumps) {
  const auto& a = cmd.args;
  auto need = [&](size_t count) -> std::string {
    return a.size() < count ? "'" + cmd.verb + "' needs " + std::to_string(count) + " argument(s)" : "";
  };
  auto number = [&](size_t i, double& out) -> std::string {
    return ParseNumber(a[i], out) ? "" : "'" + a[i] + "' is not a number";
  };
  const std::string& v = cmd.verb;
  std::string err;
  double x = 0, y = 0;

  if (v == "seed") {
    if (!(err = need(1)).empty() || !(err = number(0, x)).empty()) return err;
    world_.random.Seed(uint64_t(x));
  } else if (v == "frame-time") {
    if (!(err = need(1)).empty() || !(err = number(0, x)).empty()) return err;
    if (x < 0) return "frame time must not be negative";
    frameTime_ = float(x);
  } else if (v == "frames") {
    if (!(err = need(1)).empty() || !(err = number(0, x)).empty()) return err;
    for (int i = 0; i < int(x); ++i) Step();
  } else if (v == "wait") {
    if (!(err = need(1)).empty() || !(err = number(0, x)).empty()) return err;
    double target = world_.time.time + x;
    double realLimit = std::max(60.0, x * 100);
    return RunUntil([&] { return world_.time.time + 1e-9 >= target; }, realLimit,
                    "scaled wait of " + a[0] + " s (is the time scale 0?)");
  } else if (v == "wait-real") {
    if (!(err = need(1)).empty() || !(err = number(0, x)).empty()) return err;
    double target = world_.time.unscaledTime + x;
    while (world_.time.unscaledTime + 1e-9 < target) Step();
  } else if (v == "skip-real") {
    if (!(err = need(1)).empty() || !(err = number(0, x)).empty()) return err;
    world_.time.unscaledTime += x;  // real-time waits see the jump on the next frame
    Step();
  } else if (v == "wait-until") {
    if (!(err = need(1)).empty()) return err;
    std::vector<std::string> words = a;
    double timeout = 30;
    if (words.size() >= 3 && words[words.size() - 2] == "timeout") {
      if (!ParseNumber(words.back(), timeout)) return "timeout '" + words.back() + "' is not a number";
      words.resize(words.size() - 2);
    }
    bool ok = false;
    if (!(err = Evaluate(words, 0, ok)).empty()) return err;
    std::string evalErr;
    err = RunUntil(
        [&] {
          bool r = false;
          evalErr = Evaluate(words, 0, r);
          return r || !evalErr.empty();
        },
        timeout, "wait-until condition");
    return evalErr.empty() ? err : evalErr;
  } else if (v == "expect") {
    if (!(err = need(2)).empty()) return err;
    bool ok = false;
    if (!(err = Evaluate(a, 0, ok)).empty()) return err;
    if (!ok) {
      std::string actual = "absent";
      if (a[0].size() > 0 && a[0][0] == '/') {
        std::vector<std::string> names;
        if (a[0].rfind("/objects/", 0) == 0) names.push_back(a[0].substr(9, a[0].find('/', 9) - 9));
        auto d = Dump(names);
        auto ptr = nlohmann::json::json_pointer(a[0]);
        if (d.contains(ptr)) actual = d.at(ptr).dump();
      }
      return "expectation failed (actual: " + actual + ")";
    }
  } else if (v == "press" || v == "release" || v == "tap") {
    if (!(err = need(1)).empty()) return err;
    if (!hooks_.uiAction) return "no UI in this run";
    UiAction act = v == "press" ? UiAction::Press : v == "release" ? UiAction::Release : UiAction::Tap;
    if (!(err = hooks_.uiAction(a[0], act)).empty()) return err;
    Step();  // the event is delivered in the next frame's update
  } else if (v == "down" || v == "move" || v == "up") {
    if (!(err = need(2)).empty() || !(err = number(0, x)).empty() || !(err = number(1, y)).empty()) return err;
    InputEvent e;
    e.kind = v == "down" ? InputEvent::Kind::PointerDown : v == "move" ? InputEvent::Kind::PointerMove : InputEvent::Kind::PointerUp;
    e.position = {float(x), float(y)};
    world_.input.Push(e);
    Step();
  } else if (v == "back") {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = Key::Back;
    world_.input.Push(e);
    e.kind = InputEvent::Kind::KeyUp;
    world_.input.Push(e);
    Step();
  } else if (v == "dump") {
    dumps << Dump(a).dump() << "\n";
    dumps.flush();
  } else if (v == "screenshot") {
    if (!(err = need(1)).empty()) return err;
    if (!hooks_.screenshot) return "screenshots are not available in this run";
    return hooks_.screenshot(a[0]);
  } else if (v == "set-int" || v == "set-float" || v == "set-string") {
    if (!(err = need(2)).empty()) return err;
    if (!world_.HasStore()) return "no store";
    if (v == "set-string") {
      world_.store().SetString(a[0], a[1]);
    } else {
      if (!(err = number(1, x)).empty()) return err;
      if (v == "set-int") world_.store().SetInt(a[0], int32_t(x));
      else world_.store().SetFloat(a[0], float(x));
    }
  } else {
    return "unknown command '" + v + "'";
  }
  return {};
}

int ScriptRunner::Run(const ParsedScript& script, std::ostream& dumps, std::ostream& errors) {
  if (!script.error.empty()) {
    errors << "script " << script.error << "\n";
    return 2;
  }
  for (const ScriptCommand& cmd : script.commands) {
    std::string err;
    try {
      err = Execute(cmd, dumps);
    } catch (const std::exception& e) {
      err = std::string("error: ") + e.what();
    }
    if (!err.empty()) {
      errors << "script line " << cmd.line << ": " << cmd.text << "\n  " << err << "\n";
      return 2;
    }
  }
  return 0;
}

}  // namespace eng
