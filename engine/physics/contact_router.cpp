#include "engine/physics/contact_router.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

namespace {

Vec2 BodyVelocity(const Collider2D& c) {
  const Rigidbody2D* rb = c.attachedRigidbody();
  return rb ? rb->velocity() : Vec2{};
}

}  // namespace

// An object that is switched off or on its way out takes no new events.
bool ContactRouter::Gone(const Collider2D& c) {
  if (!c.live() || !c.enabled()) return true;
  // One walk up for both: switched off, or going with a destroyed ancestor.
  for (const GameObject* o = &c.gameObject(); o; o = o->parent())
    if (!o->activeSelf() || o->IsDestroyPending()) return true;
  const Rigidbody2D* rb = c.attachedRigidbody();
  return rb && !rb->IsSimulating();
}

namespace {

template <class Fn>
void ForEachComponent(GameObject& o, Fn fn) {
  // Index loop with the count fixed at the start: a handler may add components.
  auto& cs = o.components();
  size_t n = cs.size();
  for (size_t i = 0; i < n && i < cs.size(); ++i)
    if (cs[i]->hearsContacts()) fn(*cs[i]);
}

// The phase's handler on every component of the object, then of its body's object.
template <class Arg>
void CallOnBoth(GameObject& own, GameObject* bodyObject, void (Component::*handler)(Arg&), Arg& arg) {
  auto call = [&](Component& c) { (c.*handler)(arg); };
  ForEachComponent(own, call);
  if (bodyObject) ForEachComponent(*bodyObject, call);
}

}  // namespace

// Whether a side's objects (the collider's and its body's) carry a component
// with a contact hook; without one, delivering to that side calls nothing.
bool ContactRouter::Hears(const Collider2D& self, const Rigidbody2D* body) {
  return self.gameObject().hasContactListeners() || (body && body->gameObject().hasContactListeners());
}

ContactRouter::Pair* ContactRouter::Begin(Collider2D* a, Collider2D* b, bool& entered) {
  PairKey key = KeyOf(a, b);
  auto it = index_.find(key);
  Pair* p;
  if (it == index_.end()) {
    auto owned = std::make_unique<Pair>();
    p = owned.get();
    p->a = a;
    p->b = b;
    p->trigger = a->isTrigger() || b->isTrigger();
    p->beganStep = currentStep;
    p->episode = std::make_unique<Episode>();
    pairs_.push_back(std::move(owned));
    index_.emplace(key, p);
  } else {
    p = it->second;
  }
  entered = ++p->touching == 1;
  return p;
}

ContactRouter::Pair* ContactRouter::End(Collider2D* a, Collider2D* b) {
  auto it = index_.find(KeyOf(a, b));
  return it == index_.end() ? nullptr : it->second;
}

void ContactRouter::ErasePair(Pair* pair) {
  index_.erase(KeyOf(pair->a, pair->b));
  retired_.push_back(std::move(pair->episode));
  auto it = std::find_if(pairs_.begin(), pairs_.end(), [pair](auto& p) { return p.get() == pair; });
  if (it != pairs_.end()) pairs_.erase(it);
}

ContactRouter::Event ContactRouter::MakeEvent(Phase phase, const Pair& pair) const {
  Event e;
  FillBase(e, phase, pair);
  return e;
}

void ContactRouter::FillBase(Event& e, Phase phase, const Pair& pair) const {
  e.phase = phase;
  e.trigger = pair.trigger;
  e.a = pair.a;
  e.b = pair.b;
  e.episode = pair.episode.get();
  e.bodyA = pair.a->attachedRigidbody();
  e.bodyB = pair.b->attachedRigidbody();
}

void ContactRouter::Push(Event event) {
  if (physics_.silent()) return;
  queue_.push_back(std::move(event));
}

void ContactRouter::FillFromContact(Event& e, b2Contact* contact, const Pair& pair) const {
  bool flipped = ColliderOf(contact->GetFixtureA()) != pair.a;
  const b2Body* ba = contact->GetFixtureA()->GetBody();
  const b2Body* bb = contact->GetFixtureB()->GetBody();
  Vec2 rel = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
  e.relativeVelocity = flipped ? -rel : rel;
  e.enabled = contact->IsEnabled();
  e.pointCount = 0;
  if (pair.trigger) return;  // sensors have no manifold
  int n = contact->GetManifold()->pointCount;
  if (n <= 0) return;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  e.pointCount = std::min(n, 2);
  for (int i = 0; i < e.pointCount; ++i) {
    e.points[i] = FromB2(wm.points[i]);
    e.separations[i] = wm.separations[i];
  }
  e.normal = flipped ? -FromB2(wm.normal) : FromB2(wm.normal);
}

void ContactRouter::OnBegin(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  bool entered = false;
  Pair* p = Begin(ca, cb, entered);
  p->contacts.push_back(contact);
  if (!entered) return;
  // The approach speed and first contact point are taken now, before the solver.
  Event e = MakeEvent(Phase::Enter, *p);
  FillFromContact(e, contact, *p);
  e.contact = contact;
  Push(std::move(e));
}

