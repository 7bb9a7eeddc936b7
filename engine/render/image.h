#pragma once
// A CPU-side picture: the software renderer's target, the window's source
// texture and the screenshot format.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// One pixel, straight (not premultiplied) alpha.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

/// Width × height pixels, rows top to bottom, 4 bytes per pixel in R, G, B, A
/// order (the byte layout SDL calls RGBA32 and PNG calls RGBA).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Image() = default;
  Image(int w, int h) { Resize(w, h); }

  /// Sets the size; the content is undefined afterwards unless the size is unchanged.
  void Resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pixels.resize(static_cast<size_t>(width) * height * 4);
  }
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width * 4; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * 4; }
  Rgba8 At(int x, int y) const {
    const uint8_t* p = Row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void Set(int x, int y, Rgba8 c) {
    uint8_t* p = Row(y) + x * 4;
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
  }
};

/// Writes `image` as an 8-bit RGBA PNG. On failure returns false and, if
/// `error` is given, says why.
bool WritePng(const Image& image, const std::string& path, std::string* error);

/// Reads any PNG into 8-bit RGBA. On failure returns false, leaves `image`
/// empty and, if `error` is given, says why.
bool ReadPng(const std::string& path, Image* image, std::string* error);

}  // namespace eng
