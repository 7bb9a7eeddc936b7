#pragma once
// The base of the item offers. Each offer class is one kind in one language;
// its chain comes from the one builder, and its actions are the operations
// here, set apart by the kind's parameters.
#include <string>

#include "game/dialogues/dialogue_script.h"
#include "game/dialogues/offer_kinds.h"
#include "game/screens/ui_sprite.h"

class OfferDialogue : public DialogueScript {
 public:
  OfferDialogue(OfferKind kind, Language language) : kind_(kind), language_(language) {}

  StepChain Create() override = 0;
  void OnFinish() override { DialogueScript::OnFinish(); }

  OfferKind kind() const { return kind_; }
  Language language() const { return language_; }
  /// The class's own name ("ConversationDiamond1Poturguese").
  virtual const char* ClassName() const = 0;

 protected:
  friend class OfferChainBuilder;

  // The actions the steps run.
  void Typing1();
  void Typing2();
  void PlaySoundClicked();
  void ConvertCoin();
  void WatchVideo();
  void WatchVideoDiscount();
  void WatchVideoFreeOpen();
  void ShowAgainFinishPop();
  void ShowAgainFinishPopFreeSpin();
  void ShowAgainFinishPopUnlockMap();
  void OpenNow();
  void UseItemUnlockMap();

 private:
  /// The ad request: with a rewarded ad loaded it shows it and leaves the
  /// reward pending; without one it says so and goes back to the outer menu.
  void RequestAd();

  OfferKind kind_;
  Language language_;
};

/// An offer that shows a head sprite on the panel's "NPCHeadImage" as it starts.
class ConversationWithImage : public OfferDialogue {
 public:
  using OfferDialogue::OfferDialogue;
  UISprite CharacterHeadSprite;
  void OnStart() override;
};
