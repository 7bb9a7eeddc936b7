/*
 * Walks a speaker's step chain with a stack of frames and plays it on the dialogue panel.
 * StartNearestDialogue picks a speaker, Run builds its chain, and Advance executes steps until one
 * has to wait for time, a tap or a choice. The wait state decides what may resume the run:
 * OnUpdate for typing and pauses, the button handlers for the rest, and they clear it before
 * calling Advance again. Frames, the current line and the current menu are raw pointers into the
 * chain, so it must stay unchanged until Finish.
 */
#include "game/dialogues/dialogue_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"

namespace {

constexpr double kTicksPerSecond = 1e6;

int64_t Ticks(double seconds) { return int64_t(std::llround(seconds * kTicksPerSecond)); }

eng::UIText* LabelOf(eng::GameObject& button) {
  if (auto* t = button.GetComponent<eng::UIText>()) return t;
  for (eng::GameObject* child : button.children())
    if (auto* t = child->GetComponent<eng::UIText>()) return t;
  return nullptr;
}

}  // namespace

int Utf16Units(const std::string& utf8) {
  int units = 0;
  for (char32_t cp : eng::DecodeUtf8(utf8)) units += cp > 0xFFFF ? 2 : 1;
  return units;
}

// --- registry and start -------------------------------------------------------------

void DialogueRunner::Register(DialogueSpeaker& speaker) {
  // Registering twice leaves one entry, moved to the end, where it loses ties to the others.
  Unregister(speaker);
  registry_.emplace_back(&speaker);
}

void DialogueRunner::Unregister(DialogueSpeaker& speaker) {
  // Entries whose speaker is gone are swept out on the way, so dead references do not pile up.
  std::erase_if(registry_, [&](const eng::Ref<DialogueSpeaker>& r) { return !r || r.Get() == &speaker; });
}

bool DialogueRunner::StartNearestDialogue(eng::GameObject* from) {
  DialogueRunner* runner = Instance.Get();
  if (!runner) return false;
  eng::World& world = runner->world();
  const eng::Vec2 origin = from ? from->position() : eng::Vec2{};
  DialogueSpeaker* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& ref : registry_) {
    DialogueSpeaker* s = ref.Get();
    // The registry is static and can hold speakers of other worlds, which are passed over here.
    if (!s || &s->world() != &world || !s->script()) continue;
    const float d = (s->gameObject().position() - origin).Length();
    if (d < best) {  // a tie keeps the one registered first
      best = d;
      nearest = s;
    }
  }
  if (!nearest) return false;
  // A refused start still returns true: a speaker was found, while false means no runner or no
  // usable speaker.
  if (nearest->running || runner->running()) {
    ++runner->refusedStarts;
    std::fprintf(stderr, "DialogueRunner: the dialogue on '%s' is already running\n",
                 nearest->gameObject().name.c_str());
    return true;
  }
  runner->Run(*nearest);
  return true;
}

// The speaker is set before OnStart, so running() is already true there and a start from inside it
// is refused. chain_ is filled before the stack takes its address; the bottom frame's null menu
// marks steps that belong to no option.
void DialogueRunner::Run(DialogueSpeaker& speaker) {
  speaker.running = true;
  speaker_ = &speaker;
  log_.clear();
  speaker.script()->OnStart();
  chain_ = speaker.script()->Create();
  stack_ = {{&chain_, 0, nullptr}};
  Advance(NowTicks());
}

// --- hooks ---------------------------------------------------------------------------

void DialogueRunner::OnCreate() { Instance = this; }

void DialogueRunner::OnStart() {
  SetPanel(false);
  if (auto* b = lineButton.Get()) b->onClick.Subscribe([this] { OnLineTapped(); }, this);
  if (auto* b = continueButton.Get()) {
    b->onClick.Subscribe([this] { OnContinue(); }, this);
    b->gameObject().SetActive(false);
  }
}

void DialogueRunner::OnDestroy() {
  // Another runner may have taken Instance over, and destroying this one must not clear that.
  if (Instance.Get() == this) Instance.Reset();
}

