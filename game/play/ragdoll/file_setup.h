#pragma once
// Sits on a ragdoll's root: the hidden-part colours of character 1, and the
// time scale and physics step a level's ragdoll starts with.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

class FileSetup : public eng::Component {
 public:
  std::array<eng::Color, 2> colorNormal{eng::Color::White(), eng::Color(0.82f, 0.82f, 0.82f, 1)};
  bool Intro = false;
  void OnStart() override;
};
