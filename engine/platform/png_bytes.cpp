/*
 * Converts between an Image and PNG bytes in memory through libpng's simplified API, with four
 * bytes per pixel and rows of width times four.
 */
#include "engine/platform/png_bytes.h"

#include "engine/render/png_image.h"

namespace eng {

std::string EncodePng(const Image& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0) {
    if (error) *error = "empty image";
    return {};
  }
  png_image png = RgbaPngImage(image);
  png_alloc_size_t size = 0;
  // With a null buffer libpng writes nothing and only reports the size needed, which the second
  // call then fills.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), image.width * 4, nullptr)) {
    if (error) *error = png.message;
    png_image_free(&png);
    return {};
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), image.width * 4, nullptr)) {
    if (error) *error = png.message;
    bytes.clear();
  } else {
    // The second call sets size to the bytes really written, so any excess is cut off.
    bytes.resize(size);
  }
  png_image_free(&png);
  return bytes;
}

bool DecodePng(std::string_view bytes, int maxSide, Image& out) {
  png_image png = EmptyPngImage();
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
  // The header's size is checked before the pixels are allocated, so a huge declared picture costs
  // no memory.
  if (png.width == 0 || png.height == 0 || png.width > png_uint_32(maxSide) || png.height > png_uint_32(maxSide)) {
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image(int(png.width), int(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), image.width * 4, nullptr)) {
    png_image_free(&png);
    return false;
  }
  // Only a complete decode reaches out; every failure above leaves it untouched.
  out = std::move(image);
  return true;
}

}  // namespace eng
