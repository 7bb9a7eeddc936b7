/*
 * These helpers build timed callbacks, parse comma lists, and create or clear child objects. The
 * timed ones all rest on Util::Tween, a delay with up to two callbacks: Sequence puts it in a new
 * sequence, while Extension appends or joins it to an existing one.
 */
#include "game/screens/qaz_util.h"

#include <algorithm>
#include <memory>

#include "engine/anim/tween_system.h"
#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace Qaz {

eng::Tween Util::Tween(float duration, Callback onStart, Callback onComplete) {
  // A duration of zero or less is raised to the engine's minimum, which is what the overload
  // without a duration relies on when it passes 0.
  eng::Tween t = eng::Tweens::Delay(std::max(duration, eng::kMinTweenDuration));
  if (onStart) t.OnStart(std::move(onStart));
  if (onComplete) t.OnComplete(std::move(onComplete));
  return t;
}

eng::Tween Util::Tween(Callback onStart, Callback onComplete) { return Tween(0, std::move(onStart), std::move(onComplete)); }

eng::TweenSequence Util::Sequence(float duration, Callback onStart, Callback onComplete) {
  eng::TweenSequence s = eng::Tweens::Sequence();
  s.Join(Tween(duration, std::move(onStart), std::move(onComplete)));
  return s;
}

eng::ParticleSystem* Util::Emit(eng::ParticleSystem* system, int amount) {
  if (system) system->Emit(amount);
  return system;
}

// Trailing commas are dropped first, so "3,5,," gives 3 and 5. The result is all or nothing: one
// piece that TryParseInt refuses discards the numbers already read. An empty text still goes to
// TryParseInt as a single empty piece.
std::optional<std::vector<int>> Util::StringToInts(std::string_view text) {
  while (!text.empty() && text.back() == ',') text.remove_suffix(1);
  std::vector<int> out;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    int v = 0;
    if (!eng::TryParseInt(piece, v)) return std::nullopt;
    out.push_back(v);
    // The last piece has no comma after it, so this is the exit for a list that parsed.
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

void Util::DestroyChildrenIf(const eng::Component& component,
                             const std::function<bool(const eng::GameObject&)>& select) {
  eng::GameObject& parent = component.gameObject();
  // A copy of the list is walked, because detaching a child changes the parent's own list during
  // the loop.
  std::vector<eng::GameObject*> children = parent.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    eng::GameObject* child = *it;
    if (!select(*child)) continue;
    // Out of the hierarchy now, so a list rebuilt in the same frame does not
    // see the old entries; destruction itself waits for the frame's end.
    child->SetActive(false);
    child->SetParent(nullptr, false);
    parent.world().Destroy(child);
  }
}

void Util::DestroyChildren(const eng::Component& component) {
  DestroyChildrenIf(component, [](const eng::GameObject&) { return true; });
}

eng::GameObject* Util::InstantiateAt(std::string_view templateName, eng::GameObject* parent,
                                     std::optional<eng::Vec2> position, bool local) {
  // Without a parent the current world is used; if there is none, or the template gives no object,
  // the result is null.
  eng::World* world = parent ? &parent->world() : eng::World::Current();
  if (!world) return nullptr;
  eng::GameObject* copy = world->Instantiate(templateName, {}, 0, parent);
  if (!copy) return nullptr;
  // The template's own position and rotation are cleared, so a copy without a given position sits
  // at its parent's origin.
  copy->localPosition = {};
  copy->localRotation = 0;
  if (position) {
    // Under an unrotated, unscaled parent at (10, 0), a position of (3, 0) ends at (13, 0) in the
    // world when local, and at (3, 0) otherwise.
    if (local) copy->localPosition = *position;
    else copy->SetPosition(*position);
  }
  return copy;
}

eng::GameObject* Util::InstantiateAt(std::string_view templateName, eng::GameObject* parent,
                                     const eng::GameObject& target) {
  // The target's position is passed as a world position, so the target need not share the new
  // object's parent.
  return InstantiateAt(templateName, parent, target.position(), false);
}

eng::TweenSequence& Extension::Append(eng::TweenSequence& sequence, float duration, Callback onStart,
                                      Callback onComplete) {
  return sequence.Append(Util::Tween(duration, std::move(onStart), std::move(onComplete)));
}

eng::TweenSequence& Extension::Join(eng::TweenSequence& sequence, float duration, Callback onStart,
                                    Callback onComplete) {
  return sequence.Join(Util::Tween(duration, std::move(onStart), std::move(onComplete)));
}

}  // namespace Qaz
