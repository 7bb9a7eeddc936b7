#pragma once
// Shared utility code of the screens: timer tweens and tween sequences,
// particle bursts, parsing a list of numbers, clearing and filling a
// hierarchy.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/anim/tween_sequence.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace eng {
class Component;
class ParticleSystem;
}  // namespace eng

namespace Qaz {

using Callback = std::function<void()>;

/// Marks a field the editor hides; it does nothing at run time.
struct Hide {};

class Util {
 public:
  /// A timer: a private number tweened from 0 to 1 over max(duration, 0.01) s,
  /// with the callbacks that are given.
  static eng::Tween Tween(float duration, Callback onStart = {}, Callback onComplete = {});
  /// The shortest timer (0.01 s).
  static eng::Tween Tween(Callback onStart, Callback onComplete);
  /// A new tween sequence with such a timer joined into it.
  static eng::TweenSequence Sequence(float duration, Callback onStart = {}, Callback onComplete = {});

  /// Emits `amount` particles at once; returns the system.
  static eng::ParticleSystem* Emit(eng::ParticleSystem* system, int amount);

  /// "1,2,3,," → {1, 2, 3}: trailing commas dropped, the rest split at commas;
  /// any piece that is not a whole number gives no result at all.
  static std::optional<std::vector<int>> StringToInts(std::string_view text);

  /// Destroys every child of the component's object, last child first. They
  /// leave the hierarchy at once (the objects themselves go at the end of the frame).
  static void DestroyChildren(const eng::Component& component);
  /// The same, only for children that carry a T.
  template <class T>
  static void DestroyChildren(const eng::Component& component) {
    DestroyChildrenIf(component, [](const eng::GameObject& child) { return child.GetComponent<T>() != nullptr; });
  }

  /// A copy of a template under `parent`, at its local origin; with a position,
  /// placed there in the parent's space (`local`) or in the world.
  static eng::GameObject* InstantiateAt(std::string_view templateName, eng::GameObject* parent,
                                        std::optional<eng::Vec2> position = std::nullopt, bool local = false);
  /// A copy of a template under `parent` at the target's world position.
  static eng::GameObject* InstantiateAt(std::string_view templateName, eng::GameObject* parent,
                                        const eng::GameObject& target);

 private:
  static void DestroyChildrenIf(const eng::Component& component,
                                const std::function<bool(const eng::GameObject&)>& select);
};

class Extension {
 public:
  /// Appends a timer (as Util::Tween) to the sequence.
  static eng::TweenSequence& Append(eng::TweenSequence& sequence, float duration, Callback onStart = {},
                                    Callback onComplete = {});
  /// Joins a timer to the piece placed last (they run together).
  static eng::TweenSequence& Join(eng::TweenSequence& sequence, float duration, Callback onStart = {},
                                  Callback onComplete = {});
};

}  // namespace Qaz
