/*
 * Puts boxes into a world, advances it by fixed frames and turns contact callbacks into text lines
 * that a test can compare. The builders set position, body and collider inside the callback given
 * to Build and hand back the object it returns. A Recorder keeps a reference to the test's log, so
 * the log must outlive it; several recorders can share one log, which then shows their calls in
 * order of arrival.
 */
#pragma once
// Small builders and an event recorder shared by the physics tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace physics_test {

inline constexpr float kStep = 0.02f;

/// One frame that runs exactly one physics step.
inline void Step(eng::World& w, int steps = 1) {
  for (int i = 0; i < steps; ++i) w.Frame(kStep);
}

// With a parent given, pos is relative to that parent, because it is stored as localPosition.
inline eng::GameObject* Box(eng::World& w, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                            eng::RigidbodyType2D type, eng::GameObject* parent = nullptr) {
  eng::GameObject* o = w.Build(name, [&](eng::GameObject& g) {
    g.localPosition = pos;
    g.AddComponent<eng::Rigidbody2D>(type);
    g.AddComponent<eng::BoxCollider2D>(size);
  }, parent);
  return o;
}

/// A collider with no body: a static obstacle.
inline eng::GameObject* StaticBox(eng::World& w, const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
  return w.Build(name, [&](eng::GameObject& g) {
    g.localPosition = pos;
    g.AddComponent<eng::BoxCollider2D>(size);
  });
}

/// Writes every contact hook call as "<id>.<hook>:<other object name>".
class Recorder : public eng::Component {
 public:
  Recorder(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {}
  std::function<void(const eng::Collision2D&)> onCollisionEnter;
  std::function<void(eng::Collider2D&)> onTriggerEnter;

  void OnCollisionEnter(const eng::Collision2D& c) override {
    // The entry is logged before the callback runs, so anything the callback sets off is logged
    // after it. A recorder "a" touching "ground" writes "a.enter:ground".
    Write("enter", c.gameObject->name);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionStay(const eng::Collision2D& c) override { Write("stay", c.gameObject->name); }
  void OnCollisionExit(const eng::Collision2D& c) override { Write("exit", c.gameObject->name); }
  void OnTriggerEnter(eng::Collider2D& other) override {
    Write("tenter", other.gameObject().name);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay(eng::Collider2D& other) override { Write("tstay", other.gameObject().name); }
  void OnTriggerExit(eng::Collider2D& other) override { Write("texit", other.gameObject().name); }

 private:
  void Write(const char* hook, const std::string& other) { log_.push_back(id_ + "." + hook + ":" + other); }
  std::vector<std::string>& log_;
  std::string id_;
};

// Entries must match in full: "a.enter:box" does not count "a.enter:box1".
inline int Count(const std::vector<std::string>& log, const std::string& entry) {
  int n = 0;
  for (auto& e : log) n += e == entry;
  return n;
}

}  // namespace physics_test
