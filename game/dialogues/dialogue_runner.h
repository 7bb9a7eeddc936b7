#pragma once
// Runs dialogue scripts on the scene's dialogue panel: typed lines with a
// pause per 16-bit unit (colour markup included) and a pause or a continue
// button after them, option menus nested in options, actions, and the
// panel's show and hide. Lines and pauses run in real seconds, taken from
// the elapsed whole microseconds since the step began, so they end on time
// at any frame rate and while the game clock stands still. The line, the
// continue button and the first option take the focus in turn; the submit
// key presses what has it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/dialogues/dialogue_script.h"

namespace eng {
class GameObject;
class UIButton;
class UIText;
}  // namespace eng

class DialogueRunner : public eng::Component {
 public:
  static inline eng::Ref<DialogueRunner> Instance;

  // Configuration (the scene sets these).
  eng::Ref<eng::GameObject> dialoguePanel;
  eng::Ref<eng::UIText> lineText;        ///< the typed line
  eng::Ref<eng::UIButton> lineButton;    ///< a tap on the line while it types
  eng::Ref<eng::UIButton> continueButton;  ///< may be empty: lines then wait their pause
  eng::Ref<eng::GameObject> optionsPanel;
  std::string optionTemplate;  ///< a template with a UIButton and a UIText child

  /// Starts the script of the registered speaker nearest to `from` (ties:
  /// the one registered first). Nothing when none is registered; a warning
  /// when that script already runs. False when no script is registered.
  static bool StartNearestDialogue(eng::GameObject* from);

  static void Register(DialogueSpeaker& speaker);
  static void Unregister(DialogueSpeaker& speaker);

  /// For an action: once it returns, leave every option for the outermost
  /// menu, which shows again with the panel's text kept.
  void ReturnToOuterMenu() { returnToOuterMenu_ = true; }

  // Inspection.
  bool running() const { return bool(speaker_); }
  /// The step the run waits in ("TypeLine", "OptionMenu"), empty when idle.
  std::string step() const;
  std::string rawText() const;
  /// Characters of the line shown now (markup not counted).
  int visibleCount() const { return visible_; }
  std::vector<std::string> optionLabels() const;
  /// The shown option button `i`; null when there is none.
  eng::UIButton* optionButtonAt(size_t i) const;
  bool continueShown() const;
  /// The object name of the control with the focus, empty when none.
  std::string focused() const;
  /// What a run did, in order: "line TEXT", "menu", "action NAME", "end", for tests.
  const std::vector<std::string>& log() const { return log_; }
  int refusedStarts = 0;  ///< starts refused because a dialogue ran

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  enum class Wait { None, Typing, Pause, Continue, Menu };
  struct Frame {
    const StepChain* steps;
    size_t next;
    const DialogueStep* menu;  ///< the menu whose option these steps are; null at the top
  };

  void Run(DialogueSpeaker& speaker);
  /// Executes steps until one waits or the chain ends; a line begun here
  /// starts at tick `at`.
  void Advance(int64_t at);
  void ReturnToOutermost();
  void BeginLine(const DialogueStep& step, int64_t at);
  void EndTyping(int64_t atTicks);
  void ShowContinue();
  void ShowMenu(const DialogueStep& menu);
  void ClearOptions();
  void Choose(size_t index);
  void OnLineTapped();
  void OnContinue();
  void BackToEnclosingMenu();
  void Finish();
  void SetPanel(bool on);
  void Focus(eng::UIButton* button);
  int64_t NowTicks() const;

  eng::Ref<DialogueSpeaker> speaker_;
  StepChain chain_;
  std::vector<Frame> stack_;
  Wait wait_ = Wait::None;
  const DialogueStep* line_ = nullptr;
  const DialogueStep* menu_ = nullptr;
  int64_t stepStart_ = 0;   // ticks: the line's start, then its pause's
  int64_t unitTicks_ = 0;
  int units_ = 0, visible_ = 0, characters_ = 0;
  bool returnToOuterMenu_ = false;
  bool advancing_ = false;
  std::vector<eng::Ref<eng::UIButton>> optionButtons_;
  std::vector<std::string> optionLabels_;
  eng::Ref<eng::UIButton> focus_;
  std::vector<std::string> log_;

  static inline std::vector<eng::Ref<DialogueSpeaker>> registry_;
};

/// Length of a UTF-8 text in 16-bit units (a code point above U+FFFF counts 2).
int Utf16Units(const std::string& utf8);
