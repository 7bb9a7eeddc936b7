#pragma once
// A CPU-side picture: the software renderer's target, the window's source
// texture and the screenshot format.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// One pixel, straight (not premultiplied) alpha.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

/// Width × height pixels, rows top to bottom, 4 bytes per pixel in R, G, B, A
/// order (the byte layout SDL calls RGBA32 and PNG calls RGBA). An image may
/// instead borrow memory it does not own, such as a window's texture, so the
/// renderer draws straight into what the window shows.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  ///< Empty while the image borrows.

  Image() = default;
  Image(int w, int h) { Resize(w, h); }

  /// An image over `w` × `h` pixels at `data`, `pitch` bytes from one row to
  /// the next, in B, G, R, A byte order when `blueFirst`. The memory must
  /// outlive the image's use.
  static Image Borrow(uint8_t* data, int w, int h, int pitch, bool blueFirst) {
    Image im;
    im.width = w > 0 ? w : 0;
    im.height = h > 0 ? h : 0;
    im.borrowed_ = data;
    im.pitch_ = pitch;
    im.blueFirst_ = blueFirst;
    return im;
  }
  bool borrowed() const { return borrowed_ != nullptr; }
  /// Bytes run B, G, R, A (a borrowed window surface); renderers swap red and blue.
  bool blueFirst() const { return blueFirst_; }

  /// Sets the size; the content is undefined afterwards unless the size is
  /// unchanged. A borrowed image asked for another size lets go of the
  /// memory and gets its own.
  void Resize(int w, int h) {
    w = w > 0 ? w : 0;
    h = h > 0 ? h : 0;
    if (borrowed_) {
      if (w == width && h == height) return;
      *this = Image();
    }
    width = w;
    height = h;
    pixels.resize(static_cast<size_t>(width) * height * 4);
  }
  uint8_t* Row(int y) {
    return borrowed_ ? borrowed_ + static_cast<size_t>(y) * pitch_ : pixels.data() + static_cast<size_t>(y) * width * 4;
  }
  const uint8_t* Row(int y) const { return const_cast<Image*>(this)->Row(y); }
  Rgba8 At(int x, int y) const {
    const uint8_t* p = Row(y) + x * 4;
    return blueFirst_ ? Rgba8{p[2], p[1], p[0], p[3]} : Rgba8{p[0], p[1], p[2], p[3]};
  }
  void Set(int x, int y, Rgba8 c) {
    uint8_t* p = Row(y) + x * 4;
    if (blueFirst_) std::swap(c.r, c.b);
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
  }

 private:
  uint8_t* borrowed_ = nullptr;
  int pitch_ = 0;
  bool blueFirst_ = false;
};

/// Writes `image` as an 8-bit RGBA PNG. On failure returns false and, if
/// `error` is given, says why.
bool WritePng(const Image& image, const std::string& path, std::string* error);

/// Reads any PNG into 8-bit RGBA. On failure returns false, leaves `image`
/// empty and, if `error` is given, says why.
bool ReadPng(const std::string& path, Image* image, std::string* error);

}  // namespace eng
