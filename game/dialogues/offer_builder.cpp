/*
 * Turns an offer's texts and parameters into the step chain its dialogue runs. Build picks one of
 * four layouts by offer kind; each passes its own options to Frame, which wraps them in the common
 * opening and two levels of menus. Small helpers make the pieces: Line and Label look up a text
 * slot in the offer's language, Act ties a step to an OfferDialogue method, and Closing ends a
 * branch. No action is performed here; they run later, when the runner reaches them.
 */
#include "game/dialogues/offer_builder.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/dialogues/offer_texts.h"

namespace {

using MaybeStep = std::optional<DialogueStep>;

// Elements of an initializer_list are const, so each step is copied. An element without a value is
// left out, which is how a missing line disappears from the chain.
StepChain Steps(std::initializer_list<MaybeStep> steps) {
  StepChain out;
  for (const MaybeStep& s : steps)
    if (s) out.push_back(*s);
  return out;
}

}  // namespace

// One builder per run: the offer, its texts and the language.
class OfferChainBuilder {
 public:
  explicit OfferChainBuilder(OfferDialogue& offer)
      : offer_(offer), params_(ParamsOf(offer.kind())), texts_(OfferTexts::Of(offer.kind())), lang_(offer.language()) {}

  StepChain Build() {
    switch (offer_.kind()) {
      case OfferKind::Diamond1:
      case OfferKind::Diamond2:
      case OfferKind::Diamond3: return Diamond();
      case OfferKind::Discount: return Coupon();
      case OfferKind::FreeSpin: return Treasure();
      case OfferKind::UnlockMap: return Key();
    }
    return {};
  }

 private:
  MaybeStep Line(const char* slot, float pause, bool waitForContinue = false) const {
    const std::string& text = texts_.Text(slot, lang_);
    // A line may be missing in a language and is then skipped; an option may not, so Label throws
    // instead.
    if (text.empty()) return std::nullopt;
    return TypeLine(pause, text, waitForContinue);
  }
  std::string Label(const char* slot) const {
    const std::string& text = texts_.Text(slot, lang_);
    if (text.empty())
      throw std::runtime_error(std::string(params_.table) + ": option " + slot + " has no text in " +
                               std::string(LanguageName(lang_)));
    return text;
  }
  DialogueStep Act(const char* name, void (OfferDialogue::*op)()) const {
    // Captures the offer and not the builder, which is a temporary in BuildOffer and gone before
    // the action runs. The offer must outlive the chain.
    OfferDialogue* offer = &offer_;
    return RunAction(name, [offer, op] { (offer->*op)(); });
  }
  DialogueStep Typing1() const { return Act("Typing1", &OfferDialogue::Typing1); }
  DialogueStep Typing2() const { return Act("Typing2", &OfferDialogue::Typing2); }
  DialogueStep Click() const { return Act("PlaySoundClicked", &OfferDialogue::PlaySoundClicked); }
  // The question's second line: the diamonds' translations wait 0.5 s after it.
  float S4Pause() const {
    return IsDiamond(params_.kind) && lang_ != Language::English ? 0.5f : params_.s4Pause;
  }
  StepChain Closing(const char* name, void (OfferDialogue::*op)()) const {
    // The action comes first because it can still ask for the outer menu, as RequestAd does when
    // no ad is loaded; the panel then stays up.
    return {Act(name, op), HidePanel(), EndDialogue()};
  }
  StepChain Then(StepChain head, const StepChain& tail) const {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }
  StepChain ClickThen(const StepChain& closing) const { return Then({Click()}, closing); }
  StepChain Back() const { return {Click(), BackToMenu()}; }

