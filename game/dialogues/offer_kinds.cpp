/*
 * Keeps one fixed row of parameters for each item offer and returns the row of a given kind. The
 * rows are read in place and never copied or changed here.
 */
#include "game/dialogues/offer_kinds.h"

#include "game/state/bad_logic.h"
#include "game/state/data_manager.h"

namespace {

// Rows must stand in the order of the OfferKind values, because ParamsOf indexes by that value and
// doesn't check the row's own kind.
const OfferParams kParams[kOfferKindCount] = {
    {OfferKind::Diamond1, "offer_diamond1.tsv", 500, 1000, &BadLogic::isWatchVideoDiamond1, &DataManager::RemoveDiamond1,
     3, "#CA8BFF", 0.3f, 0.5f},
    {OfferKind::Diamond2, "offer_diamond2.tsv", 1000, 2000, &BadLogic::isWatchVideoDiamond2,
     &DataManager::RemoveDiamond2, 3, "#00A4EC", 0.3f, 0.5f},
    {OfferKind::Diamond3, "offer_diamond3.tsv", 1500, 3000, &BadLogic::isWatchVideoDiamond3,
     &DataManager::RemoveDiamond3, 3, "#FF0000", 0.2f, 0.4f},
    {OfferKind::Discount, "offer_discount.tsv", 0, 0, &BadLogic::isWatchVideoDiscount, nullptr, 3, "#ff5959", 0.3f, 0.5f},
    {OfferKind::FreeSpin, "offer_freespin.tsv", 0, 0, &BadLogic::isWatchVideoFreeOpen, nullptr, 0, "#FF9600", 0.3f, 0.3f},
    {OfferKind::UnlockMap, "offer_unlockmap.tsv", 0, 0, nullptr, nullptr, 3, "#FF9600", 0.3f, 0.3f},
};

}  // namespace

const OfferParams& ParamsOf(OfferKind kind) { return kParams[int(kind)]; }
