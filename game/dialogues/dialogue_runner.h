#pragma once
// Runs the offer dialogues of the end panel's item reveal. Until the offer
// scripts are in, every offer is a stand-in with one choice, and the runner
// shows it on one dialogue panel.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIButton;
class UIText;
}  // namespace eng

/// A stand-in offer script on one of the level's offer objects: its kind
/// (0..5, by the item table) and its language; an active object is registered.
class OfferDialogue : public eng::Component {
 public:
  int kind = 0;
  std::string language;
  bool running = false;

  /// The text the stand-in shows.
  std::string Line() const;
  /// The one choice: the end panel comes back and the item is used up.
  void Choose();
};

class DialogueRunner : public eng::Component {
 public:
  static inline eng::Ref<DialogueRunner> Instance;
  eng::Ref<eng::GameObject> dialoguePanel;
  eng::Ref<eng::UIText> lineText;
  eng::Ref<eng::UIButton> choiceButton;

  /// Starts the active offer script nearest to `from` (ties: the one made
  /// first); nothing when none is active, a warning when it already runs.
  static void StartNearestDialogue(eng::GameObject* from);

  void OnCreate() override;
  void OnStart() override;

 private:
  void Start(OfferDialogue& offer);
  void Finish();
  eng::Ref<OfferDialogue> current_;
};
