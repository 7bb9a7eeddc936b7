/*
 * Builds the view transform from the object's position, offset and size.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"

namespace eng {

ViewTransform Camera::View(int screenWidth, int screenHeight) const {
  ViewTransform v;
  v.center = gameObject().position() + viewOffset;
  // The floor avoids dividing by zero; size 10 on 1080 rows gives 54.
  float size = orthographicSize > 0.01f ? orthographicSize : 0.01f;
  v.pixelsPerUnit = float(screenHeight) / (2 * size);
  v.screenWidth = float(screenWidth);
  v.screenHeight = float(screenHeight);
  return v;
}

}  // namespace eng
