#pragma once
// The six item offers and what sets one apart from another: its text table,
// the coins a convert and an ad pay, its pending reward flag, the saved count
// a closed diamond leaves, and the click its close and back options play.
#include <cstddef>

#include "game/state/localization_system.h"

class DataManager;

enum class OfferKind { Diamond1, Diamond2, Diamond3, Discount, FreeSpin, UnlockMap };
inline constexpr int kOfferKindCount = 6;

struct OfferParams {
  OfferKind kind;
  const char* table;     ///< the text resource: slot rows, a column per language
  int amount;            ///< coins a convert pays (diamonds)
  int grant;             ///< coins the rewarded ad pays (diamonds)
  bool* flag;            ///< the pending reward the ad request sets; null without an ad
  void (DataManager::*remove)(int);  ///< the saved count a closed offer lowers, if any
  size_t clickClip;      ///< the Click clip of the back and close options
  const char* itemColor;  ///< the colour of the item in the texts
  float s3Pause, s4Pause;  ///< the question's two lines (English; the translations type S4 at 0.5)
};

const OfferParams& ParamsOf(OfferKind kind);
inline bool IsDiamond(OfferKind k) { return k == OfferKind::Diamond1 || k == OfferKind::Diamond2 || k == OfferKind::Diamond3; }
