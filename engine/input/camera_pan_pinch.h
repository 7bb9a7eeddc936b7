#pragma once
// Pans and zooms the orthographic camera on its object: two fingers drag
// the view and pinch its size; in the window the mouse wheel zooms and a
// right-button drag pans. Switch the component off to freeze the view.
#include <map>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class CameraPanPinch : public Component {
 public:
  float minSize = 3, maxSize = 30;
  float wheelStep = 0.1f;  ///< Size change per wheel notch, as a fraction.

  void OnUpdate() override;
  void OnDisable() override { touches_.clear(); }

 private:
  void Zoom(float factor);
  std::map<int, Vec2> touches_;
};

}  // namespace eng
