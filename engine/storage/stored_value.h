#pragma once
// The values a key of the key-value store can hold, shared by the store and by
// whoever dumps its contents.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

/// The type a stored key currently holds; a key holds exactly one at a time.
enum class StoredType { Int, Float, String };

/// A stored value; the alternative tells its type (in the order of StoredType).
using StoredValue = std::variant<std::int32_t, float, std::string>;

/// The type of a stored value.
StoredType StoredTypeOf(const StoredValue& value);

/// "int", "float" or "string", as a state dump spells them.
std::string_view StoredTypeName(StoredType type);

/// The value as text: decimal ints, floats in their shortest form that reads back
/// to the same float ("nan", "inf" and "-inf" for the non-finite ones), strings as they are.
std::string StoredValueText(const StoredValue& value);

/// One key with its value, as listed by KeyValueStore::AllEntries.
struct StoredEntry {
  std::string key;
  StoredValue value;

  StoredType Type() const { return StoredTypeOf(value); }
  std::string ValueText() const { return StoredValueText(value); }
  bool operator==(const StoredEntry&) const = default;
};

}  // namespace eng
