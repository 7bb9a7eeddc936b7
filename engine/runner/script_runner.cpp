/*
 * Runs a parsed script against a world, one command after another, and stops at the first that
 * fails. Run hands each command to Execute, which changes the world, pushes input or waits; frames
 * advance through Step, so script time is the world's virtual clock and not the machine's.
 * Conditions are looked up in the same JSON that the dump command prints, which DumpSection builds
 * section by section from the world and the hooks. Errors travel as strings, where an empty one
 * means success, and Run adds the script line to them.
 */
#include "engine/runner/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_rect.h"

namespace eng {

namespace {

// What a script may ask for, kept where the virtual clock stays exact and a
// frame's work stays bounded.
constexpr double kMaxFrameTime = 1;     // s; an animator walks a loop once per cycle
// Also keeps the count within a long, even where that has 32 bits.
constexpr double kMaxFrames = 1e7;
constexpr double kMaxWait = 1e6;        // s of game time
constexpr double kMaxSkip = 1e8;        // s; a double still tells 1/64 s apart there
constexpr double kMaxSeed = 9007199254740992.0;  // 2^53: every whole number below is exact
// Checked on the raw text before parsing, so a value nested deeper is never built.
constexpr int kMaxValueDepth = 64;
constexpr double kMaxWheel = 100;        // notches in one turn

// Accepts a word only when all of it is a number: "12px" stops at the p, and "1e999" becomes
// infinity and is refused. The empty check is needed because strtod would read nothing, stop at
// the terminator and look like a valid 0. The output may be overwritten even when the result is
// false.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// A stream prints six significant digits and no trailing zeros, so messages say 60 rather than
// 60.000000.
std::string Num(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// How deep brackets nest in `s`, outside strings.
int NestingDepth(const std::string& s) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string and expose the
      // brackets after it.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// A script value: JSON where it reads as JSON (numbers, true, false, null,
// quoted strings), a plain string otherwise.
std::string ParseValue(const std::string& s, nlohmann::json& out) {
  if (NestingDepth(s) > kMaxValueDepth) return "the value nests deeper than " + std::to_string(kMaxValueDepth) + " levels";
  // Parsing with exceptions off marks bad input as discarded. Thus 5 becomes a number and true a
  // boolean, while Menu, which is not JSON, becomes the string "Menu".
  auto v = nlohmann::json::parse(s, nullptr, false);
  out = v.is_discarded() ? nlohmann::json(s) : std::move(v);
  return {};
}

std::string DumpText(const nlohmann::json& j) {
  // Bytes that are not UTF-8 (a hand-edited store) show as U+FFFD instead of
  // failing the dump.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The order of the cases matters: "contains" first, then two numbers compared as doubles, then
// plain JSON equality. The ordering operators work on numbers alone; with any other pair they are
// false.
bool Compare(const nlohmann::json& a, const std::string& op, const nlohmann::json& b) {
  if (op == "contains") {
    // A script word like 1 reads as a number; texts compare with its digits.
    std::string needle = b.is_string() ? b.get<std::string>() : b.dump();
    if (a.is_string()) return a.get<std::string>().find(needle) != std::string::npos;
    // An element matches when it equals the value, or when it is an object whose "text" equals it.
    // The word 42 therefore finds both the number 42 and an entry with the text "42".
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

// Builds one named part of the dump. For keys and state, `only` limits the work to a single entry,
// and state providers with other names are not called. An unknown section gives null, which
// Evaluate treats as absent.
nlohmann::json ScriptRunner::DumpSection(const std::string& section, const std::vector<std::string>& objectNames,
                                         const std::string* only) const {
  if (section == "frame") return world_.time.frameCount;
  if (section == "time") return world_.time.time;
  if (section == "realTime") return world_.time.unscaledTime;
  if (section == "timeScale") return world_.time.timeScale;
  if (section == "scene") return world_.activeSceneName();
  if (section == "texts") return hooks_.visibleTexts ? hooks_.visibleTexts() : nlohmann::json::array();
  if (section == "controls") return hooks_.shownControls ? hooks_.shownControls() : nlohmann::json::array();
  if (section == "keys") {
    nlohmann::json keys = nlohmann::json::object();
    // The store is asked for only once it is known to exist; without one the section is an empty
    // object. The cast is there because store() is called from a const method, and the result is
    // only read.
    if (!world_.HasStore()) return keys;
    const KeyValueStore& store = const_cast<World&>(world_).store();
    if (only) {
      if (const StoredValue* value = store.Find(*only)) std::visit([&](const auto& v) { keys[*only] = v; }, *value);
      return keys;
    }
    for (const StoredEntry& e : store.AllEntries()) std::visit([&](const auto& v) { keys[e.key] = v; }, e.value);
    return keys;
  }
  if (section == "objects") {
    nlohmann::json objects = nlohmann::json::object();
    // Looks up each requested name and takes the first object that has it, so later objects of the
    // same name are not reported. A name without an object is written as null, which makes
    // "missing" true for its path.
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
      // A UI element also gives where it lies on screen (x, y, w, h), as the texts and controls do.
      if (auto* r = found->GetComponent<UIRect>()) {
        const Rect s = r->screenRect();
        // An element with neither width nor height gets no "rect" entry, so a path to it counts as
        // missing.
        if (s.Width() > 0 || s.Height() > 0) objects[name]["rect"] = {s.min.x, s.min.y, s.Width(), s.Height()};
      }
      if (const auto* camera = found->GetComponent<Camera>()) objects[name]["cameraSize"] = camera->orthographicSize;
    }
    return objects;
  }
  if (section == "state") {
    nlohmann::json state = nlohmann::json::object();
    for (auto& [name, fn] : hooks_.stateProviders)
      if (!only || name == *only) state[name] = fn();
    return state;
  }
  return nullptr;
}

nlohmann::json ScriptRunner::Dump(const std::vector<std::string>& objectNames) const {
  nlohmann::json d;
  for (const char* section :
       {"frame", "time", "realTime", "timeScale", "scene", "texts", "controls", "keys", "objects", "state"})
    d[section] = DumpSection(section, objectNames, nullptr);
  return d;
}

// Measures the machine's own clock from the moment Run started. It catches runs that the virtual
// clock cannot, such as one whose frames are slow to compute.
std::string ScriptRunner::WallClockError() const {
  double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  if (spent <= wallLimit_) return {};
  return "the run took longer than its wall-clock limit of " + Num(wallLimit_) + " s";
}

// Steps frames until `done` is true. The test comes before the first step, so a condition that
// already holds costs no frame. The timeout is counted in the world's unscaled time, which a time
// scale of 0 is not meant to stop; infinity turns it off and leaves the wall-clock limit as the
// bound.
std::string ScriptRunner::RunUntil(const std::function<bool()>& done, double realTimeout, const std::string& what) {
  double deadline = world_.time.unscaledTime + realTimeout;
  while (!done()) {
    if (world_.time.unscaledTime >= deadline) return what + " did not happen within " + Num(realTimeout) + " real s";
    if (std::string err = WallClockError(); !err.empty()) return what + ": " + err;
    Step();
  }
  return {};
}

// words[first..]: either a registered condition name, or PATH OP VALUE on the dump.
std::string ScriptRunner::Evaluate(const std::vector<std::string>& words, size_t first, bool& result) const {
  size_t n = words.size() - first;
  // A single word can only be a condition name from the hooks; a path always comes with at least
  // an operator.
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
  nlohmann::json::json_pointer ptr;
  // The pointer's constructor throws on bad syntax, such as a stray ~, and this turns that into an
  // ordinary script error.
  try {
    ptr = nlohmann::json::json_pointer(path);
  } catch (const std::exception& e) {
    return std::string("bad path: ") + e.what();
  }
  // Only the part of the dump the path reads: a wait checks it every frame.
  std::vector<std::string> tokens;
  // The pointer gives up its parts from the back, so each goes in at the front:
  // /objects/Player/position/0 becomes objects, Player, position, 0. The first picks the section
  // and the second the object, key or state entry to build.
  for (nlohmann::json::json_pointer p = ptr; !p.empty(); p.pop_back()) tokens.insert(tokens.begin(), p.back());
  nlohmann::json dump = nlohmann::json::object();
  if (!tokens.empty()) {
    const std::string* second = tokens.size() > 1 ? &tokens[1] : nullptr;
    std::vector<std::string> objectNames;
    if (tokens[0] == "objects" && second) objectNames.push_back(*second);
    nlohmann::json part = DumpSection(tokens[0], objectNames, second);
    if (!part.is_null()) dump[tokens[0]] = std::move(part);
  } else {
    dump = Dump();
  }
  // A null counts as absent, which is how an object that was not found reads as missing. Testing
  // contains first keeps at() from throwing.
  bool present = dump.contains(ptr) && !dump.at(ptr).is_null();
  if (op == "exists" || op == "missing") {
    result = (op == "exists") == present;
    return {};
  }
  // Checked only here because "exists" and "missing" take no value and have already returned.
  if (n < 3) return "'" + op + "' needs a value";
  // An absent path is false and not an error, even for "!=", so a wait can go on until the path
  // appears.
  if (!present) {
    result = false;
    return {};
  }
  nlohmann::json value;
  if (std::string err = ParseValue(words[first + 2], value); !err.empty()) return err;
  result = Compare(dump.at(ptr), op, value);
  return {};
}

// Carries out one command and returns an empty string or the reason it failed. The checks are
// chained with ||, which stops at the first error; need() has to come first, because number() and
// ranged() index the arguments without checking that they exist.
std::string ScriptRunner::Execute(const ScriptCommand& cmd, std::ostream& dumps) {
  const auto& a = cmd.args;
  auto need = [&](size_t count) -> std::string {
    return a.size() < count ? "'" + cmd.verb + "' needs " + std::to_string(count) + " argument(s)" : "";
  };
  auto number = [&](size_t i, double& out) -> std::string {
    return ParseNumber(a[i], out) ? "" : "'" + a[i] + "' is not a number";
  };
  // A number in [lo, hi] (whole when asked), or an error saying which.
  auto ranged = [&](size_t i, double lo, double hi, bool whole, double& out) -> std::string {
    if (std::string err = number(i, out); !err.empty()) return err;
    if (whole && out != std::floor(out)) return "'" + a[i] + "' is not a whole number";
    if (out < lo || out > hi) return "'" + a[i] + "' is out of range (" + Num(lo) + " to " + Num(hi) + ")";
    return {};
  };
  const std::string& v = cmd.verb;
  std::string err;
  double x = 0, y = 0;

  if (v == "seed") {
    if (!(err = need(1)).empty() || !(err = ranged(0, 0, kMaxSeed, true, x)).empty()) return err;
    world_.random.Seed(uint64_t(x));
  } else if (v == "frame-time") {
    if (!(err = need(1)).empty() || !(err = number(0, x)).empty()) return err;
    // Zero would stall every wait; a long frame is unbounded work in one step.
    if (!(x > 0 && x <= kMaxFrameTime)) return "frame time must be more than 0 and at most " + Num(kMaxFrameTime) + " s";
    frameTime_ = float(x);
  } else if (v == "frames") {
    if (!(err = need(1)).empty() || !(err = ranged(0, 0, kMaxFrames, true, x)).empty()) return err;
    // The counter goes up on each test, and a step follows each test that fails: for 2 frames the
    // tests see 0, 1 and 2, and exactly two steps are taken.
    long count = long(x), done = 0;
    return RunUntil([&] { return done++ >= count; }, std::numeric_limits<double>::infinity(), a[0] + " frames");
  } else if (v == "wait") {
    if (!(err = need(1)).empty() || !(err = ranged(0, 0, kMaxWait, false, x)).empty()) return err;
    // The small tolerance keeps rounding in the summed frame times from costing one extra frame.
    double target = world_.time.time + x;
    // Scaled time may run slowly or stand still, so the wait gets a limit in unscaled time: 60 s
    // for short waits, 100 times the wait for longer ones. A wait of 2 s may take 200 s.
    double realLimit = std::max(60.0, x * 100);
    return RunUntil([&] { return world_.time.time + 1e-9 >= target; }, realLimit,
                    "scaled wait of " + a[0] + " s (is the time scale 0?)");
  } else if (v == "wait-real") {
    if (!(err = need(1)).empty() || !(err = ranged(0, 0, kMaxWait, false, x)).empty()) return err;
    double target = world_.time.unscaledTime + x;
    return RunUntil([&] { return world_.time.unscaledTime + 1e-9 >= target; },
                    std::numeric_limits<double>::infinity(), "real wait of " + a[0] + " s");
  } else if (v == "skip-real") {
    if (!(err = need(1)).empty() || !(err = ranged(0, 0, kMaxSkip, false, x)).empty()) return err;
    // The jump is added to unscaled time alone; scaled time moves only by the one step that
    // follows.
    world_.time.unscaledTime += x;  // real-time waits see the jump on the next frame
    Step();
  } else if (v == "wait-until") {
    if (!(err = need(1)).empty()) return err;
    std::vector<std::string> words = a;
    double timeout = 30;
    // A trailing "timeout N" is cut off before the condition is read, so "/scene == Menu timeout
    // 5" leaves three words. Without it the limit is 30 s.
    if (words.size() >= 3 && words[words.size() - 2] == "timeout") {
      if (!ParseNumber(words.back(), timeout)) return "timeout '" + words.back() + "' is not a number";
      if (!(timeout > 0 && timeout <= kMaxWait)) return "timeout '" + words.back() + "' is out of range (more than 0, at most " + Num(kMaxWait) + ")";
      words.resize(words.size() - 2);
    }
    bool ok = false;
    // Evaluated once up front, so a misspelt condition is reported at once and without the prefix
    // of a wait that failed.
    if (!(err = Evaluate(words, 0, ok)).empty()) return err;
    std::string evalErr;
    // An error during the wait also ends it, as there is no use in stepping on; it is kept in
    // evalErr and takes precedence over RunUntil's result.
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
      // For a path, the message shows what was really there. Object names have to be passed to
      // Dump, or the objects section would be empty: in /objects/Player/position the name starts
      // at 9 and ends at the slash at 15, giving the six letters of Player.
      if (a[0].size() > 0 && a[0][0] == '/') {
        std::vector<std::string> names;
        if (a[0].rfind("/objects/", 0) == 0) names.push_back(a[0].substr(9, a[0].find('/', 9) - 9));
        auto d = Dump(names);
        auto ptr = nlohmann::json::json_pointer(a[0]);
        if (d.contains(ptr)) actual = DumpText(d.at(ptr));
      }
      return "expectation failed (actual: " + actual + ")";
    }
  } else if (v == "press" || v == "release" || v == "tap") {
    if (!(err = need(1)).empty()) return err;
    if (!hooks_.uiAction) return "no UI in this run";
    UiAction act = v == "press" ? UiAction::Press : v == "release" ? UiAction::Release : UiAction::Tap;
    // An error from the hook returns before the step, so a failed press advances no frame.
    if (!(err = hooks_.uiAction(a[0], act)).empty()) return err;
    Step();  // the event is delivered in the next frame's update
  } else if (v == "down" || v == "move" || v == "up") {
    if (!(err = need(2)).empty() || !(err = number(0, x)).empty() || !(err = number(1, y)).empty()) return err;
    InputEvent e;
    e.kind = v == "down" ? InputEvent::Kind::PointerDown : v == "move" ? InputEvent::Kind::PointerMove : InputEvent::Kind::PointerUp;
    e.position = {float(x), float(y)};
    world_.input.Push(e);
    Step();
  } else if (v == "wheel") {
    // Wheel notches over a screen pixel; positive turns away from the user.
    double notches = 0;
    if (!(err = need(3)).empty() || !(err = number(0, x)).empty() || !(err = number(1, y)).empty() ||
        !(err = ranged(2, -kMaxWheel, kMaxWheel, false, notches)).empty())
      return err;
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.position = {float(x), float(y)};
    e.wheel = float(notches);
    world_.input.Push(e);
    Step();
  } else if (v == "down2" || v == "move2" || v == "up2") {
    // Two fingers at once (pointers 0 and 1): pinches and two-finger drags.
    double x2 = 0, y2 = 0;
    if (!(err = need(4)).empty() || !(err = number(0, x)).empty() || !(err = number(1, y)).empty() ||
        !(err = number(2, x2)).empty() || !(err = number(3, y2)).empty())
      return err;
    InputEvent e;
    e.kind = v == "down2" ? InputEvent::Kind::PointerDown : v == "move2" ? InputEvent::Kind::PointerMove : InputEvent::Kind::PointerUp;
    e.position = {float(x), float(y)};
    world_.input.Push(e);
    // The same event is reused for the second finger with only its id and position changed. Both
    // are pushed before the one step, so the frame receives them together.
    e.pointerId = 1;
    e.position = {float(x2), float(y2)};
    world_.input.Push(e);
    Step();
  } else if (v == "back" || v == "submit") {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = v == "back" ? Key::Back : Key::Enter;
    world_.input.Push(e);
    // Key down and key up go in before the same step, so the whole keystroke falls into one frame.
    e.kind = InputEvent::Kind::KeyUp;
    world_.input.Push(e);
    Step();
  } else if (v == "type") {
    if (!(err = need(1)).empty()) return err;
    if (!IsValidUtf8(a[0])) return "the text is not valid UTF-8";
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = a[0];
    world_.input.Push(e);
    Step();
  } else if (v == "dump") {
    // The arguments name the objects to include. Each dump takes one line and is flushed, so a
    // reader sees it while the script is still running.
    dumps << DumpText(Dump(a)) << "\n";
    dumps.flush();
  } else if (v == "screenshot") {
    if (!(err = need(1)).empty()) return err;
    if (!hooks_.screenshot) return "screenshots are not available in this run";
    return hooks_.screenshot(a[0]);
  } else if (v == "set-int" || v == "set-float" || v == "set-string") {
    if (!(err = need(2)).empty()) return err;
    if (!world_.HasStore()) return "no store";
    bool written = true;
    if (v == "set-string") {
      if (!IsValidUtf8(a[1])) return "the value is not valid UTF-8";
      written = world_.store().SetString(a[0], a[1]);
    } else if (v == "set-int") {
      // Every 32-bit integer is exact in a double, so the range check has no rounding at its ends
      // and the cast below cannot overflow.
      constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
      if (!(err = ranged(1, lo, hi, true, x)).empty()) return err;
      written = world_.store().SetInt(a[0], int32_t(x));
    } else {
      // Limits the value to what a float can hold, so the narrowing cannot turn it into infinity.
      constexpr double hi = std::numeric_limits<float>::max();
      if (!(err = ranged(1, -hi, hi, false, x)).empty()) return err;
      written = world_.store().SetFloat(a[0], float(x));
    }
    if (!written) return world_.store().LastError();
  } else {
    return "unknown command '" + v + "'";
  }
  return {};
}

// Returns 0 when every command succeeded and 2 when the script could not be read or a command
// failed. Commands after a failure are not run.
int ScriptRunner::Run(const ParsedScript& script, std::ostream& dumps, std::ostream& errors) {
  if (!script.error.empty()) {
    errors << "script " << script.error << "\n";
    return 2;
  }
  // Set before the first command, since WallClockError measures from it; parsing is not counted.
  started_ = std::chrono::steady_clock::now();
  for (const ScriptCommand& cmd : script.commands) {
    std::string err;
    try {
      err = Execute(cmd, dumps);
      // Checked after each command as well as inside waits, because many commands never reach
      // RunUntil and a long list of them would otherwise have no limit.
      if (err.empty()) err = WallClockError();
    } catch (const std::exception& e) {
      // Exceptions thrown by game code or a hook during a command become an error on that script
      // line instead of ending the program.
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
