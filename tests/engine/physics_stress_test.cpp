// Handlers that switch off, destroy, re-parent and retype things in the middle
// of contact delivery, many times over: nothing may crash (run under ASan),
// and every object must hear enters and exits in balance.
#include <gtest/gtest.h>

#include <map>

#include "tests/engine/physics_scene.h"

namespace {

using namespace physics_test;
using eng::RigidbodyType2D;
using eng::Vec2;

// Counts open contacts per collider pair; an exit without its enter, or a
// second enter without an exit, is a fault. (Trigger hooks do not say which
// own collider is meant, so there only an exit without an enter counts.)
class BalanceProbe : public eng::Component {
 public:
  std::map<std::pair<const void*, const void*>, int> open;
  int violations = 0;
  std::function<void(eng::GameObject& other)> onEnter;
  void Open(const void* own, const void* other, int d, bool pairKnown) {
    int& n = open[{own, other}];
    n += d;
    if (n < 0 || (pairKnown && n > 1)) ++violations;
  }
  void OnCollisionEnter(const eng::Collision2D& c) override {
    Open(c.otherCollider, c.collider, 1, true);
    if (onEnter) onEnter(*c.gameObject);
  }
  void OnCollisionExit(const eng::Collision2D& c) override { Open(c.otherCollider, c.collider, -1, true); }
  void OnTriggerEnter(eng::Collider2D& other) override {
    Open(nullptr, &other, 1, false);
    if (onEnter) onEnter(other.gameObject());
  }
  void OnTriggerExit(eng::Collider2D& other) override { Open(nullptr, &other, -1, false); }
};

void RunChaos(const unsigned startSeed) {
  unsigned seed = startSeed;
  eng::World world;
  StaticBox(world, "ground", {0, -0.5f}, {30, 1});
  std::vector<eng::Ref<eng::GameObject>> boxes;
  std::vector<BalanceProbe*> probes;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int i = 0; i < 30; ++i) {
    eng::GameObject* o = Box(world, "box" + std::to_string(i), {-6.0f + (i % 10) * 1.3f, 1.0f + (i / 10) * 1.2f},
                             {0.8f, 0.8f}, RigidbodyType2D::Dynamic);
    boxes.push_back(o->ref());
  }
  for (auto& ref : boxes) {
    eng::GameObject* self = ref.Get();
    auto* probe = self->AddComponent<BalanceProbe>();
    probes.push_back(probe);
    probe->onEnter = [&, self](eng::GameObject& other) {
      eng::GameObject* target = next() % 2 ? self : &other;
      if (target->name == "ground") return;
      switch (next() % 8) {
        case 0: target->SetActive(false); break;
        case 1: world.Destroy(target); break;
        case 2:
          if (auto* rb = target->GetComponent<eng::Rigidbody2D>()) target->DestroyComponent(rb);
          break;
        case 3:
          if (auto* rb = target->GetComponent<eng::Rigidbody2D>())
            rb->SetBodyType(rb->bodyType() == RigidbodyType2D::Dynamic ? RigidbodyType2D::Kinematic
                                                                       : RigidbodyType2D::Dynamic);
          break;
        case 4:
          if (auto* c = target->GetComponent<eng::Collider2D>()) c->SetTrigger(!c->isTrigger());
          break;
        case 5:
          if (target != self && !self->IsChildOf(target)) target->SetParent(self);
          break;
        case 6: target->SetParent(nullptr); break;
        case 7:
          for (auto& r : boxes)
            if (r && !r->activeSelf()) {
              r->SetPosition({float(int(next() % 12) - 6), 3});
              r->SetActive(true);
              break;
            }
          break;
      }
    };
  }
  for (int i = 0; i < 300; ++i) {
    Step(world);
    if (i % 40 == 0)  // keep things falling onto each other
      for (auto& r : boxes)
        if (r && r->activeInHierarchy() && next() % 3 == 0) r->SetPosition({float(int(next() % 12) - 6), 4});
  }
  int alive = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    ++alive;
    EXPECT_EQ(probes[i]->violations, 0) << boxes[i]->name << " seed " << startSeed;
  }
  EXPECT_GT(alive, 0);
}

TEST(PhysicsStress, HandlersRearrangingTheWorldStayBalanced) {
  for (unsigned seed : {12345u, 5u, 3u}) RunChaos(seed);
}

}  // namespace
