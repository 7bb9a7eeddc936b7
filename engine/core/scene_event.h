#pragma once
// An event list kept on a scene object: each entry calls one action of a
// component of the same scene, with an argument of its own (a template name,
// a tween). A template fills the lists when it builds its objects, so a copy
// calls into its own parts. An entry whose target is gone is skipped.
//
//   trap->eventEnter.AddListener(trap, &TrapsControl::BearTrap, eng::Ref<RotationTween>(jaw));
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class SceneEvent {
 public:
  /// Adds an entry that calls `(target->*action)(argument)`.
  template <class T, class Param, class Arg>
  void AddListener(T* target, void (T::*action)(Param), Arg&& argument) {
    static_assert(std::is_base_of_v<Component, T>);
    using Stored = std::remove_cvref_t<Param>;
    entries_.push_back({Ref<Component>(target), [action, arg = Stored(std::forward<Arg>(argument))](Component& c) {
                          (static_cast<T&>(c).*action)(arg);
                        }});
  }
  /// Adds an entry that calls `(target->*action)()`.
  template <class T>
  void AddListener(T* target, void (T::*action)()) {
    static_assert(std::is_base_of_v<Component, T>);
    entries_.push_back({Ref<Component>(target), [action](Component& c) { (static_cast<T&>(c).*action)(); }});
  }

  /// Some entry's target still exists.
  bool HasListeners() const {
    for (const Entry& e : entries_)
      if (e.target) return true;
    return false;
  }
  size_t size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

  /// Calls every entry in the order added. Entries added during the call run
  /// next time; a target destroyed by an earlier entry is skipped.
  void Invoke() {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
      Component* target = entries_[i].target.Get();
      if (!target) continue;
      auto call = entries_[i].call;  // copy: the call may change the list
      call(*target);
    }
  }

 private:
  struct Entry {
    Ref<Component> target;
    std::function<void(Component&)> call;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
