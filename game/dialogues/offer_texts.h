#pragma once
// The offers' text tables: per offer a tab-separated resource with a header
// "slot" then the eleven languages in the order of the stored language
// index, and one row per text slot ("S1", "S2", ...). A cell left empty is a
// slot that language does not have. Texts are taken exactly as written: no
// trimming, no normalisation.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "game/dialogues/offer_kinds.h"

class OfferTexts {
 public:
  /// Parses a table; std::runtime_error naming the line when its shape is wrong.
  static OfferTexts Parse(std::string_view tsv, std::string_view name);
  /// The table of an offer, read once from the text folder.
  static const OfferTexts& Of(OfferKind kind);

  /// The slot's text in a language; empty when the language has no such slot.
  const std::string& Text(std::string_view slot, Language language) const;

 private:
  std::map<std::string, std::array<std::string, kLanguageCount>, std::less<>> rows_;
};
