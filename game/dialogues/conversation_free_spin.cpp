// The treasure chest offer in its eleven languages.
#include "game/dialogues/offer_classes.h"

// The language is passed in the third column and not derived from the class name:
// ConversationFreeSpinChineses goes with Chinese.
#define FREE_SPIN_OFFERS(X) \
  X(ConversationFreeSpin, FreeSpin, English) \
  X(ConversationFreeSpinArabic, FreeSpin, Arabic) \
  X(ConversationFreeSpinChineses, FreeSpin, Chinese) \
  X(ConversationFreeSpinFrench, FreeSpin, French) \
  X(ConversationFreeSpinGerman, FreeSpin, German) \
  X(ConversationFreeSpinItalian, FreeSpin, Italian) \
  X(ConversationFreeSpinJapanese, FreeSpin, Japanese) \
  X(ConversationFreeSpinKorean, FreeSpin, Korean) \
  X(ConversationFreeSpinPortugese, FreeSpin, Portuguese) \
  X(ConversationFreeSpinRussian, FreeSpin, Russian) \
  X(ConversationFreeSpinSpanish, FreeSpin, Spanish)

// The class pass comes first, so the names exist before the list is expanded into the vector.
FREE_SPIN_OFFERS(OFFER_CLASS)

std::vector<OfferClass> FreeSpinOffers() { return {FREE_SPIN_OFFERS(OFFER_ENTRY)}; }
