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

  /// The file name field has the keyboard.
  bool editingName() const { return editing_; }

  eng::RenderSpace space() const override { return eng::RenderSpace::Screen; }
  void OnStart() override;
  /// Presses and keys are taken here, not while drawing: a screenshot draws
  /// the panel again and must not press its buttons twice.
  void OnUpdate() override;
  void Draw(eng::DrawList& list, const eng::ViewTransform& view) override;

 private:
  void Press(eng::Vec2 at);
  void EditName(const std::string& edited);
  bool editing_ = false;
};
