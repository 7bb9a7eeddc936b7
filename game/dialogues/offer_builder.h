#pragma once
// Builds an offer's step chain from its kind's template, its parameters and
// its language's texts. A line whose slot the language lacks is left out
// with its pause; an option label missing in any language is an error.
#include "game/dialogues/offer_dialogue.h"

StepChain BuildOffer(OfferDialogue& offer);
