#include "sdk/player_data/player_data_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "sdk/core/ascii_text.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

// Searches from the front and returns null for a missing key. The pointer leads into the map's own
// entry, so use it before the map changes.
const PlayerDataValue* ValueMap::Find(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Replacing keeps the entry's place and a new key goes to the end, so keys stay unique and the
// order is that of first insertion: a=1, b=2, a=3 gives a=3, b=2.
void ValueMap::Set(std::string key, PlayerDataValue value) {
  for (auto& [name, existing] : entries_) {
    if (name == key) {
      existing = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

namespace player_data_values {

namespace {

// Joins several lambdas into one visitor for std::visit. Overload resolution prefers the exact
// type, so a bool reaches the bool handler and not an integer one.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = ascii::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return number;
}

// Rounds to the nearest whole number, with halves going to the even one: 2.5 gives 2 and 3.5 gives
// 4. NaN and infinity give none.
std::optional<std::int64_t> RoundToInt64(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // ties to even in the default rounding mode
  // 2^63 is exact in a double, so the bounds compare without rounding.
  constexpr double kLimit = 9223372036854775808.0;
  // Casting a double outside the target range is undefined behaviour. The lower bound itself fits
  // in 64 bits but the upper one does not, hence the different comparisons.
  if (rounded < -kLimit || rounded >= kLimit) return std::nullopt;
  return static_cast<std::int64_t>(rounded);
}

std::optional<double> JsonNumber(const platform::json::JsonValue& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<double>();
}

std::string ShortestNumber(double value) {
  // JSON has no NaN or infinity, so null keeps the written text readable.
  if (!std::isfinite(value)) return "null";
  return fmt::format("{}", value);
}

// Formats the float itself and not a widened copy: 0.1f gives 0.1, while as a double it would show
// the digits of its rounding error.
std::string ShortestNumber(float value) {
  if (!std::isfinite(value)) return "null";
  return fmt::format("{}", value);
}

}  // namespace

// Fractions round when they are stored as numbers, but a text has to be a whole number already:
// 2.7 gives 3, the text "2.7" gives none.
std::optional<std::int64_t> ToInt64(const PlayerDataValue& value) {
  return std::visit(Overloaded{
                        [](std::nullptr_t) -> std::optional<std::int64_t> { return std::nullopt; },
                        [](bool v) -> std::optional<std::int64_t> { return v ? 1 : 0; },
                        [](std::int32_t v) -> std::optional<std::int64_t> { return v; },
                        [](std::int64_t v) -> std::optional<std::int64_t> { return v; },
                        [](float v) { return RoundToInt64(v); },
                        [](double v) { return RoundToInt64(v); },
                        [](const std::string& v) { return ParseNumber<std::int64_t>(v); },
                        [](const platform::json::JsonValue& v) -> std::optional<std::int64_t> {
                          // An unsigned number takes the path through double, where RoundToInt64
                          // refuses 2^63 and above instead of letting it wrap to a negative value.
                          if (v.is_number_integer() && !v.is_number_unsigned())
                            return v.get<std::int64_t>();
                          if (auto number = JsonNumber(v)) return RoundToInt64(*number);
                          return std::nullopt;
                        },
                    },
                    value);
}

std::optional<std::int32_t> ToInt32(const PlayerDataValue& value) {
  const std::optional<std::int64_t> wide = ToInt64(value);
  // A value outside 32 bits gives none and is not cut off: 2147483647 passes, 2147483648 does not.
  if (!wide || !std::in_range<std::int32_t>(*wide)) return std::nullopt;
  return static_cast<std::int32_t>(*wide);
}

// Whole numbers above 2^53 may be rounded to the nearest double, so code that needs them exact
// should use ToInt64.
std::optional<double> ToDouble(const PlayerDataValue& value) {
  return std::visit(
      Overloaded{
          [](std::nullptr_t) -> std::optional<double> { return std::nullopt; },
          [](bool v) -> std::optional<double> { return v ? 1.0 : 0.0; },
          [](std::int32_t v) -> std::optional<double> { return v; },
          [](std::int64_t v) -> std::optional<double> { return static_cast<double>(v); },
          [](float v) -> std::optional<double> { return v; },
          [](double v) -> std::optional<double> { return v; },
          [](const std::string& v) { return ParseNumber<double>(v); },
          [](const platform::json::JsonValue& v) { return JsonNumber(v); },
      },
      value);
}

std::optional<float> ToFloat(const PlayerDataValue& value) {
  if (const float* exact = std::get_if<float>(&value)) return *exact;
  const std::optional<double> wide = ToDouble(value);
  if (!wide) return std::nullopt;
  // Refuses a finite number too large for a float, such as 1e39, since the cast could not
  // represent it. Infinity and NaN have float forms and pass through.
  if (std::isfinite(*wide) && std::fabs(*wide) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(*wide);
}

std::optional<bool> ToBool(const PlayerDataValue& value) {
  return std::visit(Overloaded{
                        [](std::nullptr_t) -> std::optional<bool> { return std::nullopt; },
                        [](bool v) -> std::optional<bool> { return v; },
                        [](std::int32_t v) -> std::optional<bool> { return v != 0; },
                        [](std::int64_t v) -> std::optional<bool> { return v != 0; },
                        [](float v) -> std::optional<bool> { return v != 0.0f; },
                        [](double v) -> std::optional<bool> { return v != 0.0; },
                        [](const std::string& v) -> std::optional<bool> {
                          std::string lower(ascii::Trim(v));
                          std::transform(
                              lower.begin(), lower.end(), lower.begin(),
                              [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                          if (lower == "true") return true;
                          if (lower == "false") return false;
                          return std::nullopt;
                        },
                        [](const platform::json::JsonValue& v) -> std::optional<bool> {
                          if (v.is_boolean()) return v.get<bool>();
                          if (auto number = JsonNumber(v)) return *number != 0.0;
                          return std::nullopt;
                        },
                    },
                    value);
}

// Text for display and for string reads, not JSON: bools are written True and False, and a string
// comes without quotes. SerializeValue is the one to use for JSON.
std::optional<std::string> ToText(const PlayerDataValue& value) {
  return std::visit(
      Overloaded{
          [](std::nullptr_t) -> std::optional<std::string> { return std::nullopt; },
          [](bool v) -> std::optional<std::string> { return v ? "True" : "False"; },
          [](std::int32_t v) -> std::optional<std::string> { return std::to_string(v); },
          [](std::int64_t v) -> std::optional<std::string> { return std::to_string(v); },
          [](float v) -> std::optional<std::string> { return fmt::format("{}", v); },
          [](double v) -> std::optional<std::string> { return fmt::format("{}", v); },
          [](const std::string& v) -> std::optional<std::string> { return v; },
          [](const platform::json::JsonValue& v) -> std::optional<std::string> {
            // A JSON null counts as no value, just like the variant's own null, so the caller's
            // fallback applies.
            if (v.is_null()) return std::nullopt;
            if (v.is_string()) return v.get<std::string>();
            return platform::json::Dump(v);
          },
      },
      value);
}

// Null can be held in two ways, as the variant's null or as a JSON value that is null; both count
// as none.
bool IsNone(const PlayerDataValue& value) {
  if (std::holds_alternative<std::nullptr_t>(value)) return true;
  const auto* json = std::get_if<platform::json::JsonValue>(&value);
  return json != nullptr && json->is_null();
}

// Compares numbers by value across types, so a 32-bit 7 equals a 64-bit 7 and 7.0. Other mixed
// types are never the same: the text "7" differs from the number 7.
bool SameValue(const PlayerDataValue& a, const PlayerDataValue& b) {
  if (a.index() == b.index()) return a == b;
  const auto isNumber = [](const PlayerDataValue& value) {
    return std::holds_alternative<std::int32_t>(value) ||
           std::holds_alternative<std::int64_t>(value) || std::holds_alternative<float>(value) ||
           std::holds_alternative<double>(value);
  };
  if (!isNumber(a) || !isNumber(b)) return false;
  const auto isInteger = [](const PlayerDataValue& value) {
    return std::holds_alternative<std::int32_t>(value) ||
           std::holds_alternative<std::int64_t>(value);
  };
  // Integers are compared as integers because a double cannot tell 9007199254740992 from
  // 9007199254740993.
  if (isInteger(a) && isInteger(b)) return ToInt64(a) == ToInt64(b);
  return ToDouble(a) == ToDouble(b);
}

// Writes one value as JSON for the snapshot and the setdata body. The result must be a complete
// JSON value in every case, since DataJson joins these texts without checking them.
std::string SerializeValue(const PlayerDataValue& value) {
  return std::visit(Overloaded{
                        [](std::nullptr_t) -> std::string { return "null"; },
                        [](bool v) -> std::string { return v ? "true" : "false"; },
                        [](std::int32_t v) { return std::to_string(v); },
                        [](std::int64_t v) { return std::to_string(v); },
                        [](float v) { return ShortestNumber(v); },
                        [](double v) { return ShortestNumber(v); },
                        [](const std::string& v) { return "\"" + EscapeJson(v) + "\""; },
                        [](const platform::json::JsonValue& v) { return platform::json::Dump(v); },
                    },
                    value);
}

namespace {
// Null, bools, texts and whole numbers read the same way for every caller; none for the rest.
std::optional<PlayerDataValue> CommonValueFromJson(const platform::json::JsonValue& value) {
  using platform::json::JsonValue;
  switch (value.type()) {
    case JsonValue::value_t::null:
      return PlayerDataValue{nullptr};
    case JsonValue::value_t::boolean:
      return PlayerDataValue{value.get<bool>()};
    case JsonValue::value_t::string:
      return PlayerDataValue{value.get<std::string>()};
    case JsonValue::value_t::number_integer:
      return PlayerDataValue{value.get<std::int64_t>()};
    case JsonValue::value_t::number_unsigned: {
      // A number that fits becomes a signed 64-bit integer like any other whole number. From 2^63
      // up it becomes a double, which keeps the size but may lose the last digits.
      const auto number = value.get<std::uint64_t>();
      if (std::in_range<std::int64_t>(number)) {
        return PlayerDataValue{static_cast<std::int64_t>(number)};
      }
      return PlayerDataValue{static_cast<double>(number)};
    }
    default:
      // Fractions, objects and arrays end up here, and each of the two callers treats them in its
      // own way.
      return std::nullopt;
  }
}
}  // namespace

// Reduces JSON to plain values: 3.0 becomes the integer 3, 2.5 becomes a float, and an object or
// array becomes its JSON text. Types can therefore change when a snapshot is read back, for
// example a stored 32-bit integer returns as a 64-bit one.
PlayerDataValue NormalizeJsonValue(const platform::json::JsonValue& value) {
  if (auto common = CommonValueFromJson(value)) return *common;
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && number == std::trunc(number)) {
      // A whole number outside the 64-bit range, such as 1e300, stays a double.
      if (auto whole = RoundToInt64(number)) return *whole;
      return number;
    }
    return static_cast<float>(number);
  }
  if (value.is_object() || value.is_array()) return platform::json::Dump(value);
  return nullptr;
}

// Keeps more of the JSON form than NormalizeJsonValue: 3.0 stays a double, and objects and arrays
// stay structured.
PlayerDataValue FromJsonValue(const platform::json::JsonValue& value) {
  if (auto common = CommonValueFromJson(value)) return *common;
  if (value.is_number_float()) return value.get<double>();
  if (value.is_object() || value.is_array()) return value;
  return nullptr;
}

// Reads an object's text into a map, keeping the values as FromJsonValue gives them. Text that
// does not parse and JSON that is not an object, such as [1,2], each set an error and leave the
// map unset; {} is valid and gives an empty map.
MapReadResult ReadMap(std::string_view text) {
  MapReadResult result;
  const std::optional<platform::json::JsonValue> parsed = platform::json::Parse(text);
  if (!parsed) {
    result.error = "the text is not valid JSON";
    return result;
  }
  if (!parsed->is_object()) {
    result.error = "the JSON value is not an object";
    return result;
  }
  ValueMap map;
  for (const auto& [key, value] : parsed->items())
    map.Set(key, FromJsonValue(value));
  result.map = std::move(map);
  return result;
}

// Names the stored type for log output, where it shows whether a number is held as int, long,
// float or double.
std::string_view TypeName(const PlayerDataValue& value) {
  return std::visit(Overloaded{
                        [](std::nullptr_t) -> std::string_view { return "null"; },
                        [](bool) -> std::string_view { return "bool"; },
                        [](std::int32_t) -> std::string_view { return "int"; },
                        [](std::int64_t) -> std::string_view { return "long"; },
                        [](float) -> std::string_view { return "float"; },
                        [](double) -> std::string_view { return "double"; },
                        [](const std::string&) -> std::string_view { return "string"; },
                        [](const platform::json::JsonValue& v) -> std::string_view {
                          // Two names are enough for values read by FromJsonValue, because it
                          // keeps only objects and arrays as raw JSON.
                          return v.is_array() ? "array" : "object";
                        },
                    },
                    value);
}

}  // namespace player_data_values

}  // namespace PlovanSDK
