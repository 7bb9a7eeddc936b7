#pragma once
// Counts the other objects an item overlaps, tints its outline with the
// accept or the reject gradient, and removes the item, while it still
// overlaps something, when the editor asks (before a test play).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"

class DetectCollision : public eng::Component {
 public:
  static inline eng::Event<> DestroyOnLoad;

  eng::Ref<eng::LineRenderer> lineRenderer;
  eng::Gradient accept, reject;
  int collisionCount = 0;
  bool IsNotColliding() const { return collisionCount == 0; }

  void ThisDestroy();

  void OnCreate() override;
  void OnDestroy() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const eng::Collision2D& c) override;
  void OnCollisionExit(const eng::Collision2D& c) override;
  void OnTriggerEnter(eng::Collider2D& other) override;
  void OnTriggerExit(eng::Collider2D& other) override;

 private:
  bool Counts(const eng::GameObject* other) const;
  static bool LooseSensor(const eng::Collider2D& other);
  int subscription_ = 0;
};