  // Every offer opens the same way: the panel, the greeting, then the menu;
  // its first option asks how to use the item (S3, S4) and opens `answers`.
  StepChain Frame(float greetingPause, DialogueStep questionTyping, std::vector<DialogueOption> answers,
                  std::vector<DialogueOption> others) const {
    // The inner menu sits inside the first option's steps, one level down, so BackToMenu in one of
    // its answers returns to the menu built here.
    std::vector<DialogueOption> options{
        MenuOption(Label("S2"), Steps({questionTyping, Line("S3", params_.s3Pause), Line("S4", S4Pause()),
                                       OptionMenu(std::move(answers))}))};
    for (DialogueOption& o : others) options.push_back(std::move(o));
    return Steps({ShowPanel(), Line("S1", greetingPause), OptionMenu(std::move(options))});
  }
  // A yes: two typed lines, the last waiting for continue, then `closing`.
  DialogueOption Accept(const char* label, const char* first, const char* second, const StepChain& closing) const {
    // If `second` has no text in the language, the wait for continue goes with it, and `closing`
    // follows after the 0.1 s pause of `first`.
    return MenuOption(Label(label), Then(Steps({Typing1(), Line(first, 0.1f), Line(second, 0.3f, true)}), closing));
  }

  StepChain Diamond() const {
    using O = OfferDialogue;
    // Used by two branches, S5 and S11; each option gets its own copy.
    const StepChain convert = Closing("ConvertCoin", &O::ConvertCoin);
    return Frame(0.3f, Typing1(),
                 {Accept("S5", "S6", "S7", convert),
                  MenuOption(Label("S8"),
                             Then(Steps({Typing1(), Line("S9", 0.3f, true)}), Closing("WatchVideo", &O::WatchVideo))),
                  MenuOption(Label("S10"), Back())},
                 {MenuOption(Label("S11"), Then(Steps({Typing1(), Line("S12", 0.3f, true)}), convert)),
                  MenuOption(Label("S13"), ClickThen(Closing("ShowAgainFinishPop", &O::ShowAgainFinishPop)))});
  }

  StepChain Coupon() const {
    using O = OfferDialogue;
    // Both refusals, S8 and S12, end the dialogue the same way; this layout has no option that
    // goes back.
    const StepChain save = ClickThen(Closing("ShowAgainFinishPop", &O::ShowAgainFinishPop));
    const StepChain watch = Closing("WatchVideoDiscount", &O::WatchVideoDiscount);
    return Frame(0.3f, Typing2(), {Accept("S5", "S6", "S7", watch), MenuOption(Label("S8"), save)},
                 {Accept("S9", "S10", "S11", watch), MenuOption(Label("S12"), save)});
  }

  StepChain Treasure() const {
    using O = OfferDialogue;
    const StepChain open = Closing("OpenNow", &O::OpenNow);
    // S8 leads to the video. If no ad is loaded, the player lands on the outer menu with S2, S12
    // and S15, not on the inner one with S5, S8 and S11.
    return Frame(0.5f, Typing2(),
                 {Accept("S5", "S6", "S7", open),
                  MenuOption(Label("S8"), Then(Steps({Typing2(), Line("S9", 0.2f), Line("S10", 0.2f, true)}),
                                               Closing("WatchVideoFreeOpen", &O::WatchVideoFreeOpen))),
                  MenuOption(Label("S11"), Back())},
                 {Accept("S12", "S13", "S14", open),
                  MenuOption(Label("S15"),
                             ClickThen(Closing("ShowAgainFinishPopFreeSpin", &O::ShowAgainFinishPopFreeSpin)))});
  }

  StepChain Key() const {
    using O = OfferDialogue;
    const StepChain play = Closing("UseItemUnlockMap", &O::UseItemUnlockMap);
    // Kept without a click, so that S9 can add one through ClickThen while S13 uses it as it is.
    const StepChain close = Closing("ShowAgainFinishPopUnlockMap", &O::ShowAgainFinishPopUnlockMap);
    return Frame(0.5f, Typing2(),
                 {Accept("S5", "S6", "S7", play), MenuOption(Label("S8"), Back()),
                  MenuOption(Label("S9"), ClickThen(close))},
                 {Accept("S10", "S11", "S12", play),
                  MenuOption(Label("S13"), close)});  // this close plays no click of its own
  }

  OfferDialogue& offer_;
  const OfferParams& params_;
  const OfferTexts& texts_;
  Language lang_;
};

StepChain BuildOffer(OfferDialogue& offer) { return OfferChainBuilder(offer).Build(); }
