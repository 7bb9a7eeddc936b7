// The golden key offer in its eleven languages.
#include "game/dialogues/offer_classes.h"

// The macro is one logical line, so each row but the last must end in a backslash; a row added at
// the end needs one on the row before it.
#define UNLOCK_MAP_OFFERS(X) \
  X(ConversationUnlockMap, UnlockMap, English) \
  X(ConversationUnlockMapArabic, UnlockMap, Arabic) \
  X(ConversationUnlockMapChinese, UnlockMap, Chinese) \
  X(ConversationUnlockMapFrench, UnlockMap, French) \
  X(ConversationUnlockMapGerman, UnlockMap, German) \
  X(ConversationUnlockMapItalian, UnlockMap, Italian) \
  X(ConversationUnlockMapJapanese, UnlockMap, Japanese) \
  X(ConversationUnlockMapKorean, UnlockMap, Korean) \
  X(ConversationUnlockMapPortugese, UnlockMap, Portuguese) \
  X(ConversationUnlockMapRussian, UnlockMap, Russian) \
  X(ConversationUnlockMapSpanish, UnlockMap, Spanish)

// Both passes read the same rows, so a class made here also gets its entry below.
UNLOCK_MAP_OFFERS(OFFER_CLASS)

std::vector<OfferClass> UnlockMapOffers() { return {UNLOCK_MAP_OFFERS(OFFER_ENTRY)}; }
