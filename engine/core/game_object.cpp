/*
 * Keeps the object tree: parent links, sibling order, active state, and local transforms from
 * which world positions, rotations and scales are computed on demand. A changed active flag or
 * parent raises the world's shared hierarchy version, which outdates every object's cached active
 * state at once. Switching or reparenting an object compares its effective state before and after,
 * and has the world propagate only a real change. Components are attached immediately, but their
 * destruction is queued in the world.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  // Asked for every object and component each frame: the answer is kept
  // until some object's own flag or parent changes.
  if (activeCacheVersion_ != world_->hierarchyVersion_) {
    // If this object's own flag is set, the recursive call refreshes the parent's cache too, so
    // its other children stop there.
    activeCache_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
    activeCacheVersion_ = world_->hierarchyVersion_;
  }
  return activeCache_;
}

void GameObject::HierarchyChanged() { ++world_->hierarchyVersion_; }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes. Switching on a child of an inactive parent gives false both
  // times, so nothing is propagated.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  HierarchyChanged();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) world_->PropagateActive(*this, nowActive);
}

GameObject* GameObject::GetChild(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (auto* c : children_)
    if (c->name == childName) return c;
  return nullptr;
}

// Walks one child name per slash: "a/b" finds child "a", then its child "b". An empty path gives
// this object, and a trailing slash is ignored.
GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    cur = cur->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so the index counts the other siblings: moving A to 1 in A, B, C
  // gives B, A, C.
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, this);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::DetachFromParent() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  parent_ = nullptr;
  HierarchyChanged();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;  // keeps the sibling index
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  bool wasActive = activeInHierarchy();
  // The world pose is computed through parent_, so it must be read before detaching.
  Vec2 worldPos = position();
  float worldRot = rotation();
  Vec2 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  HierarchyChanged();
  if (newParent) newParent->children_.push_back(this);
  if (worldPositionStays) {
    Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    // A world scale of 6 under a parent scale of 2 gives 3 locally. A zero parent axis cannot be
    // divided out, so the world value is kept.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    SetRotation(worldRot);
    SetPosition(worldPos);
  }
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) world_->PropagateActive(*this, nowActive);
}

// The world transform is parent ∘ translate ∘ rotate ∘ scale. Rotations add
// up along the chain; under a mirrored parent (one scale axis negative) a
// local rotation turns the other way on screen, so it counts backwards there
// and a body's angle matches what is drawn.

Vec2 GameObject::TransformPoint(Vec2 local) const {
  Vec2 p{local.x * localScale.x, local.y * localScale.y};
  p = p.Rotated(localRotation) + localPosition;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, starting from the root. An axis with zero scale has no inverse
// and yields 0.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = (p - localPosition).Rotated(-localRotation);
  return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

Vec2 GameObject::TransformDirection(Vec2 localDir) const {
  // Subtracting the transformed origin cancels the translation. Scale remains, so the result is
  // not normalized.
  return (TransformPoint(localDir) - TransformPoint({0, 0}));
}

Vec2 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void GameObject::SetPosition(Vec2 worldPosition) {
  localPosition = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

namespace {
// Two negative axes amount to a half turn, not a mirror, and their product is positive.
bool Mirrors(Vec2 scale) { return scale.x * scale.y < 0; }

// The world rotation of `o`, and whether its own axes are mirrored.
float WorldTurn(const GameObject* o, bool& mirrored) {
  if (!o) {
    mirrored = false;
    return 0;
  }
  // Ancestors come first, so `mirrored` describes only them when this rotation is added; this
  // object's own scale affects just what lies below it.
  float r = WorldTurn(o->parent(), mirrored);
  r += mirrored ? -o->localRotation : o->localRotation;
  if (Mirrors(o->localScale)) mirrored = !mirrored;
  return r;
}
}  // namespace

float GameObject::rotation() const {
  if (!parent_) return localRotation;
  bool mirrored = false;
  float above = WorldTurn(parent_, mirrored);
  return above + (mirrored ? -localRotation : localRotation);
}

void GameObject::SetRotation(float worldDegrees) {
  if (!parent_) {
    localRotation = worldDegrees;
    return;
  }
  bool mirrored = false;
  float above = WorldTurn(parent_, mirrored);
  // The inverse of rotation(): under a mirrored parent turned 30, a world angle of 50 stores -20,
  // which reads back as 30 + 20.
  localRotation = mirrored ? above - worldDegrees : worldDegrees - above;
}

Vec2 GameObject::lossyScale() const {
  Vec2 s = localScale;
  // Multiplies the scales axis by axis and ignores the rotations between them.
  for (const GameObject* o = parent_; o; o = o->parent_) s = {s.x * o->localScale.x, s.y * o->localScale.y};
  return s;
}

void GameObject::SetWorldPoseFromPhysics(Vec2 worldPosition, float worldDegrees) {
  SetRotation(worldDegrees);
  SetPosition(worldPosition);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference stays valid after the pointer moves into components_, because the component
  // itself does not move.
  Component& c = *component;
  c.object_ = this;
  if (c.hearsContacts()) ++contactListeners_;
  components_.push_back(std::move(component));
  lookups_.clear();
  world_->OnComponentAdded(*this, c);
}

void GameObject::DestroyComponent(Component* component) {
  if (!component || &component->gameObject() != this) return;
  // The component is still attached when this returns; null or another object's component is
  // ignored.
  world_->pendingComponentDestroy_.push_back(Ref<Component>(component));
}

}  // namespace eng
