#pragma once
// The delete icon on a drawn block: a tap removes the block.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/input/gestures.h"


class DeleteBlock : public eng::Component {
 public:
  bool isBlock = true;
  std::string destroyParticle;
  std::shared_ptr<eng::TapGestureRecognizer> tap = std::make_shared<eng::TapGestureRecognizer>();

  void Tap_Updated_Panel(eng::GestureRecognizer& g);
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
};
