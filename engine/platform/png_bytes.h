#pragma once
// PNG encoding to memory, so a picture can go through an atomic file write.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace eng {

/// The PNG bytes of `image`; empty (with `*error` set) on failure.
std::string EncodePng(const Image& image, std::string* error);

/// The picture in PNG `bytes`; false for bytes that are not a PNG or a
/// picture wider or taller than `maxSide`.
bool DecodePng(std::string_view bytes, int maxSide, Image& out);

}  // namespace eng