void ContactRouter::OnEnd(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb) return;
  Pair* p = End(ca, cb);
  if (!p) return;
  auto& cs = p->contacts;
  auto it = std::find(cs.begin(), cs.end(), contact);
  if (it == cs.end()) return;  // began while untracked; nothing to end
  cs.erase(it);
  if (--p->touching > 0) return;
  CloseEpisode(p);
}

void ContactRouter::CloseEpisode(Pair* p) {
  p->episode->ended = true;
  Event e = MakeEvent(Phase::Exit, *p);
  e.relativeVelocity = BodyVelocity(*p->b) - BodyVelocity(*p->a);
  Push(std::move(e));
  ErasePair(p);
}

void ContactRouter::OnSyntheticBegin(b2Fixture* fa, b2Fixture* fb, int pointCount, const std::array<Vec2, 2>& points,
                                     Vec2 normal) {
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  bool entered = false;
  Pair* p = Begin(ca, cb, entered);
  if (!entered) return;
  bool flipped = p->a != ca;
  Event e = MakeEvent(Phase::Enter, *p);
  e.relativeVelocity = BodyVelocity(*p->b) - BodyVelocity(*p->a);
  if (!p->trigger) {
    e.pointCount = std::clamp(pointCount, 0, 2);
    e.points = points;
    e.normal = flipped ? -normal : normal;
  }
  Push(std::move(e));
}

void ContactRouter::OnSyntheticEnd(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb) return;
  Pair* p = End(ca, cb);
  if (!p || p->touching <= int(p->contacts.size())) return;  // no made-up contact left in this pair
  if (--p->touching > 0) return;
  CloseEpisode(p);
}

void ContactRouter::QueueStays(long step) {
  if (physics_.silent()) return;
  queue_.reserve(queue_.size() + pairs_.size());
  for (auto& owned : pairs_) {
    Pair& p = *owned;
    if (p.beganStep >= step) continue;  // entered this step: its first stay comes next step
    // Built in place: a step queues one stay per touching pair.
    Event& e = queue_.emplace_back();
    FillBase(e, Phase::Stay, p);
    // Most touching pairs (a pile of loose boxes) have no listener: their
    // contact details are only worked out if one turns up before delivery.
    if (!Hears(*p.a, e.bodyA) && !Hears(*p.b, e.bodyB))
      e.detailsPending = true;
    else
      FillStay(e, p);
  }
}

void ContactRouter::FillStay(Event& e, const Pair& pair) const {
  e.detailsPending = false;
  if (!pair.contacts.empty())
    FillFromContact(e, pair.contacts.front(), pair);
  else
    e.relativeVelocity = BodyVelocity(*pair.b) - BodyVelocity(*pair.a);
}

// Box2D begins a contact of a fast body with a static one inside its
// continuous-collision pass, after the step's solver, and solves the impact
// only in the next step. A handler reading what the impact did (a joint's
// reaction force) would see nothing, so such an enter waits one step. It is
// recognised as approaching at the start yet carrying no solver impulse:
// an approaching contact that went through the solver always has one.
void ContactRouter::DeferUnsolvedImpacts() {
  std::vector<Event> kept;
  bool any = false;
  for (size_t i = stepEventsBegin_; i < queue_.size(); ++i) {
    Event& e = queue_[i];
    if (e.phase != Phase::Enter || e.trigger || !e.contact || e.episode->ended || e.pointCount == 0) continue;
    if (Vec2::Dot(e.relativeVelocity, e.normal) >= 0) continue;  // not approaching
    if (!e.a || !e.b) continue;
    auto it = index_.find(KeyOf(e.a, e.b));
    if (it == index_.end()) continue;
    auto& cs = it->second->contacts;
    if (std::find(cs.begin(), cs.end(), e.contact) == cs.end()) continue;
    const b2Manifold* m = e.contact->GetManifold();
    bool solved = false;
    for (int k = 0; k < m->pointCount; ++k) solved |= m->points[k].normalImpulse > 0;
    if (solved) continue;
    e.deferred = true;
    any = true;
  }
  if (!any) return;
  for (size_t i = stepEventsBegin_; i < queue_.size(); ++i) {
    Event& e = queue_[i];
    e.contact = nullptr;  // not valid after this step's delivery
    if (e.deferred)
      deferred_.push_back(std::move(e));
    else
      kept.push_back(std::move(e));
  }
  queue_.resize(stepEventsBegin_);
  for (Event& e : kept) queue_.push_back(std::move(e));
}

void ContactRouter::RestoreDeferred() {
  if (deferred_.empty()) return;
  queue_.insert(queue_.begin(), std::make_move_iterator(deferred_.begin()), std::make_move_iterator(deferred_.end()));
  deferred_.clear();
}

