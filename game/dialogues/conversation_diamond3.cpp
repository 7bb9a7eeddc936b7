// The red diamond offer in its eleven languages.
#include "game/dialogues/offer_classes.h"

// The rows stay in one list so that a language added or removed here changes the classes and
// Diamond3Offers() together.
#define DIAMOND3_OFFERS(X) \
  X(ConversationDiamond3, Diamond3, English) \
  X(ConversationDiamond3Arabic, Diamond3, Arabic) \
  X(ConversationDiamond3Chinese, Diamond3, Chinese) \
  X(ConversationDiamond3French, Diamond3, French) \
  X(ConversationDiamond3German, Diamond3, German) \
  X(ConversationDiamond3Italian, Diamond3, Italian) \
  X(ConversationDiamond3Japanese, Diamond3, Japanese) \
  X(ConversationDiamond3Korean, Diamond3, Korean) \
  X(ConversationDiamond3Portugese, Diamond3, Portuguese) \
  X(ConversationDiamond3Russian, Diamond3, Russian) \
  X(ConversationDiamond3Spanish, Diamond3, Spanish)

// Expanded before the function below because its entries take the same class names, and C++ needs
// a name declared before use.
DIAMOND3_OFFERS(OFFER_CLASS)

std::vector<OfferClass> Diamond3Offers() { return {DIAMOND3_OFFERS(OFFER_ENTRY)}; }
