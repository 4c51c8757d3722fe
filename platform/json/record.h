#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/field_codec.h"
#include "platform/json/fields.h"
#include "platform/json/json.h"

// The record serializer: plain structs that list their fields with KV_FIELDS (fields.h) to and
// from JSON objects, the fields in declaration order.
//
// Field types: bool, every integer type, float, double, std::string, enums (as their number),
// std::vector and std::array of a supported type (JSON arrays), other KV_FIELDS records (JSON
// objects), std::optional of a supported type (null when empty), JsonValue (any value, kept as
// it is), and any type with a FieldCodec.
//
// Reading:
// - text that is not JSON, or whose top is not an object, reads as none;
// - a missing member keeps the field's value (its default), an unknown member is ignored;
// - JSON null keeps the field's value too (an optional becomes empty, an array element its
//   type's default);
// - a member of the wrong kind fails the whole read: a string or a fraction where a whole number
//   is declared, a number out of the field's range, an object where an array is, an array of
//   the wrong length for a std::array. A damaged save is then rejected as a whole instead of
//   being half applied;
// - whole numbers also read from 3.0, and floating fields from whole numbers.
// Nothing here throws to the caller. Numbers are written and read in the invariant form ('.'
// decimals) whatever the process locale.
namespace platform::json {

namespace detail {
std::string DumpRecord(const JsonValue& value, bool pretty);
std::optional<JsonValue> ParseObject(std::string_view text);
}  // namespace detail

// The record as a JSON value (an object).
template <class T>
requires detail::Record<T> JsonValue ToJsonValue(const T& record) {
  return detail::WriteValue(record);
}

// The record as JSON text: compact unless pretty is asked for (then indented by four spaces).
template <class T>
requires detail::Record<T> std::string ToJson(const T& record, bool pretty = false) {
  return detail::DumpRecord(ToJsonValue(record), pretty);
}

// A new record read from an object value, or none when the value is not an object or a member
// is damaged.
template <class T>
requires detail::Record<T> std::optional<T> FromJsonValue(const JsonValue& value) {
  if (!value.is_object()) return std::nullopt;
  try {
    T record{};
    if (!detail::ReadValue(value, record)) return std::nullopt;
    return record;
  } catch (...) {
    return std::nullopt;
  }
}

// A new record (starting from its defaults) read from the text, or none.
template <class T>
requires detail::Record<T> std::optional<T> FromJson(std::string_view text) {
  const std::optional<JsonValue> root = detail::ParseObject(text);
  if (!root) return std::nullopt;
  return FromJsonValue<T>(*root);
}

// The same, saying in `error` why the text does not read: the reader's message for text that
// is not JSON, else that it is not an object or that a member is damaged.
template <class T>
requires detail::Record<T> std::optional<T> FromJson(std::string_view text, std::string& error) {
  const std::optional<JsonValue> root = Parse(text, error);
  if (!root) return std::nullopt;
  if (!root->is_object()) {
    error = "the JSON text is not an object";
    return std::nullopt;
  }
  std::optional<T> record = FromJsonValue<T>(*root);
  if (!record) error = "a member of the JSON object has the wrong kind or is out of range";
  return record;
}

// Reads the text over an existing record: members present in the text replace the record's
// values, the others stay. Returns false and leaves the record untouched when the text is
// unreadable or a member is damaged.
template <class T>
requires detail::Record<T>
bool FromJsonOverwrite(std::string_view text, T& record) {
  const std::optional<JsonValue> root = detail::ParseObject(text);
  if (!root) return false;
  try {
    T copy = record;
    if (!detail::ReadValue(*root, copy)) return false;
    record = std::move(copy);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace platform::json
