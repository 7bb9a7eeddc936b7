/*
 * Redraws the world in software to make a picture, and can save it as a PNG or cut a part out of
 * it. SaveScreenshot checks the name, captures, encodes and writes, stopping at the first step
 * that fails.
 */
#include "engine/platform/screen_capture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/world.h"
#include "engine/platform/png_bytes.h"
#include "engine/platform/safe_file_name.h"
#include "engine/render/draw_list.h"
#include "engine/render/software_renderer.h"
#include "engine/storage/atomic_file.h"
#include "engine/text/text_engine.h"

namespace eng {

ScreenCapture::ScreenCapture(World& world, TextEngine* text) : world_(world), text_(text) {}
// Defined here because the header only declares TextEngine, and unique_ptr needs the full type to
// delete it.
ScreenCapture::~ScreenCapture() = default;

void ScreenCapture::Capture(Image& image, bool screenSpace) {
  if (!text_) {
    // The engine made here is kept, so later captures reuse it.
    ownText_ = std::make_unique<TextEngine>();
    text_ = ownText_.get();
  }
  DrawList list(world_.screenWidth(), world_.screenHeight());
  world_.Render(list, screenSpace);
  SoftwareRenderer(text_).Render(list, image);
}

std::string ScreenCapture::SaveScreenshot(const std::string& folder, const std::string& fileName, std::string* error) {
  if (folder.empty() || !IsSafeFileName(fileName)) {
    if (error) *error = folder.empty() ? "no data folder" : "unsafe file name";
    return {};
  }
  Image image;
  Capture(image);
  std::string png = EncodePng(image, error);
  // EncodePng has already filled in the error.
  if (png.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string path = (std::filesystem::path(folder) / fileName).string();
  if (!WriteFileAtomically(path, png, error)) return {};
  return path;
}

Image CropImage(const Image& image, Rect pixels) {
  // Edges round outwards so partly covered pixels are kept: x from 10.4 to 20.2 becomes columns 10
  // up to but not including 21, 11 wide.
  int x0 = std::max(0, int(std::floor(pixels.min.x)));
  int y0 = std::max(0, int(std::floor(pixels.min.y)));
  int x1 = std::min(image.width, int(std::ceil(pixels.max.x)));
  int y1 = std::min(image.height, int(std::ceil(pixels.max.y)));
  if (x1 <= x0 || y1 <= y0) return {};
  Image out(x1 - x0, y1 - y0);
  for (int y = y0; y < y1; ++y) std::memcpy(out.Row(y - y0), image.Row(y) + size_t(x0) * 4, size_t(x1 - x0) * 4);
  return out;
}

}  // namespace eng
