#pragma once
// The description of an animator, built in code by the game's content: states
// with clip lengths, events at clip times and a pose callback, the transitions
// between them and the parameters they test. One controller may serve many
// animators; each Animator keeps its own copy.
//
//   eng::AnimatorController c;
//   c.AddState("Hidden", 0);                      // the first state is the default
//   c.AddState("Cover", 0.4f)
//       .SetPose([img](float n, float) { img->alpha = n; })
//       .AddEvent(0.4f, "ALoadingHome");
//   c.AddTransition("Hidden", "Cover").OnTrigger("On");
//   c.AddTransition("Cover", "Covered").AtExitTime();
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A named mark in a clip. When the clip passes `time`, the animator calls
/// HandleMessage(name) on every component of its object, then `callback`.
struct AnimationEvent {
  float time = 0;  ///< Seconds from the start of the clip.
  std::string name;
  std::function<void()> callback;
};

struct AnimatorState {
  using Pose = std::function<void(float normalizedTime, float seconds)>;

  std::string name;
  float length = 0;  ///< Clip length in seconds; 0 is a state that only passes through.
  bool loop = false;
  std::vector<AnimationEvent> events;  ///< Kept in time order (ties: order added).
  /// Runs every frame the animator advances, with the clip's progress (0..1
  /// within the current cycle) and its seconds, so code can move properties.
  Pose pose;

  /// Adds an event; a time outside the clip is clamped into it.
  AnimatorState& AddEvent(float time, std::string eventName, std::function<void()> callback = {});
  AnimatorState& SetPose(Pose fn);
  AnimatorState& SetLoop(bool on = true);
};

struct AnimatorCondition {
  enum class Kind { Trigger, Bool };
  Kind kind = Kind::Trigger;
  std::string parameter;
  bool value = true;  ///< For Bool: the value the parameter must have.
};

struct AnimatorTransition {
  std::string from;  ///< Empty: from any state.
  std::string to;
  std::vector<AnimatorCondition> conditions;  ///< All must hold.
  /// Normalised clip time at which the transition may be taken; none: at once
  /// when the conditions hold.
  std::optional<float> exitTime;
  /// Whether an any-state transition may restart the state it leads to. Off by
  /// default, so a bool that stays true does not restart the clip every frame.
  bool canTransitionToSelf = false;

  AnimatorTransition& OnTrigger(std::string trigger);
  AnimatorTransition& WhenBool(std::string name, bool value = true);
  /// Taken when the clip reaches `normalized` (1 = its end), if the conditions hold then.
  AnimatorTransition& AtExitTime(float normalized = 1);
  AnimatorTransition& AllowSelf(bool on = true);

  bool fromAnyState() const { return from.empty(); }
};

struct AnimatorParameter {
  enum class Kind { Trigger, Bool };
  std::string name;
  Kind kind = Kind::Trigger;
  bool defaultValue = false;  ///< For Bool.
};

class AnimatorController {
 public:
  /// Adds a state; the first one added is the default unless SetDefaultState says otherwise.
  /// The reference stays valid while the controller lives.
  AnimatorState& AddState(std::string name, float length, bool loop = false);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  /// Parameters named in conditions are declared on their own; these declare
  /// the rest, or give a bool its starting value.
  void AddTrigger(std::string name);
  void AddBool(std::string name, bool defaultValue = false);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  const std::string& defaultState() const;
  const AnimatorState* FindState(std::string_view name) const;
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  /// Declared parameters plus those the conditions name, each once.
  std::vector<AnimatorParameter> Parameters() const;

  /// Throws std::invalid_argument naming the first fault: no states, a duplicate
  /// state, an unknown default or target, a transition that could never wait
  /// (no condition and no exit time), an exit time on an any-state transition,
  /// or one name used as both trigger and bool.
  void Validate() const;

 private:
  std::deque<AnimatorState> states_;  // deque: references handed out stay valid
  std::deque<AnimatorTransition> transitions_;
  std::vector<AnimatorParameter> declared_;
  std::string defaultState_;
};

}  // namespace eng
