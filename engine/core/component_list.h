#pragma once
// The components that take part in one per-frame pass (fixed update, update,
// late update, start, render), kept in frame order: their object's creation
// order, then the order they were added to it. The world keeps one list per
// pass up to date as components are switched on and off, so a pass reaches
// only those it calls instead of walking every object.
//
// A list may change while a pass walks it, and behaves as a walk over the
// objects would: an entry added behind the pass's position waits for the next
// pass, one added ahead of it is reached, and a removed one is skipped.
#include <cstddef>
#include <vector>

namespace eng {

class Component;

class ComponentList {
 public:
  /// Adds `component` at its place in frame order (nothing if it is there).
  void Add(Component& component);
  /// Takes `component` out; safe during a pass and for one not listed.
  void Remove(Component& component);
  bool Contains(const Component& component) const;
  /// Live entries.
  std::size_t size() const { return entries_.size() - removed_; }

  /// Calls fn(Component&) for every entry, in order, as described above.
  template <class Fn>
  void ForEach(Fn&& fn) {
    cursors_.push_back(0);
    std::size_t& at = cursors_.back();
    for (; at < entries_.size(); ++at) {
      if (!entries_[at].live) continue;
      Component* c = entries_[at].component;  // fn may grow the list
      fn(*c);
    }
    cursors_.pop_back();
    if (cursors_.empty() && removed_ > 0) Compact();
  }

 private:
  struct Entry {
    long objectSerial;
    long serial;
    Component* component;
    bool live;
  };
  std::size_t LowerBound(long objectSerial, long serial) const;
  void Compact();

  std::vector<Entry> entries_;
  std::size_t removed_ = 0;           // entries left in place while a pass runs
  std::vector<std::size_t> cursors_;  // one per pass in progress (a hook may start another)
};

}  // namespace eng
