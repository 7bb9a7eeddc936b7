#pragma once
// The offer classes: one per kind and language, each a thin final class
// whose chain comes from the builder. A class file lists its kind's eleven
// classes once, as X(class name, kind, language), and makes both the classes
// and their table entries from that list.
#include <memory>
#include <string_view>
#include <vector>

#include "game/dialogues/offer_builder.h"
#include "game/dialogues/offer_dialogue.h"

struct OfferClass {
  const char* name;
  OfferKind kind;
  Language language;
  std::unique_ptr<OfferDialogue> (*make)();
};

#define OFFER_CLASS(Name, Kind, Lang)                                       \
  class Name final : public OfferDialogue {                                 \
   public:                                                                  \
    Name() : OfferDialogue(OfferKind::Kind, Language::Lang) {}              \
    StepChain Create() override { return BuildOffer(*this); }               \
    void OnFinish() override { OfferDialogue::OnFinish(); }                 \
    const char* ClassName() const override { return #Name; }                \
  };

#define OFFER_ENTRY(Name, Kind, Lang) \
  OfferClass{#Name, OfferKind::Kind, Language::Lang, []() -> std::unique_ptr<OfferDialogue> { return std::make_unique<Name>(); }},

std::vector<OfferClass> Diamond1Offers();
std::vector<OfferClass> Diamond2Offers();
std::vector<OfferClass> Diamond3Offers();
std::vector<OfferClass> DiscountOffers();
std::vector<OfferClass> FreeSpinOffers();
std::vector<OfferClass> UnlockMapOffers();

/// All 66, kind by kind.
const std::vector<OfferClass>& OfferClasses();
/// The class of a kind in a language; null when there is none.
const OfferClass* FindOfferClass(OfferKind kind, Language language);
const OfferClass* FindOfferClass(std::string_view name);