void ContactRouter::Dispatch() {
  if (dispatching_) return;
  dispatching_ = true;
  struct Done {
    ContactRouter& r;
    ~Done() {
      r.queue_.clear();
      r.current_ = nullptr;
      r.dispatching_ = false;
      if (r.deferred_.empty()) r.retired_.clear();
    }
  } done{*this};
  // Handlers may append (exits of what they switch off); those run in this pass.
  for (size_t i = 0; i < queue_.size(); ++i) {
    const Event& queued = queue_[i];
    if (queued.detailsPending && queued.a && queued.b && !Hears(*queued.a, queued.bodyA) &&
        !Hears(*queued.b, queued.bodyB))
      continue;  // a stay nobody hears (see Deliver), without copying it out
    Event e = std::move(queue_[i]);
    current_ = &e;
    Deliver(e);
    current_ = nullptr;
  }
}

void ContactRouter::Forget(const Collider2D* collider) {
  auto clear = [collider](Event& e) {
    if (e.a == collider || e.b == collider) e.a = e.b = nullptr;
  };
  for (Event& e : queue_) clear(e);
  for (Event& e : deferred_) clear(e);
  if (current_) clear(*current_);
}

void ContactRouter::Forget(const Rigidbody2D* body) {
  auto clear = [body](Event& e) {
    if (e.bodyA == body) e.bodyA = nullptr;
    if (e.bodyB == body) e.bodyB = nullptr;
  };
  for (Event& e : queue_) clear(e);
  for (Event& e : deferred_) clear(e);
  if (current_) clear(*current_);
}

void ContactRouter::Deliver(Event& e) {
  Collider2D* a = e.a;
  Collider2D* b = e.b;
  if (!a || !b) return;
  Episode& ep = *e.episode;
  switch (e.phase) {
    case Phase::Enter:
    case Phase::Stay: {
      bool stay = e.phase == Phase::Stay;
      if ((stay || e.deferred) && ep.ended) return;  // its exit has already gone by
      if (e.detailsPending) {
        // Queued without listeners: a stay changes nothing but what they hear.
        if (!Hears(*a, e.bodyA) && !Hears(*b, e.bodyB)) return;
        if (Gone(*a) || Gone(*b)) return;
        // One was added since; the pair is still touching (its episode has
        // not ended), so its contacts are valid.
        auto it = index_.find(KeyOf(a, b));
        if (it == index_.end() || it->second->episode.get() != e.episode) return;
        FillStay(e, *it->second);
      } else if (Gone(*a) || Gone(*b)) {
        return;
      }
      if (!stay || ep.entered[0]) {
        ep.entered[0] = true;
        SendTo(*a, *b, e, false);
      }
      // The first side's handler may have switched off its own object: the
      // other side still hears the contact that happened, unless it went itself.
      if (!e.a || !e.b || Gone(*b) || (stay && ep.ended)) return;
      if (!stay || ep.entered[1]) {
        ep.entered[1] = true;
        SendTo(*b, *a, e, true);
      }
      break;
    }
    case Phase::Exit:
      // Also to an object being switched off or destroyed.
      if (ep.entered[0]) SendTo(*a, *b, e, false);
      if (ep.entered[1] && e.a && e.b) SendTo(*b, *a, e, true);
      break;
  }
}

void ContactRouter::SendTo(Collider2D& self, Collider2D& other, const Event& e, bool sideB) {
  GameObject& own = self.gameObject();
  Rigidbody2D* rb = sideB ? e.bodyB : e.bodyA;
  Rigidbody2D* otherRb = sideB ? e.bodyA : e.bodyB;
  if (!Hears(self, rb)) return;
  GameObject* bodyObject = rb ? &rb->gameObject() : nullptr;
  if (bodyObject == &own) bodyObject = nullptr;  // each object hears it once

  const bool enter = e.phase == Phase::Enter, stay = e.phase == Phase::Stay;
  if (e.trigger) {
    CallOnBoth(own, bodyObject,
               enter  ? &Component::OnTriggerEnter
               : stay ? &Component::OnTriggerStay
                      : &Component::OnTriggerExit,
               other);
    return;
  }

  Collision2D c;
  c.collider = &other;
  c.otherCollider = &self;
  c.rigidbody = otherRb;
  c.otherRigidbody = rb;
  c.gameObject = &other.gameObject();
  c.relativeVelocity = sideB ? -e.relativeVelocity : e.relativeVelocity;
  c.enabled = e.enabled;
  c.contactCount = e.phase == Phase::Exit ? 0 : e.pointCount;
  Vec2 normal = sideB ? e.normal : -e.normal;  // from the other collider towards this one
  for (int i = 0; i < c.contactCount; ++i) c.contacts[i] = {e.points[i], normal, e.separations[i]};
  const Collision2D& collision = c;
  CallOnBoth(own, bodyObject,
             enter  ? &Component::OnCollisionEnter
             : stay ? &Component::OnCollisionStay
                    : &Component::OnCollisionExit,
             collision);
}

}  // namespace eng
