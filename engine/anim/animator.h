#pragma once
// A state machine that plays clips on its object: it advances the current
// state's clock every frame, fires the clip's events as their times pass, runs
// the state's pose callback, and follows transitions on triggers, bools and
// the end of the clip.
//
// Timing is exact at a fixed frame time: an event at clip time t fires in the
// first frame whose accumulated state time reaches t, and a frame that crosses
// a clip end fires the old clip's remaining events, then enters the next state
// and spends the rest of the frame there.
//
//   auto* anim = overlay->AddComponent<eng::Animator>(OverlayController());
//   anim->updateMode = eng::TimeMode::Unscaled;  // keeps running at time scale 0
//   anim->SetTrigger("On");                      // stays set until a transition uses it
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_log.h"
#include "engine/anim/time_mode.h"
#include "engine/core/component.h"

namespace eng {

class Animator : public Component {
 public:
  Animator() = default;
  /// Takes a copy of `controller` after validating it (throws std::invalid_argument).
  explicit Animator(AnimatorController controller);

  /// Replaces the controller and starts again from its default state. Not
  /// allowed from inside one of this animator's events or poses.
  void SetController(AnimatorController controller);
  const AnimatorController& controller() const { return controller_; }

  /// Scaled (default) follows the time scale; Unscaled runs in real time.
  TimeMode updateMode = TimeMode::Scaled;

  // --- Parameters -----------------------------------------------------------------
  /// Sets a trigger; it stays set until a transition that tests it is taken,
  /// or ResetTrigger / Rebind clears it. Unknown names are reported and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  /// The bool's value; false for an unknown name.
  bool GetBool(std::string_view name) const;

  // --- State ---------------------------------------------------------------------
  /// Back to the default state at time 0, every parameter at its default.
  void Rebind();
  /// Jumps to `stateName` at time 0, keeping the parameters. False for an unknown state.
  bool Play(std::string_view stateName);
  /// Empty when no controller is set.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view stateName) const;
  /// Seconds since the current state was entered.
  double stateTime() const { return stateTime_; }
  /// State time over clip length. Past 1, the integer part counts the cycles
  /// of a looping clip, or says a clip that does not loop has ended. A
  /// zero-length state reads 1.
  float normalizedTime() const;

  AnimatorLog& log() { return log_; }
  const AnimatorLog& log() const { return log_; }

  // Switching the object off and on again restarts from the default state
  // (as Rebind), so an overlay that hid itself shows its opening clip next
  // time. Disabling only the component pauses it where it is.
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct Parameter {
    std::string name;
    AnimatorParameter::Kind kind;
    bool value;
    bool defaultValue;
  };
  // Most state changes one frame may chain, so zero-length states that lead
  // into each other in a circle cannot hang the frame.
  static constexpr int kMaxTransitionsPerFrame = 64;

  void ResetToDefault();
  void Enter(const AnimatorState& state);
  void Advance(double dt);
  void AdvanceClip(double target, bool holdAtCycleEnd);
  void FireEvent(const AnimationEvent& event);
  void ApplyPose() const;
  bool StillRunning(unsigned generation) const;
  const AnimatorTransition* FindImmediateTransition() const;
  const AnimatorTransition* FindExitTransition(double& exitAt) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Take(const AnimatorTransition& t);
  Parameter* FindParameter(std::string_view name);
  const Parameter* FindParameter(std::string_view name) const;
  double Now() const;
  void Log(AnimatorLogEntry::Kind kind, std::string_view name, bool value = false);

  AnimatorController controller_;
  std::vector<Parameter> parameters_;
  const AnimatorState* state_ = nullptr;  // points into controller_
  double stateTime_ = 0;
  long cycle_ = 0;         // completed cycles of a looping clip
  size_t nextEvent_ = 0;   // first event of the current cycle not yet fired
  unsigned generation_ = 0;  // bumped at every state change, so an event that jumps ends the frame's walk
  bool inAdvance_ = false;
  double advanceClock_ = 0;  // the animator's clock at the point the walk has reached
  bool resetOnEnable_ = false;
  bool loopWarned_ = false;
  AnimatorLog log_;
};

}  // namespace eng