void DialogueRunner::OnUpdate() {
  if (!speaker_) return;
  if (world().input.GetKeyDown(eng::Key::Enter))
    if (eng::UIButton* b = focus_.Get(); b && b->IsInteractable()) b->Click();
  const int64_t now = NowTicks();
  // Several steps may come due in one long frame: each starts when the one
  // before it ended, not when the frame came.
  while (speaker_) {
    if (wait_ == Wait::Typing) {
      const int64_t elapsed = now - stepStart_;
      // With no time per unit everything shows at once and the division is skipped. Otherwise the
      // count is capped, as markup adds units but no characters: 30 units with 12 characters at
      // 30000 ticks show in full at 360000 and end at 900000.
      visible_ = int(std::min<int64_t>(characters_, unitTicks_ > 0 ? elapsed / unitTicks_ : characters_));
      if (auto* t = lineText.Get()) t->maxVisibleCharacters = visible_;
      const int64_t typingEnd = stepStart_ + int64_t(units_) * unitTicks_;
      if (now < typingEnd) return;
      EndTyping(typingEnd);
    } else if (wait_ == Wait::Pause) {
      // The end is computed from the step's start and handed on as the next line's start: typing
      // that ended at 900000 with a 0.3 s pause gives 1200000, even if this frame came at 1216000.
      const int64_t pauseEnd = stepStart_ + Ticks(line_->pause);
      if (now < pauseEnd) return;
      wait_ = Wait::None;
      Advance(pauseEnd);
    } else {
      return;
    }
  }
}

// --- walking the chain ---------------------------------------------------------------

void DialogueRunner::Advance(int64_t at) {
  while (speaker_ && wait_ == Wait::None) {
    if (stack_.empty()) {
      Finish();
      return;
    }
    Frame& frame = stack_.back();
    if (frame.next >= frame.steps->size()) {
      const DialogueStep* menu = frame.menu;
      stack_.pop_back();
      if (menu) ShowMenu(*menu);  // an option that ran to its end shows its menu again
      continue;
    }
    // The index moves on before the step runs, because a step may pop or clear frames and leave
    // `frame` dangling. The step itself lives in the chain, so `s` stays valid.
    const DialogueStep& s = (*frame.steps)[frame.next++];
    switch (s.kind) {
      case DialogueStep::Kind::ShowPanel: SetPanel(true); break;
      case DialogueStep::Kind::TypeLine: BeginLine(s, at); break;
      case DialogueStep::Kind::OptionMenu: ShowMenu(s); break;
      case DialogueStep::Kind::RunAction:
        log_.push_back("action " + s.actionName);
        if (s.action) s.action();
        // The exchange resets the request, so it acts once. The option's remaining steps, such as
        // HidePanel and EndDialogue, are then dropped with its frame.
        if (std::exchange(returnToOuterMenu_, false)) ReturnToOutermost();
        break;
      case DialogueStep::Kind::HidePanel: SetPanel(false); break;
      case DialogueStep::Kind::EndDialogue:
        SetPanel(false);
        // An empty stack makes the next pass of the loop call Finish.
        stack_.clear();
        break;
      case DialogueStep::Kind::BackToMenu: BackToEnclosingMenu(); break;
    }
  }
}

// The lowest frame with a menu belongs to the outermost one; it and the frames above it go, and
// the bottom frame stays. Outside an option nothing changes and the chain goes on.
void DialogueRunner::ReturnToOutermost() {
  auto first = std::find_if(stack_.begin(), stack_.end(), [](const Frame& f) { return f.menu != nullptr; });
  if (first == stack_.end()) return;
  const DialogueStep* menu = first->menu;
  stack_.erase(first, stack_.end());
  ShowMenu(*menu);
}

// With frames top, outer option and inner option, both options are popped and the outer menu
// shows. With top and one option, that option's own menu shows again. In the top chain itself the
// pop empties the stack, which ends the run.
void DialogueRunner::BackToEnclosingMenu() {
  if (stack_.empty()) return;
  const DialogueStep* nested = stack_.back().menu;
  stack_.pop_back();
  if (!stack_.empty() && stack_.back().menu) {
    const DialogueStep* enclosing = stack_.back().menu;
    stack_.pop_back();
    ShowMenu(*enclosing);
  } else if (nested) {
    ShowMenu(*nested);
  }
}

void DialogueRunner::BeginLine(const DialogueStep& step, int64_t at) {
  log_.push_back("line " + step.text);
  line_ = &step;
  units_ = Utf16Units(step.text);
  characters_ = int(eng::ParseRichText(step.text).text.size());
  unitTicks_ = Ticks(speaker_->characterPause);
  stepStart_ = at;
  visible_ = 0;
  wait_ = Wait::Typing;
  if (auto* t = lineText.Get()) {
    t->text = step.text;
    t->maxVisibleCharacters = 0;
  }
  if (auto* b = lineButton.Get()) {
    b->interactable = true;
    Focus(b);
  }
}

void DialogueRunner::EndTyping(int64_t at) {
  visible_ = characters_;
  if (auto* t = lineText.Get()) t->maxVisibleCharacters = -1;
  if (auto* b = lineButton.Get()) b->interactable = false;  // taps on the line no longer act
  Focus(nullptr);
  // Without a continue button, a line that wants one falls back to its timed pause, so the run
  // does not stall there.
  if (line_->waitForContinue && continueButton) {
    ShowContinue();
  } else {
    wait_ = Wait::Pause;
    stepStart_ = at;
  }
}

