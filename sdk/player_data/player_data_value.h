#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json/json.h"

namespace PlovanSDK {

// One value of the player data: none, a boolean, a 32- or 64-bit integer, a 32-bit float, a
// double, a text, or a nested JSON value read from the server.
using PlayerDataValue = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float,
                                     double, std::string, platform::json::JsonValue>;

// A text-to-value map that keeps its entries in insertion order (the order the snapshot and the
// setdata body are written in). Replacing a value keeps the entry's position.
class ValueMap {
 public:
  using Entry = std::pair<std::string, PlayerDataValue>;

  const PlayerDataValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Set(std::string key, PlayerDataValue value);
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  bool operator==(const ValueMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

// Conversions between value kinds, the usual numeric ones: between integer and floating kinds
// (floating to integer rounds to the nearest, ties to even), booleans as 1 and 0, numeric texts
// parsed (invariant form). None when the value does not convert.
namespace player_data_values {

std::optional<std::int64_t> ToInt64(const PlayerDataValue& value);
std::optional<std::int32_t> ToInt32(const PlayerDataValue& value);
std::optional<double> ToDouble(const PlayerDataValue& value);
std::optional<float> ToFloat(const PlayerDataValue& value);
std::optional<bool> ToBool(const PlayerDataValue& value);
// The value's text; none for none.
std::optional<std::string> ToText(const PlayerDataValue& value);

// None, or a nested JSON null.
bool IsNone(const PlayerDataValue& value);
// The same value: equal values of one kind, or numbers of any kinds (booleans apart) that are
// equal as doubles, so a 32-bit 9 written by the game and a 64-bit 9 read from JSON are one.
bool SameValue(const PlayerDataValue& a, const PlayerDataValue& b);

// The value as the snapshot and the setdata body write it: null, true/false, a quoted escaped
// text, a number in the shortest invariant form (null when not finite), an integer in decimal,
// a nested value as compact JSON.
std::string SerializeValue(const PlayerDataValue& value);

// A JSON value as the snapshot loader keeps it: whole numbers as 64-bit integers, numbers with a
// fraction as 32-bit floats, nested objects and arrays as their JSON text; texts, booleans and
// null as they are.
PlayerDataValue NormalizeJsonValue(const platform::json::JsonValue& value);

// A JSON value as the JSON reader gives it into a map: whole numbers as 64-bit integers, other
// numbers as doubles, texts, booleans, null, nested objects and arrays as JSON values.
PlayerDataValue FromJsonValue(const platform::json::JsonValue& value);

// The entries of a JSON object text, read by FromJsonValue; none with a message when the text is
// not a JSON object.
struct MapReadResult {
  std::optional<ValueMap> map;
  std::string error;
};
MapReadResult ReadMap(std::string_view text);

// The type names the server-data dump prints.
std::string_view TypeName(const PlayerDataValue& value);

// The value converted to T (bool, a text, float, double or an integer type), or the fallback when
// there is no value or it does not convert.
template <class T>
T ConvertOr(const PlayerDataValue* value, T fallback) {
  if (value == nullptr) return fallback;
  std::optional<T> converted;
  if constexpr (std::is_same_v<T, bool>) {
    converted = ToBool(*value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    converted = ToText(*value);
  } else if constexpr (std::is_same_v<T, float>) {
    converted = ToFloat(*value);
  } else if constexpr (std::is_floating_point_v<T>) {
    converted = ToDouble(*value);
  } else if constexpr (std::is_integral_v<T>) {
    const std::optional<std::int64_t> wide = ToInt64(*value);
    if (wide && std::in_range<T>(*wide)) converted = static_cast<T>(*wide);
  } else {
    static_assert(std::is_same_v<T, void>, "no conversion of player data to this type");
  }
  return converted ? *converted : fallback;
}

}  // namespace player_data_values

}  // namespace PlovanSDK
