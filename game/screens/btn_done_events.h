#pragma once
// The end panel's item reveal: its sound event, and the button that starts
// the offer dialogue of the revealed item.
#include "engine/core/component.h"

class BtnDoneEvents : public eng::Component {
 public:
  /// Animation event: the Click[5] sound.
  void APlaySound();
  /// Starts the registered offer dialogue nearest to this object; nothing
  /// once the item is used, the end panel back when no offer is registered.
  void StartConversation();

  bool HandleMessage(const std::string& name) override;
};
