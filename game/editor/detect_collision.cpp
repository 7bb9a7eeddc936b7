#include "game/editor/detect_collision.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/editor/level_files.h"
#include "game/state/bad_logic.h"

void DetectCollision::OnCreate() {
  subscription_ = DestroyOnLoad.Subscribe([this] { ThisDestroy(); }, this);
  if (BadLogic::isPlayCustomize) return;
  // Items meet blocks and each other only through the overlap test of
  // bodies that are not dynamic: an item without a body gets one.
  auto* body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!body) body = gameObject().AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
  body->SetUseFullKinematicContacts(true);
}

// The event is static and outlives the item, so a subscription left behind would call a destroyed
// object.
void DetectCollision::OnDestroy() { DestroyOnLoad.Unsubscribe(subscription_); }

bool DetectCollision::Counts(const eng::GameObject* other) const {
  if (!other || other->name == gameObject().name || other->tag == "ToolUI") return false;
  // The item's own parts (a bear trap's jaws, a chain's links) are the item.
  for (const eng::GameObject* o = other; o; o = o->parent())
    if (o == &gameObject()) return false;
  return true;
}

void DetectCollision::OnCollisionEnter(const eng::Collision2D& c) {
  if (Counts(c.gameObject)) ++collisionCount;
}
void DetectCollision::OnCollisionExit(const eng::Collision2D& c) {
  if (Counts(c.gameObject)) --collisionCount;
}
// A sensor of something that is no placed item (the ragdoll's wide one)
// reaches past what shows: only its solid parts count.
bool DetectCollision::LooseSensor(const eng::Collider2D& other) {
  if (!other.isTrigger()) return false;
  for (const eng::GameObject* o = &other.gameObject(); o; o = o->parent())
    if (o->GetComponent<LevelItem>()) return false;
  return true;
}

void DetectCollision::OnTriggerEnter(eng::Collider2D& other) {
  if (Counts(&other.gameObject()) && !LooseSensor(other)) ++collisionCount;
}
void DetectCollision::OnTriggerExit(eng::Collider2D& other) {
  if (Counts(&other.gameObject()) && !LooseSensor(other)) --collisionCount;
}

void DetectCollision::OnFixedUpdate() {
  if (auto* line = lineRenderer.Get()) line->colorGradient = collisionCount == 0 ? accept : reject;
}

void DetectCollision::ThisDestroy() {
  if (collisionCount != 0) world().Destroy(&gameObject());
}
