#pragma once
// Multicast events whose handlers are tied to an owner's lifetime: a handler
// whose owner has been destroyed is dropped, never called. Static events that
// outlive scenes rely on this.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds `handler`; with an `owner` it is dropped once the owner is destroyed.
  /// Returns an id for Unsubscribe.
  template <class Owner = void>
  int Subscribe(Handler handler, const Owner* owner = nullptr) {
    Entry e;
    e.id = ++nextId_;
    e.fn = std::move(handler);
    if constexpr (!std::is_void_v<Owner>) {
      if (owner) {
        e.owner = owner->LifetimeToken();
        e.hasOwner = true;
      }
    }
    entries_.push_back(std::move(e));
    return nextId_;
  }

  void Unsubscribe(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }

  void Clear() { entries_.clear(); }

  /// Live handlers, after dropping those of destroyed owners.
  size_t Count() {
    Prune();
    return entries_.size();
  }

  /// Calls every live handler in subscription order. Handlers may subscribe
  /// or unsubscribe during the call; newly added ones run next time.
  void Invoke(Args... args) {
    Prune();
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
      auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
      if (it == entries_.end() || !Alive(*it)) continue;
      Handler fn = it->fn;  // copy: the handler may unsubscribe itself
      fn(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    Handler fn;
    std::weak_ptr<LifeToken> owner;
    bool hasOwner = false;
  };
  static bool Alive(const Entry& e) {
    if (!e.hasOwner) return true;
    auto t = e.owner.lock();
    return t && t->alive;
  }
  void Prune() {
    std::erase_if(entries_, [](const Entry& e) { return !Alive(e); });
  }
  std::vector<Entry> entries_;
  int nextId_ = 0;
};

}  // namespace eng
