/*
 * Moves pictures between Image and PNG files through libpng's simplified API. Both directions use
 * tightly packed RGBA rows of width * 4 bytes, and both release the png_image record on success
 * and on failure once libpng has worked with it.
 */
#include "engine/render/image.h"

#include "engine/render/png_image.h"

namespace eng {
namespace {

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

}  // namespace

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  if (image.width <= 0 || image.height <= 0) {
    SetError(error, "cannot write an empty image to " + path);
    return false;
  }
  png_image png = RgbaPngImage(image);
  const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width * 4, nullptr);
  if (!ok) SetError(error, "cannot write " + path + ": " + png.message);
  png_image_free(&png);
  return ok != 0;
}

bool ReadPng(const std::string& path, Image* image, std::string* error) {
  *image = Image();
  png_image png = EmptyPngImage();
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    SetError(error, "cannot read " + path + ": " + png.message);
    png_image_free(&png);
    return false;
  }
  // Set between the two read calls: the header is known by now, and finish_read converts the
  // file's own format to this one.
  png.format = PNG_FORMAT_RGBA;
  // Decoding into a local keeps a half-read picture out of the caller's image.
  Image result(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, result.pixels.data(), result.width * 4, nullptr)) {
    SetError(error, "cannot decode " + path + ": " + png.message);
    png_image_free(&png);
    return false;
  }
  png_image_free(&png);
  *image = std::move(result);
  return true;
}

}  // namespace eng
