#pragma once
// What an animator did, kept for tests and state dumps: the newest entries up
// to a fixed capacity, so a looping clip cannot grow it without bound.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AnimatorLogEntry {
  enum class Kind { Trigger, ResetTrigger, Bool, State, Event, Rebind };
  Kind kind = Kind::Trigger;
  std::string name;    ///< Parameter, entered state or event name.
  bool value = false;  ///< Bool: the value set. Event: whether a component handled it.
  long frame = 0;      ///< World frame count.
  double time = 0;     ///< The animator's clock (scaled or real), exact within the frame.
};

class AnimatorLog {
 public:
  static constexpr size_t kDefaultCapacity = 256;

  void Add(AnimatorLogEntry entry) {
    entries_.push_back(std::move(entry));
    while (entries_.size() > capacity_) entries_.pop_front();
  }
  void Clear() { entries_.clear(); }
  void SetCapacity(size_t capacity) {
    capacity_ = capacity;
    while (entries_.size() > capacity_) entries_.pop_front();
  }
  const std::deque<AnimatorLogEntry>& entries() const { return entries_; }

  /// Names of the entries of one kind, oldest first.
  std::vector<std::string> Names(AnimatorLogEntry::Kind kind) const {
    std::vector<std::string> out;
    for (auto& e : entries_)
      if (e.kind == kind) out.push_back(e.name);
    return out;
  }
  /// How many times the event named `name` fired (among the kept entries).
  int EventCount(std::string_view name) const {
    int n = 0;
    for (auto& e : entries_) n += e.kind == AnimatorLogEntry::Kind::Event && e.name == name;
    return n;
  }

 private:
  std::deque<AnimatorLogEntry> entries_;
  size_t capacity_ = kDefaultCapacity;
};

}  // namespace eng
