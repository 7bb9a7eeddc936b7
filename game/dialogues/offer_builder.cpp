#include "game/dialogues/offer_builder.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "game/dialogues/offer_texts.h"

namespace {

using MaybeStep = std::optional<DialogueStep>;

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
    OfferDialogue* offer = &offer_;
    return RunAction(name, [offer, op] { (offer->*op)(); });
  }
  // The question's second line: the diamonds' translations wait 0.5 s after it.
  float S4Pause() const {
    return IsDiamond(params_.kind) && lang_ != Language::English ? 0.5f : params_.s4Pause;
  }
  StepChain Closing(const char* name, void (OfferDialogue::*op)()) const {
    return {Act(name, op), HidePanel(), EndDialogue()};
  }
  StepChain Then(StepChain head, const StepChain& tail) const {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }

  StepChain Diamond() const {
    using O = OfferDialogue;
    const StepChain convert = Closing("ConvertCoin", &O::ConvertCoin);
    return Steps({ShowPanel(), Line("S1", 0.3f),
                  OptionMenu({
                      MenuOption(Label("S2"),
                                 Steps({Act("Typing1", &O::Typing1), Line("S3", params_.s3Pause), Line("S4", S4Pause()),
                                        OptionMenu({
                                            MenuOption(Label("S5"), Then(Steps({Act("Typing1", &O::Typing1), Line("S6", 0.1f),
                                                                                Line("S7", 0.3f, true)}),
                                                                         convert)),
                                            MenuOption(Label("S8"), Then(Steps({Act("Typing1", &O::Typing1),
                                                                                Line("S9", 0.3f, true)}),
                                                                         Closing("WatchVideo", &O::WatchVideo))),
                                            MenuOption(Label("S10"), {Act("PlaySoundClicked", &O::PlaySoundClicked), BackToMenu()}),
                                        })})),
                      MenuOption(Label("S11"), Then(Steps({Act("Typing1", &O::Typing1), Line("S12", 0.3f, true)}), convert)),
                      MenuOption(Label("S13"), Then({Act("PlaySoundClicked", &O::PlaySoundClicked)},
                                                    Closing("ShowAgainFinishPop", &O::ShowAgainFinishPop))),
                  })});
  }

  StepChain Coupon() const {
    using O = OfferDialogue;
    const StepChain save = Then({Act("PlaySoundClicked", &O::PlaySoundClicked)},
                                Closing("ShowAgainFinishPop", &O::ShowAgainFinishPop));
    const StepChain watch = Closing("WatchVideoDiscount", &O::WatchVideoDiscount);
    return Steps({ShowPanel(), Line("S1", 0.3f),
                  OptionMenu({
                      MenuOption(Label("S2"),
                                 Steps({Act("Typing2", &O::Typing2), Line("S3", params_.s3Pause), Line("S4", S4Pause()),
                                        OptionMenu({
                                            MenuOption(Label("S5"), Then(Steps({Act("Typing1", &O::Typing1), Line("S6", 0.1f),
                                                                                Line("S7", 0.3f, true)}),
                                                                         watch)),
                                            MenuOption(Label("S8"), save),
                                        })})),
                      MenuOption(Label("S9"),
                                 Then(Steps({Act("Typing1", &O::Typing1), Line("S10", 0.1f), Line("S11", 0.3f, true)}), watch)),
                      MenuOption(Label("S12"), save),
                  })});
  }

  StepChain Treasure() const {
    using O = OfferDialogue;
    const StepChain open = Closing("OpenNow", &O::OpenNow);
    return Steps({ShowPanel(), Line("S1", 0.5f),
                  OptionMenu({
                      MenuOption(Label("S2"),
                                 Steps({Act("Typing2", &O::Typing2), Line("S3", params_.s3Pause), Line("S4", S4Pause()),
                                        OptionMenu({
                                            MenuOption(Label("S5"), Then(Steps({Act("Typing1", &O::Typing1), Line("S6", 0.1f),
                                                                                Line("S7", 0.3f, true)}),
                                                                         open)),
                                            MenuOption(Label("S8"), Then(Steps({Act("Typing2", &O::Typing2), Line("S9", 0.2f),
                                                                                Line("S10", 0.2f, true)}),
                                                                         Closing("WatchVideoFreeOpen", &O::WatchVideoFreeOpen))),
                                            MenuOption(Label("S11"), {Act("PlaySoundClicked", &O::PlaySoundClicked), BackToMenu()}),
                                        })})),
                      MenuOption(Label("S12"),
                                 Then(Steps({Act("Typing1", &O::Typing1), Line("S13", 0.1f), Line("S14", 0.3f, true)}), open)),
                      MenuOption(Label("S15"), Then({Act("PlaySoundClicked", &O::PlaySoundClicked)},
                                                    Closing("ShowAgainFinishPopFreeSpin", &O::ShowAgainFinishPopFreeSpin))),
                  })});
  }

  StepChain Key() const {
    using O = OfferDialogue;
    const StepChain play = Closing("UseItemUnlockMap", &O::UseItemUnlockMap);
    const StepChain close = Closing("ShowAgainFinishPopUnlockMap", &O::ShowAgainFinishPopUnlockMap);
    return Steps({ShowPanel(), Line("S1", 0.5f),
                  OptionMenu({
                      MenuOption(Label("S2"),
                                 Steps({Act("Typing2", &O::Typing2), Line("S3", params_.s3Pause), Line("S4", S4Pause()),
                                        OptionMenu({
                                            MenuOption(Label("S5"), Then(Steps({Act("Typing1", &O::Typing1), Line("S6", 0.1f),
                                                                                Line("S7", 0.3f, true)}),
                                                                         play)),
                                            MenuOption(Label("S8"), {Act("PlaySoundClicked", &O::PlaySoundClicked), BackToMenu()}),
                                            MenuOption(Label("S9"), Then({Act("PlaySoundClicked", &O::PlaySoundClicked)}, close)),
                                        })})),
                      MenuOption(Label("S10"),
                                 Then(Steps({Act("Typing1", &O::Typing1), Line("S11", 0.1f), Line("S12", 0.3f, true)}), play)),
                      MenuOption(Label("S13"), close),  // this close plays no click of its own
                  })});
  }

  OfferDialogue& offer_;
  const OfferParams& params_;
  const OfferTexts& texts_;
  Language lang_;
};

StepChain BuildOffer(OfferDialogue& offer) { return OfferChainBuilder(offer).Build(); }
