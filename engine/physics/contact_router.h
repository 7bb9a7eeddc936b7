#pragma once
// Turns Box2D's per-fixture begin/end callbacks into per-collider-pair
// enter/stay/exit events and delivers them outside the Box2D step.
//
// Box2D reports contacts inside b2World::Step with the world locked, and the
// handlers of a game switch objects off, destroy bodies and create new ones.
// So events are queued and delivered after the step, in Box2D's order; exit
// events raised by actions during delivery join the same queue. An enter or
// stay whose collider's object has meanwhile been switched off or destroyed is
// dropped, and a side that never got the enter gets no stay or exit either.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision2d.h"

class b2Contact;
class b2Fixture;

namespace eng {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

class ContactRouter {
 public:
  explicit ContactRouter(PhysicsWorld& physics) : physics_(physics) {}

  // From the Box2D listener (also outside a step, when contacts are destroyed).
  void OnBegin(b2Contact* contact);
  /// Marks where the events of the coming Box2D step begin in the queue.
  void MarkStepStart() { stepEventsBegin_ = queue_.size(); }
  void OnEnd(b2Contact* contact);
  // From the kinematic contact emulation: a fixture pair with no b2Contact.
  void OnSyntheticBegin(b2Fixture* a, b2Fixture* b, int pointCount, const std::array<Vec2, 2>& points, Vec2 normal);
  void OnSyntheticEnd(b2Fixture* a, b2Fixture* b);

  /// Queues a stay event for every pair touching since an earlier step.
  void QueueStays(long step);
  /// Holds back to the next step the enters of this step whose impact Box2D
  /// has not solved yet (see the .cpp); their handlers then see its effects.
  void DeferUnsolvedImpacts();
  /// Puts the held-back enters at the head of the queue (before a step).
  void RestoreDeferred();
  /// Delivers the queue, including events added while delivering.
  void Dispatch();
  bool dispatching() const { return dispatching_; }
  /// A collider or body is being freed: no queued event may point at it.
  void Forget(const Collider2D* collider);
  void Forget(const Rigidbody2D* body);
  bool hasQueued() const { return !queue_.empty(); }
  int touchingPairCount() const { return int(pairs_.size()); }
  long currentStep = 0;

 private:
  enum class Phase { Enter, Stay, Exit };
  // One touching episode of a collider pair, shared by its queued events.
  struct Episode {
    std::array<bool, 2> entered{};  // side a, side b got the enter
    bool ended = false;
  };
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    bool trigger = false;
    int touching = 0;     // fixture pairs touching (a collider may be several fixtures)
    long beganStep = 0;
    std::vector<b2Contact*> contacts;
    std::unique_ptr<Episode> episode;
  };
  struct Event {
    Phase phase = Phase::Enter;
    bool trigger = false;
    // Plain pointers (the queue is hot): a collider or body destroyed while
    // queued clears itself from the queue (Forget), and an ended pair's
    // episode is retired, not freed, until the queue is delivered.
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Episode* episode = nullptr;
    Rigidbody2D* bodyA = nullptr;  // owners when the event was raised (exits come after a detach)
    Rigidbody2D* bodyB = nullptr;
    Vec2 relativeVelocity;  // b's body minus a's
    Vec2 normal;            // from a towards b
    bool enabled = true;
    bool deferred = false;
    bool detailsPending = false;  // a stay queued without listeners: no contact details yet
    b2Contact* contact = nullptr;  // an enter's contact, valid until the step's delivery
    int pointCount = 0;
    std::array<Vec2, 2> points{};
    std::array<float, 2> separations{};
  };
  struct PairKey {
    const Collider2D* lo;
    const Collider2D* hi;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
      auto h = std::hash<const void*>{};
      return h(k.lo) * 31 + h(k.hi);
    }
  };
  static PairKey KeyOf(const Collider2D* a, const Collider2D* b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
  }

  Pair* Begin(Collider2D* a, Collider2D* b, bool& entered);
  Pair* End(Collider2D* a, Collider2D* b);
  void ErasePair(Pair* pair);
  /// The pair's last touch has ended: its episode closes with an exit event.
  void CloseEpisode(Pair* pair);
  void Push(Event event);
  Event MakeEvent(Phase phase, const Pair& pair) const;
  void FillBase(Event& e, Phase phase, const Pair& pair) const;
  void FillFromContact(Event& e, b2Contact* contact, const Pair& pair) const;
  void FillStay(Event& e, const Pair& pair) const;
  static bool Hears(const Collider2D& self, const Rigidbody2D* body);
  void Deliver(Event& e);
  static bool Gone(const Collider2D& c);
  void SendTo(Collider2D& self, Collider2D& other, const Event& e, bool sideB);

  PhysicsWorld& physics_;
  std::vector<std::unique_ptr<Pair>> pairs_;  // in the order they began
  std::unordered_map<PairKey, Pair*, PairKeyHash> index_;
  std::vector<Event> queue_;
  std::vector<Event> deferred_;
  std::vector<std::unique_ptr<Episode>> retired_;  // of ended pairs, until delivered
  Event* current_ = nullptr;  // the event being delivered
  size_t stepEventsBegin_ = 0;  // queue index where this step's Box2D events start
  bool dispatching_ = false;
};

}  // namespace eng
