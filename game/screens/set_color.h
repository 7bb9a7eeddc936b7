#pragma once
// Tint their image, sprite or label with the stored theme colour just before
// their first frame.
#include "engine/core/component.h"

class SetColorImg : public eng::Component {
 public:
  void OnStart() override;
};

class SetColorSprite : public eng::Component {
 public:
  void OnStart() override;
};

class SetColorTx : public eng::Component {
 public:
  void OnStart() override;
};
