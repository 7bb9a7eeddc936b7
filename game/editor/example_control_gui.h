#pragma once
// A developer panel (debug builds) for saving and loading the editor scene
// by hand, drawn with the immediate-mode GUI.
#include <string>

#include "engine/render/renderer.h"

class ExampleControlGUI : public eng::Renderer {
 public:
  bool Open = true;
  std::string sceneFileName;
  std::string selected;

  eng::RenderSpace space() const override { return eng::RenderSpace::Screen; }
  void OnStart() override;
  void Draw(eng::DrawList& list, const eng::ViewTransform& view) override;
};
