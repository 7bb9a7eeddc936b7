// The blue diamond offer in its eleven languages.
#include "game/dialogues/offer_classes.h"

// Each row hands X a class name, an offer kind and a language, so one list can produce both the
// classes and the vector's entries.
#define DIAMOND2_OFFERS(X) \
  X(ConversationDiamond2, Diamond2, English) \
  X(ConversationDiamond2Arabic, Diamond2, Arabic) \
  X(ConversationDiamond2Chinese, Diamond2, Chinese) \
  X(ConversationDiamond2French, Diamond2, French) \
  X(ConversationDiamond2German, Diamond2, German) \
  X(ConversationDiamond2Italian, Diamond2, Italian) \
  X(ConversationDiamond2Japanese, Diamond2, Japanese) \
  X(ConversationDiamond2Korean, Diamond2, Korean) \
  X(ConversationDiamond2Portuguese, Diamond2, Portuguese) \
  X(ConversationDiamond2Russian, Diamond2, Russian) \
  X(ConversationDiamond2Spanish, Diamond2, Spanish)

// OFFER_CLASS is applied to each row at file scope, ahead of the vector that is filled from the
// same rows.
DIAMOND2_OFFERS(OFFER_CLASS)

std::vector<OfferClass> Diamond2Offers() { return {DIAMOND2_OFFERS(OFFER_ENTRY)}; }
