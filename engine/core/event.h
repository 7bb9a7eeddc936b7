#pragma once
// Multicast events whose handlers are tied to the lifetime of what they use.
// Every subscription names its owners: the objects or components the handler
// reaches. Once any of them is destroyed the handler is dropped, never called.
// Static events that outlive scenes rely on this. A handler that reaches
// nothing that can be destroyed says so with SubscribeForWholeRun.
//
//   button->onClick.Subscribe([g = &gui, p = &pcm] { g->Pause(); p->Stop(); }, &gui, &pcm);
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/debug_log.h"
#include "engine/core/ref.h"

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds `handler`, dropped once `owner` or any of `others` is destroyed.
  /// List every object or component the handler captures. Returns an id for
  /// Unsubscribe. A null owner is refused (std::invalid_argument).
  template <class Owner, class... Others>
  int Subscribe(Handler handler, const Owner* owner, const Others*... others) {
    Entry e;
    AddOwner(e, owner);
    (AddOwner(e, others), ...);
    return Add(std::move(e), std::move(handler));
  }

  /// Adds a handler that lives as long as the event: for handlers that capture
  /// only what outlives every scene (the world, statics, a test's locals).
  int SubscribeForWholeRun(Handler handler) { return Add(Entry{}, std::move(handler)); }

  void Unsubscribe(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }

  void Clear() { entries_.clear(); }

  /// Live handlers, after dropping those whose owners are gone.
  size_t Count() {
    Prune();
    return entries_.size();
  }

  /// Calls every live handler in subscription order. Handlers may subscribe
  /// or unsubscribe during the call; newly added ones run next time. A handler
  /// whose owner a previous handler destroyed is skipped.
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
    std::vector<std::weak_ptr<LifeToken>> owners;
  };
  template <class Owner>
  static void AddOwner(Entry& e, const Owner* owner) {
    if (!owner) throw std::invalid_argument("Event::Subscribe: every owner must be given (SubscribeForWholeRun for none)");
    e.owners.push_back(owner->LifetimeToken());
  }
  int Add(Entry e, Handler handler) {
    e.id = ++nextId_;
    e.fn = std::move(handler);
    entries_.push_back(std::move(e));
    return nextId_;
  }
  static bool Alive(const Entry& e) {
    return std::all_of(e.owners.begin(), e.owners.end(), [](const std::weak_ptr<LifeToken>& w) {
      auto t = w.lock();
      return t && t->alive;
    });
  }
  void Prune() {
    size_t before = entries_.size();
    std::erase_if(entries_, [](const Entry& e) { return !Alive(e); });
    if (entries_.size() != before) DebugLogOnce("event", "a handler was dropped because an object it uses is gone");
  }
  std::vector<Entry> entries_;
  int nextId_ = 0;
};

}  // namespace eng
