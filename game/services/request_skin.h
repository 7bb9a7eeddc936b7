#pragma once
// The star button's store-review prompt: asks the store for a review flow
// and, when it is granted, launches it. What the player chose is never told
// to the game; an error ends the prompt without a word.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

class RequestSkin : public eng::Component {
 public:
  /// Starts one prompt; two presses ask twice, each on its own.
  void Request();

 private:
  eng::Sequence AppReview();
};
