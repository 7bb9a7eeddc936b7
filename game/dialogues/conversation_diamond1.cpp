// The purple diamond offer in its eleven languages.
#include "game/dialogues/offer_classes.h"

// Each row gives X a class name, the shared Diamond1 and a language. Row order is also the order
// of the entries in the returned vector.
#define DIAMOND1_OFFERS(X) \
  X(ConversationDiamond1, Diamond1, English) \
  X(ConversationDiamond1Arabic, Diamond1, Arabic) \
  X(ConversationDiamond1Chinese, Diamond1, Chinese) \
  X(ConversationDiamond1French, Diamond1, French) \
  X(ConversationDiamond1German, Diamond1, German) \
  X(ConversationDiamond1Italian, Diamond1, Italian) \
  X(ConversationDiamond1Japanese, Diamond1, Japanese) \
  X(ConversationDiamond1Korean, Diamond1, Korean) \
  X(ConversationDiamond1Poturguese, Diamond1, Portuguese) \
  X(ConversationDiamond1Russian, Diamond1, Russian) \
  X(ConversationDiamond1Spanish, Diamond1, Spanish)

// Expanding the same rows here and in Diamond1Offers lets a new language reach both through one
// added row.
DIAMOND1_OFFERS(OFFER_CLASS)

std::vector<OfferClass> Diamond1Offers() { return {DIAMOND1_OFFERS(OFFER_ENTRY)}; }
