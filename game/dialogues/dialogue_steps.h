#pragma once
// The step vocabulary of a dialogue script: a chain of steps, in which an
// option menu holds its options and each option its own steps, so a chain
// is a small tree the runner walks.
#include <functional>
#include <string>
#include <vector>

struct DialogueStep;
using StepChain = std::vector<DialogueStep>;

/// One branch of an option menu: its label (colour markup allowed) and the
/// steps it runs when chosen.
struct DialogueOption {
  std::string label;
  StepChain steps;
};

struct DialogueStep {
  enum class Kind { ShowPanel, TypeLine, OptionMenu, RunAction, HidePanel, EndDialogue, BackToMenu };
  Kind kind = Kind::ShowPanel;
  // TypeLine
  std::string text;
  float pause = 0;  ///< seconds after the line
  bool waitForContinue = false;
  // OptionMenu
  std::vector<DialogueOption> options;
  // RunAction
  std::string actionName;  ///< what the inspection surface reports
  std::function<void()> action;
};

/// The dialogue panel comes up.
DialogueStep ShowPanel();
/// Types `text`, then waits `pause` seconds, or with `waitForContinue` for the
/// continue button.
DialogueStep TypeLine(float pause, std::string text, bool waitForContinue = false);
DialogueStep OptionMenu(std::vector<DialogueOption> options);
DialogueOption MenuOption(std::string label, StepChain steps);
DialogueStep RunAction(std::string name, std::function<void()> action);
DialogueStep HidePanel();
/// Hides the panel and ends the whole dialogue.
DialogueStep EndDialogue();
/// Leaves a nested menu for the menu that holds it.
DialogueStep BackToMenu();

/// The step's name as the runner reports it ("TypeLine", "OptionMenu", ...).
const char* StepName(DialogueStep::Kind kind);
