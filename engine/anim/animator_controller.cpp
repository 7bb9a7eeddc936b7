/*
 * Builds an animator's states, transitions and parameters through chained calls, then checks them
 * as a whole. The Add methods for states and transitions return references to the stored entries,
 * so calls such as SetPose or OnTrigger edit them in place. State names are not looked up while
 * adding, so a transition may name a state that comes later; Validate finds bad links once
 * everything is in.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

AnimatorState& AnimatorState::AddEvent(float time, std::string eventName, std::function<void()> callback) {
  // Clamps against the length held at this moment: on a 0.4 second clip a time of 0.9 is stored as
  // 0.4. Changing length afterwards does not move events already added.
  time = std::clamp(time, 0.0f, std::max(length, 0.0f));
  // upper_bound lands behind equal times, so adding 0.3 to events at 0.1, 0.3 and 0.5 inserts it
  // at index 2, after the earlier 0.3.
  auto at = std::upper_bound(events.begin(), events.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, AnimationEvent{time, std::move(eventName), std::move(callback)});
  return *this;
}

AnimatorState& AnimatorState::SetPose(Pose fn) {
  pose = std::move(fn);
  return *this;
}

AnimatorState& AnimatorState::SetLoop(bool on) {
  loop = on;
  return *this;
}

AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
  conditions.push_back({AnimatorCondition::Kind::Trigger, std::move(trigger), true});
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string name, bool value) {
  conditions.push_back({AnimatorCondition::Kind::Bool, std::move(name), value});
  return *this;
}

AnimatorTransition& AnimatorTransition::AtExitTime(float normalized) {
  exitTime = std::max(normalized, 0.0f);
  return *this;
}

AnimatorTransition& AnimatorTransition::AllowSelf(bool on) {
  canTransitionToSelf = on;
  return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
  AnimatorState& s = states_.emplace_back();
  s.name = std::move(name);
  s.length = std::max(length, 0.0f);
  s.loop = loop;
  return s;
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  // An empty source is what marks a transition as any-state, so letting one through here would
  // turn a forgotten name into a transition from everywhere.
  if (from.empty()) throw std::invalid_argument("animator transition to '" + to + "' has no source state");
  AnimatorTransition& t = transitions_.emplace_back();
  t.from = std::move(from);
  t.to = std::move(to);
  return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  AnimatorTransition& t = transitions_.emplace_back();
  t.to = std::move(to);
  return t;
}

void AnimatorController::AddTrigger(std::string name) {
  declared_.push_back({std::move(name), AnimatorParameter::Kind::Trigger, false});
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
  declared_.push_back({std::move(name), AnimatorParameter::Kind::Bool, defaultValue});
}

const std::string& AnimatorController::defaultState() const {
  // Static because a reference is returned; an ordinary local would be destroyed before the caller
  // could read it.
  static const std::string none;
  if (!defaultState_.empty()) return defaultState_;
  return states_.empty() ? none : states_.front().name;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<AnimatorParameter> AnimatorController::Parameters() const {
  std::vector<AnimatorParameter> out;
  // The first entry for a name wins, so declarations must go in before conditions: AddBool("Open",
  // true) plus a WhenBool on Open yields one parameter that starts true, not the false added for
  // the condition.
  auto add = [&](const AnimatorParameter& p) {
    if (std::none_of(out.begin(), out.end(), [&](auto& q) { return q.name == p.name; })) out.push_back(p);
  };
  for (auto& p : declared_) add(p);
  for (auto& t : transitions_)
    for (auto& c : t.conditions)
      add({c.parameter,
           c.kind == AnimatorCondition::Kind::Trigger ? AnimatorParameter::Kind::Trigger
                                                      : AnimatorParameter::Kind::Bool,
           false});
  return out;
}

void AnimatorController::Validate() const {
  auto fail = [](const std::string& what) { throw std::invalid_argument("animator controller: " + what); };
  if (states_.empty()) fail("no states");
  for (size_t i = 0; i < states_.size(); ++i)
    for (size_t j = i + 1; j < states_.size(); ++j)
      if (states_[i].name == states_[j].name) fail("duplicate state '" + states_[i].name + "'");
  // There is at least one state by now, so only a name given to SetDefaultState can fail here.
  if (!FindState(defaultState())) fail("unknown default state '" + defaultState() + "'");
  for (auto& t : transitions_) {
    std::string label = (t.fromAnyState() ? std::string("any state") : "'" + t.from + "'") + " -> '" + t.to + "'";
    if (!t.fromAnyState() && !FindState(t.from)) fail("transition " + label + " from an unknown state");
    if (!FindState(t.to)) fail("transition " + label + " to an unknown state");
    if (t.conditions.empty() && !t.exitTime) fail("transition " + label + " has neither a condition nor an exit time");
    if (t.fromAnyState() && t.exitTime) fail("transition " + label + " has an exit time but no source clip");
  }
  auto kindOf = [](AnimatorCondition::Kind k) {
    return k == AnimatorCondition::Kind::Trigger ? AnimatorParameter::Kind::Trigger : AnimatorParameter::Kind::Bool;
  };
  // Keeps repeated names, unlike Parameters, which drops the second use of a name and would hide a
  // clash between trigger and bool.
  auto all = declared_;
  for (auto& t : transitions_)
    for (auto& c : t.conditions) all.push_back({c.parameter, kindOf(c.kind), false});
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (all[i].name == all[j].name && all[i].kind != all[j].kind)
        fail("parameter '" + all[i].name + "' is both a trigger and a bool");
}

}  // namespace eng
