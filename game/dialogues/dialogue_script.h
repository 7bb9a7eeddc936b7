#pragma once
// A dialogue script and the object that speaks it. The runner calls the
// script's three operations in this order: OnStart, Create (a fresh step
// chain for every run), OnFinish once the last step is done. A speaker is
// registered with the runner while its object is active, so only the
// scripts of active objects can be started.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/dialogues/dialogue_steps.h"

class DialogueSpeaker;

class DialogueScript {
 public:
  virtual ~DialogueScript() = default;
  virtual void OnStart() {}
  virtual StepChain Create() = 0;
  virtual void OnFinish() {}

  /// The speaker holding this script; empty before it is attached.
  DialogueSpeaker* speaker() const { return speaker_.Get(); }

 private:
  friend class DialogueSpeaker;
  eng::Ref<DialogueSpeaker> speaker_;
};

class DialogueSpeaker : public eng::Component {
 public:
  /// Seconds per 16-bit unit of a typed line.
  float characterPause = 0.03f;
  /// A run of the script is under way.
  bool running = false;

  void SetScript(std::unique_ptr<DialogueScript> script);
  DialogueScript* script() const { return script_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<DialogueScript> script_;
};
