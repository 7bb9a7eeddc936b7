#pragma once
// PNG encoding to memory, so a picture can go through an atomic file write.
#include <cstdint>
#include <string>

#include "engine/render/image.h"

namespace eng {

/// The PNG bytes of `image`; empty (with `*error` set) on failure.
std::string EncodePng(const Image& image, std::string* error);

}  // namespace eng
