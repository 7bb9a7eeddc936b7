// The coupon offer in its eleven languages.
#include "game/dialogues/offer_classes.h"

// The row order here is also the order of the entries in the vector: English comes first, Spanish
// last.
#define DISCOUNT_OFFERS(X) \
  X(ConversationDiscount, Discount, English) \
  X(ConversationDiscountArabic, Discount, Arabic) \
  X(ConversationDiscountChinese, Discount, Chinese) \
  X(ConversationDiscountFrench, Discount, French) \
  X(ConversationDiscountGerman, Discount, German) \
  X(ConversationDiscountItalian, Discount, Italian) \
  X(ConversationDiscountJapanese, Discount, Japanese) \
  X(ConversationDiscountKorean, Discount, Korean) \
  X(ConversationDiscountPortugese, Discount, Portuguese) \
  X(ConversationDiscountRussian, Discount, Russian) \
  X(ConversationDiscountSpanish, Discount, Spanish)

// X is a parameter, so the same rows serve two purposes: this pass gives them to OFFER_CLASS, the
// one below to OFFER_ENTRY.
DISCOUNT_OFFERS(OFFER_CLASS)

std::vector<OfferClass> DiscountOffers() { return {DISCOUNT_OFFERS(OFFER_ENTRY)}; }
