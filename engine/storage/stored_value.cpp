/*
 * Maps a stored value to its type, type name and text, with the variant's index doubling as the
 * enum value.
 */
#include "engine/storage/stored_value.h"

#include <charconv>
#include <cmath>

namespace eng {

StoredType StoredTypeOf(const StoredValue& value) {
  // Holds only while StoredType and the alternatives of StoredValue keep the same order: index 1
  // is float and StoredType::Float is 1.
  return static_cast<StoredType>(value.index());
}

std::string_view StoredTypeName(StoredType type) {
  switch (type) {
    case StoredType::Int: return "int";
    case StoredType::Float: return "float";
    case StoredType::String: return "string";
  }
  return "unknown";
}

std::string StoredValueText(const StoredValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  const float f = std::get<float>(value);
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  // Shortest round-trip form, independent of the C locale.
  char buffer[32];
  // to_chars writes no terminating zero, so result.ptr marks the end; 0.1f gives "0.1".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
  return std::string(buffer, result.ptr);
}

}  // namespace eng
