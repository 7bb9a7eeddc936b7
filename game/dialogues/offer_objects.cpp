#include "game/dialogues/offer_objects.h"

#include <iterator>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/screens/gui_manager.h"
#include "game/state/stored_keys.h"
#include "game/state/translate_phrase.h"

namespace {

constexpr const char* kItemNames[] = {"PURPLE DIAMOND", "BLUE DIAMOND", "RED DIAMOND", "COUPON", "TREASURE", "KEY"};

// Until the offers' own scripts are in: the item's name and one choice that
// hands the end panel back.
class StandInOffer final : public DialogueScript {
 public:
  explicit StandInOffer(int kind) : kind_(kind) {}
  StepChain Create() override {
    std::string name = kind_ >= 0 && kind_ < int(std::size(kItemNames)) ? TranslatePhrase(kItemNames[kind_]) : "";
    return {ShowPanel(), TypeLine(0.3f, name),
            OptionMenu({MenuOption("OK", {RunAction("ShowAgainFinishPop", [] {
                                            if (auto* gui = GUIManager::Instance.Get()) gui->RestartPanel();
                                            if (auto* w = eng::World::Current()) w->store().SetInt(stored_keys::isItem, 0);
                                          }),
                                          HidePanel(), EndDialogue()})})};
  }

 private:
  int kind_;
};

}  // namespace

std::unique_ptr<DialogueScript> MakeOfferScript(int kind, const std::string&) {
  return std::make_unique<StandInOffer>(kind);
}
