#pragma once
// The libpng simplified-API record our PNG readers and writers start from.
#include <png.h>

#include <cstring>

#include "engine/render/image.h"

namespace eng {

/// A cleared record, ready for a read.
inline png_image EmptyPngImage() {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  return png;
}

/// A record describing `image` as 8-bit RGBA, ready for a write.
inline png_image RgbaPngImage(const Image& image) {
  png_image png = EmptyPngImage();
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  return png;
}

}  // namespace eng
