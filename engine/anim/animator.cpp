/*
 * Plays one state of a controller at a time and moves between states as conditions and exit points
 * allow. OnUpdate hands the frame's time to Advance, which splits it at each transition;
 * AdvanceClip walks the clip and fires its events at their own moments, and ApplyPose shows where
 * the time ended up. Event handlers may call back in, so generation_ changes whenever a state is
 * entered or reset, and an advance checks it after callbacks before going on. state_ points into
 * controller_, so the two must change together.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

Animator::Animator(AnimatorController controller) {
  controller.Validate();
  controller_ = std::move(controller);
  ResetToDefault();
}

void Animator::SetController(AnimatorController controller) {
  // An advance in progress holds references to states and transitions inside controller_, which
  // the assignment below would destroy.
  if (inAdvance_) throw std::logic_error("Animator::SetController called from the animator's own event or pose");
  controller.Validate();
  controller_ = std::move(controller);
  Rebind();
}

// --- parameters ------------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(std::string_view name) {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
  return const_cast<Animator*>(this)->FindParameter(name);
}

// Logged before the check, so unknown names show up in the log too. The trigger stays set until a
// transition that tests it is taken, ResetTrigger clears it or the animator is reset.
void Animator::SetTrigger(std::string_view name) {
  Log(AnimatorLogEntry::Kind::Trigger, name, true);
  Parameter* p = FindParameter(name);
  if (!p || p->kind != AnimatorParameter::Kind::Trigger) {
    // A misspelt trigger would otherwise fail silently in content.
    std::fprintf(stderr, "Animator on '%s': no trigger '%.*s'\n", gameObject().name.c_str(), int(name.size()),
                 name.data());
    return;
  }
  p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
  Log(AnimatorLogEntry::Kind::ResetTrigger, name);
  if (Parameter* p = FindParameter(name); p && p->kind == AnimatorParameter::Kind::Trigger) p->value = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = FindParameter(name);
  return p && p->kind == AnimatorParameter::Kind::Trigger && p->value;
}

void Animator::SetBool(std::string_view name, bool value) {
  Log(AnimatorLogEntry::Kind::Bool, name, value);
  Parameter* p = FindParameter(name);
  if (!p || p->kind != AnimatorParameter::Kind::Bool) {
    std::fprintf(stderr, "Animator on '%s': no bool '%.*s'\n", gameObject().name.c_str(), int(name.size()),
                 name.data());
    return;
  }
  p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = FindParameter(name);
  return p && p->kind == AnimatorParameter::Kind::Bool && p->value;
}

// --- state -----------------------------------------------------------------------

void Animator::ResetToDefault() {
  parameters_.clear();
  for (auto& p : controller_.Parameters()) parameters_.push_back({p.name, p.kind, p.defaultValue, p.defaultValue});
  state_ = nullptr;
  stateTime_ = 0;
  cycle_ = 0;
  nextEvent_ = 0;
  // Tells an advance in progress that its state is gone, even if the default state is the one it
  // was playing.
  ++generation_;
  if (const AnimatorState* s = controller_.FindState(controller_.defaultState())) state_ = s;
}

void Animator::Rebind() {
  ResetToDefault();
  Log(AnimatorLogEntry::Kind::Rebind, currentStateName());
}

bool Animator::Play(std::string_view stateName) {
  const AnimatorState* s = controller_.FindState(stateName);
  if (!s) {
    std::fprintf(stderr, "Animator on '%s': no state '%.*s'\n", gameObject().name.c_str(), int(stateName.size()),
                 stateName.data());
    return false;
  }
  Enter(*s);
  return true;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

bool Animator::IsInState(std::string_view stateName) const { return state_ && state_->name == stateName; }

// Not wrapped for loops: 5 seconds into a 2 second loop gives 2.5. A zero-length state counts as
// finished.
float Animator::normalizedTime() const {
  if (!state_) return 0;
  if (state_->length <= 0) return 1;
  return float(stateTime_ / state_->length);
}

void Animator::Enter(const AnimatorState& state) {
  state_ = &state;
  stateTime_ = 0;
  cycle_ = 0;
  nextEvent_ = 0;
  ++generation_;
  Log(AnimatorLogEntry::Kind::State, state.name);
}

// --- lifecycle ---------------------------------------------------------------------

void Animator::OnEnable() {
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    Rebind();
  }
}

void Animator::OnDisable() {
  // Only the object going inactive restarts the animator; a disabled component just pauses.
  if (!gameObject().activeInHierarchy()) resetOnEnable_ = true;
}

void Animator::OnUpdate() {
  const Time& t = world().time;
  Advance(updateMode == TimeMode::Scaled ? t.deltaTime : t.unscaledDeltaTime);
}

// --- advancing ---------------------------------------------------------------------

double Animator::Now() const {
  // During an advance, log entries get the moment an event falls on, not the frame's end.
  if (inAdvance_) return advanceClock_;
  const Time& t = world().time;
  return updateMode == TimeMode::Scaled ? t.time : t.unscaledTime;
}

void Animator::Log(AnimatorLogEntry::Kind kind, std::string_view name, bool value) {
  log_.Add({kind, std::string(name), value, world().time.frameCount, Now()});
}

bool Animator::StillRunning(unsigned generation) const {
  return generation == generation_ && enabled() && gameObject().activeInHierarchy();
}

// An empty condition list holds. Nothing is consumed here, so a check can be repeated; triggers
// are cleared in Take.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (auto& c : t.conditions) {
    const Parameter* p = FindParameter(c.parameter);
    if (!p) return false;
    bool ok = c.kind == AnimatorCondition::Kind::Trigger ? p->value : p->value == c.value;
    if (!ok) return false;
  }
  return true;
}

const AnimatorTransition* Animator::FindImmediateTransition() const {
  // Transitions from any state come first, as they usually interrupt.
  for (auto& t : controller_.transitions())
    if (t.fromAnyState() && (t.canTransitionToSelf || t.to != state_->name) && ConditionsHold(t)) return &t;
  for (auto& t : controller_.transitions())
    if (!t.fromAnyState() && !t.exitTime && t.from == state_->name && ConditionsHold(t)) return &t;
  return nullptr;
}

// Finds the earliest exit point still ahead, in state time; exitAt is written only when a
// transition is returned. Exit time 0.75 of a 2 second loop, asked at 3.6 seconds, starts from
// 1.5, adds ceil(2.1 / 2) * 2 = 4 and gives 5.5, as 3.5 has passed.
const AnimatorTransition* Animator::FindExitTransition(double& exitAt) const {
  const AnimatorTransition* best = nullptr;
  const double length = state_->length;
  for (auto& t : controller_.transitions()) {
    if (t.fromAnyState() || !t.exitTime || t.from != state_->name || !ConditionsHold(t)) continue;
    double at = double(*t.exitTime) * length;
    if (state_->loop && length > 0 && at + kTimeEpsilon < stateTime_) {
      // A looping clip offers its exit point once per cycle: the next one not yet passed.
      at += std::ceil((stateTime_ - kTimeEpsilon - at) / length) * length;
    }
    // A clip that does not loop stays past its exit point, so the transition is due at once.
    at = std::max(at, 0.0);
    if (!best || at < exitAt) {
      best = &t;
      exitAt = at;
    }
  }
  return best;
}

void Animator::Take(const AnimatorTransition& t) {
  for (auto& c : t.conditions)
    if (c.kind == AnimatorCondition::Kind::Trigger)
      if (Parameter* p = FindParameter(c.parameter)) p->value = false;
  Enter(*controller_.FindState(t.to));
}

void Animator::FireEvent(const AnimationEvent& event) {
  bool handled = false;
  if (!event.name.empty()) {
    // Index loop: a handler may add components.
    auto& components = gameObject().components();
    // The call stands left of ||, so each component hears the message even after one has handled
    // it.
    for (size_t i = 0; i < components.size(); ++i) handled = components[i]->HandleMessage(event.name) || handled;
  }
  Log(AnimatorLogEntry::Kind::Event, event.name, handled);
  if (event.callback) event.callback();
}

// Moves stateTime_ to target and fires the events on the way in order, returning early at an event
// whose callback changes the state or stops the animator. From 0.8 to 2.3 in a 1 second loop it
// fires the rest of cycle 0, all of cycle 1 and cycle 2 up to 0.3, leaving cycle_ at 2.
void Animator::AdvanceClip(double target, bool holdAtCycleEnd) {
  const AnimatorState& s = *state_;
  const unsigned generation = generation_;
  const double startTime = stateTime_;
  const double startClock = advanceClock_;
  auto fireUpTo = [&](double cycleStart, double localLimit) {
    while (nextEvent_ < s.events.size() && s.events[nextEvent_].time <= localLimit + kTimeEpsilon) {
      // Stepped past before firing: if the handler disables the animator, playing resumes later
      // with the next event instead of repeating this one.
      const AnimationEvent& e = s.events[nextEvent_++];
      // Handlers see the event's own time; max keeps it from running back for an event just behind
      // the start.
      stateTime_ = std::max(startTime, cycleStart + e.time);
      advanceClock_ = startClock + (stateTime_ - startTime);
      FireEvent(e);
      if (!StillRunning(generation)) return false;
    }
    return true;
  };
  if (s.loop && s.length > 0) {
    for (;;) {
      const double cycleStart = double(cycle_) * s.length;
      const double cycleEnd = cycleStart + s.length;
      // Leaving at the cycle end must not start the next cycle's events.
      const bool wraps = holdAtCycleEnd ? target > cycleEnd + kTimeEpsilon : target + kTimeEpsilon >= cycleEnd;
      if (!fireUpTo(cycleStart, wraps ? s.length : target - cycleStart)) return;
      if (!wraps) break;
      // Not reached when holding at the end: at 1.0 of a 1 second loop cycle_ then stays 0 and
      // ApplyPose shows the clip's end. Without holding it becomes 1 and the pose is the clip's
      // start.
      ++cycle_;
      nextEvent_ = 0;
    }
  } else if (!fireUpTo(0, target)) {
    return;
  }
  stateTime_ = target;
  advanceClock_ = startClock + (target - startTime);
}

void Animator::Advance(double dt) {
  if (!state_ || dt < 0) return;
  // Starts the clock where the frame's time begins. Must precede walking, since Now() returns
  // advanceClock_ itself once the flag is set.
  advanceClock_ = Now() - dt;
  struct Walking {
    bool& flag;
    explicit Walking(bool& f) : flag(f) { flag = true; }
    ~Walking() { flag = false; }
  } walking(inAdvance_);

  // Time left to spend: with 0.5 to go and an exit in 0.2, the remaining 0.3 is played in the next
  // state.
  double budget = dt;
  int transitions = 0;
  for (;;) {
    const unsigned generation = generation_;
    if (const AnimatorTransition* t = FindImmediateTransition()) {
      // Bounds states that pass to each other without using up time; retries after an event
      // changed the choice count too.
      if (++transitions > kMaxTransitionsPerFrame) break;
      // Events already due fire before leaving, also those at 0 of a state
      // entered and left at the same moment.
      AdvanceClip(stateTime_, true);
      if (!StillRunning(generation)) break;
      if (FindImmediateTransition() != t) continue;
      Take(*t);
      continue;
    }
    double exitAt = 0;
    const AnimatorTransition* exit = FindExitTransition(exitAt);
    if (exit && exitAt <= stateTime_ + kTimeEpsilon) {
      if (++transitions > kMaxTransitionsPerFrame) break;
      AdvanceClip(stateTime_, true);  // events at the exit point itself (a zero-length state's)
      if (!StillRunning(generation)) break;
      ApplyPose();  // the clip ends on its final pose
      if (!StillRunning(generation)) break;
      // An event at the exit point may have changed what the transitions test.
      if (FindImmediateTransition() || FindExitTransition(exitAt) != exit) continue;
      Take(*exit);
      continue;
    }
    double target = stateTime_ + budget;
    const bool stopsAtExit = exit && target + kTimeEpsilon >= exitAt;
    if (stopsAtExit) target = std::max(exitAt, stateTime_);
    budget = std::max(0.0, budget - (target - stateTime_));
    AdvanceClip(target, stopsAtExit);
    // A Play from an event also ends the loop: the rest of the frame's time is dropped and the new
    // state is shown at 0.
    if (!StillRunning(generation) || !stopsAtExit) break;
    // The exit point is reached; the next pass takes the transition.
  }
  if (transitions > kMaxTransitionsPerFrame && !loopWarned_) {
    loopWarned_ = true;
    std::fprintf(stderr, "Animator on '%s': states keep passing to each other within one frame; stopped at '%s'\n",
                 gameObject().name.c_str(), currentStateName().c_str());
  }
  if (enabled() && gameObject().activeInHierarchy()) ApplyPose();
}

void Animator::ApplyPose() const {
  if (!state_ || !state_->pose) return;
  const double length = state_->length;
  // Whole cycles are taken off a loop: 3.5 seconds with cycle_ 1 and length 2 gives 1.5,
  // normalized 0.75. A clip that does not loop holds its end, and one of zero length gets 0
  // seconds and normalized 1.
  double seconds = state_->loop && length > 0 ? stateTime_ - double(cycle_) * length : stateTime_;
  seconds = std::clamp(seconds, 0.0, std::max(length, 0.0));
  const float normalized = length > 0 ? float(seconds / length) : 1.0f;
  state_->pose(normalized, float(seconds));
}

}  // namespace eng
