/*
 * Builds the steps of a dialogue script as plain values. Each factory starts from a default step
 * of one kind and fills in just the fields that kind uses, moving in the text, options or action
 * it was given. The results nest, options inside menus and chains inside options, and nothing runs
 * until a DialogueRunner walks them.
 */
#include "game/dialogues/dialogue_steps.h"

#include <utility>

namespace {
DialogueStep Of(DialogueStep::Kind kind) {
  DialogueStep s;
  s.kind = kind;
  return s;
}
}  // namespace

DialogueStep ShowPanel() { return Of(DialogueStep::Kind::ShowPanel); }

DialogueStep TypeLine(float pause, std::string text, bool waitForContinue) {
  DialogueStep s = Of(DialogueStep::Kind::TypeLine);
  s.pause = pause;
  s.text = std::move(text);
  s.waitForContinue = waitForContinue;
  return s;
}

DialogueStep OptionMenu(std::vector<DialogueOption> options) {
  DialogueStep s = Of(DialogueStep::Kind::OptionMenu);
  s.options = std::move(options);
  return s;
}

DialogueOption MenuOption(std::string label, StepChain steps) { return {std::move(label), std::move(steps)}; }

DialogueStep RunAction(std::string name, std::function<void()> action) {
  DialogueStep s = Of(DialogueStep::Kind::RunAction);
  s.actionName = std::move(name);
  s.action = std::move(action);
  return s;
}

DialogueStep HidePanel() { return Of(DialogueStep::Kind::HidePanel); }
DialogueStep EndDialogue() { return Of(DialogueStep::Kind::EndDialogue); }
DialogueStep BackToMenu() { return Of(DialogueStep::Kind::BackToMenu); }

const char* StepName(DialogueStep::Kind kind) {
  switch (kind) {
    case DialogueStep::Kind::ShowPanel: return "ShowPanel";
    case DialogueStep::Kind::TypeLine: return "TypeLine";
    case DialogueStep::Kind::OptionMenu: return "OptionMenu";
    case DialogueStep::Kind::RunAction: return "RunAction";
    case DialogueStep::Kind::HidePanel: return "HidePanel";
    case DialogueStep::Kind::EndDialogue: return "EndDialogue";
    case DialogueStep::Kind::BackToMenu: return "BackToMenu";
  }
  // Reached only for a value outside the enum; with no default case above, a compiler can warn
  // when a new kind lacks a name.
  return "";
}
