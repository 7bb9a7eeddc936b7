/*
 * Joins the class lists of the six kinds into one table and searches it by kind and language or by
 * class name. MakeOfferScript uses that search to turn a plain number and a language name into a
 * new dialogue object.
 */
#include "game/dialogues/offer_objects.h"

#include "game/dialogues/offer_classes.h"

// The table is built on the first call and never changed afterwards, so the pointers
// FindOfferClass returns stay valid.
const std::vector<OfferClass>& OfferClasses() {
  static const std::vector<OfferClass> all = [] {
    std::vector<OfferClass> out;
    for (auto kind : {Diamond1Offers, Diamond2Offers, Diamond3Offers, DiscountOffers, FreeSpinOffers, UnlockMapOffers})
      for (const OfferClass& c : kind()) out.push_back(c);
    return out;
  }();
  return all;
}

const OfferClass* FindOfferClass(OfferKind kind, Language language) {
  for (const OfferClass& c : OfferClasses())
    if (c.kind == kind && c.language == language) return &c;
  return nullptr;
}

const OfferClass* FindOfferClass(std::string_view name) {
  for (const OfferClass& c : OfferClasses())
    if (name == c.name) return &c;
  return nullptr;
}

// The range test comes before the cast to OfferKind. A number outside 0 to 5, or a language name
// that doesn't match exactly, gives null.
std::unique_ptr<DialogueScript> MakeOfferScript(int kind, const std::string& language) {
  if (kind < 0 || kind >= kOfferKindCount) return nullptr;
  for (int l = 0; l < kLanguageCount; ++l)
    if (language == LanguageName(Language(l)))
      if (const OfferClass* c = FindOfferClass(OfferKind(kind), Language(l))) return c->make();
  return nullptr;
}
