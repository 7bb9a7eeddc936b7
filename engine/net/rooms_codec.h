#pragma once
// Bytes <-> rooms messages. Byte 0 is the type, integers are little-endian,
// a string is a u8 length and its bytes, a value is a u8 tag (1 bool, 2 int,
// 3 float, 4 string) and its payload, a property set is a u8 count of pairs.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/net/rooms_protocol.h"

namespace eng::rooms {

std::vector<uint8_t> Encode(const Message& message);

/// The message in `bytes`, or nothing when they are truncated, carry unknown
/// tags or types, or have bytes left over. Never reads past the span.
std::optional<Message> Decode(std::span<const uint8_t> bytes);

}  // namespace eng::rooms