void DialogueRunner::OnLineTapped() {
  if (wait_ != Wait::Typing) return;
  const bool toContinue = line_->waitForContinue && continueButton;
  // Shows the whole text and sets the next wait; a line that needs continue stops there, so this
  // tap does not skip its button.
  EndTyping(NowTicks());
  if (toContinue) return;
  wait_ = Wait::None;  // without a continue button the tap skips the pause too
  Advance(NowTicks());
}

void DialogueRunner::ShowContinue() {
  wait_ = Wait::Continue;
  if (auto* b = continueButton.Get()) {
    b->gameObject().SetActive(true);
    Focus(b);
  }
}

void DialogueRunner::OnContinue() {
  if (wait_ != Wait::Continue) return;
  if (auto* b = continueButton.Get()) b->gameObject().SetActive(false);
  Focus(nullptr);
  wait_ = Wait::None;
  Advance(NowTicks());
}

// --- menus ---------------------------------------------------------------------------

void DialogueRunner::ShowMenu(const DialogueStep& menu) {
  ClearOptions();
  log_.push_back("menu");
  menu_ = &menu;
  wait_ = Wait::Menu;
  eng::GameObject* panel = optionsPanel.Get();
  for (size_t i = 0; i < menu.options.size(); ++i) {
    optionLabels_.push_back(menu.options[i].label);
    eng::GameObject* o = panel ? world().Instantiate(optionTemplate, {}, 0, panel) : nullptr;
    if (!o) continue;
    o->name = "DialogueOption" + std::to_string(i);
    if (eng::UIText* label = LabelOf(*o)) label->text = menu.options[i].label;
    if (auto* b = o->GetComponent<eng::UIButton>()) {
      // The handler keeps i, the option's place in the menu, since its place in optionButtons_
      // differs once a button could not be made. It acts just while this menu waits, so a late
      // click from another menu does nothing.
      b->onClick.Subscribe([this, i, m = &menu] {
        if (wait_ == Wait::Menu && menu_ == m) Choose(i);
      }, this, b);
      optionButtons_.emplace_back(b);
    }
  }
  if (!optionButtons_.empty()) Focus(optionButtons_.front().Get());
}

void DialogueRunner::ClearOptions() {
  for (auto& b : optionButtons_)
    if (auto* p = b.Get()) {
      p->gameObject().SetActive(false);
      world().Destroy(&p->gameObject());
    }
  optionButtons_.clear();
  optionLabels_.clear();
  menu_ = nullptr;
}

void DialogueRunner::Choose(size_t index) {
  // Copied before ClearOptions, which sets menu_ to null.
  const DialogueStep* menu = menu_;
  if (!menu || index >= menu->options.size()) return;
  ClearOptions();
  Focus(nullptr);
  wait_ = Wait::None;
  stack_.push_back({&menu->options[index].steps, 0, menu});
  Advance(NowTicks());
}

// --- the end -------------------------------------------------------------------------

void DialogueRunner::Finish() {
  DialogueSpeaker* speaker = speaker_.Get();
  ClearOptions();
  Focus(nullptr);
  wait_ = Wait::None;
  line_ = nullptr;
  stack_.clear();
  speaker_.Reset();
  log_.push_back("end");
  if (speaker) {
    speaker->running = false;
    if (speaker->script()) speaker->script()->OnFinish();
  }
  // Cleared last, after the stack, line and menu pointers into it have been dropped.
  chain_.clear();
}

void DialogueRunner::SetPanel(bool on) {
  if (auto* p = dialoguePanel.Get()) p->SetActive(on);
}

void DialogueRunner::Focus(eng::UIButton* button) { focus_ = button; }

int64_t DialogueRunner::NowTicks() const { return Ticks(world().time.unscaledTime); }

// --- inspection ----------------------------------------------------------------------

std::string DialogueRunner::step() const {
  switch (wait_) {
    case Wait::Typing:
    case Wait::Pause:
    case Wait::Continue: return "TypeLine";
    case Wait::Menu: return "OptionMenu";
    case Wait::None: break;
  }
  return "";
}

std::string DialogueRunner::rawText() const {
  auto* t = lineText.Get();
  return t ? t->text : "";
}

std::vector<std::string> DialogueRunner::optionLabels() const { return optionLabels_; }

eng::UIButton* DialogueRunner::optionButtonAt(size_t i) const {
  return i < optionButtons_.size() ? optionButtons_[i].Get() : nullptr;
}

bool DialogueRunner::continueShown() const {
  auto* b = continueButton.Get();
  return b && b->gameObject().activeInHierarchy();
}

std::string DialogueRunner::focused() const {
  auto* b = focus_.Get();
  return b ? b->gameObject().name : "";
}
