#pragma once
// Runs the timed sequences of every object, each at the frame phase its
// current wait belongs to.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"

namespace eng {

class GameObject;
class Component;
class SequenceScheduler;

struct SequenceState {
  int id = 0;
  GameObject* owner = nullptr;
  std::weak_ptr<LifeToken> ownerToken;
  const Component* starter = nullptr;
  Sequence::Handle current;  // innermost running coroutine
  WaitRequest wait;
  bool running = false;
  bool dead = false;
  SequenceScheduler* scheduler = nullptr;
};

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Time& time) : time_(time) {}
  ~SequenceScheduler();

  /// Starts `sequence` owned by `owner` and runs it up to its first wait.
  int Start(GameObject* owner, const Component* starter, Sequence sequence);
  void Stop(int id);
  void StopOwnedBy(const GameObject* owner);
  void StopStartedBy(const Component* starter);
  void StopAll();

  /// Resumes every sequence whose wait is over, for the phase given.
  void ResumeFrameWaits();
  void ResumeEndOfFrame();
  void ResumePhysicsStep();

  size_t RunningCount() const;
  const Time& time() const { return time_; }

 private:
  void Resume(SequenceState& s);
  bool EndGoneCallees(SequenceState& s);
  void Kill(SequenceState& s);
  void Collect();
  template <class Pred>
  void ResumeWhere(Pred ready);

  const Time& time_;
  std::vector<std::unique_ptr<SequenceState>> states_;
  int nextId_ = 0;
};

}  // namespace eng
