#pragma once

#include <string>
#include <utility>

#include "platform/json/field_codec.h"
#include "platform/json/json.h"

namespace PlovanSDK {

// A JSON value of a reply held as its compact JSON text (the profile's `data`).
struct RawJson {
  std::string text;

  RawJson() = default;
  RawJson(std::string json) : text(std::move(json)) {}  // NOLINT: reads like the text it holds
  bool operator==(const RawJson&) const = default;
};

// How RawJson reads and writes: reading keeps any value as its compact JSON text (null keeps the
// empty text: no data); writing emits the text as raw JSON, or "{}" when it holds none or does
// not read as JSON.
struct RawJsonConverter {
  static platform::json::JsonValue Write(const RawJson& value);
  static bool Read(const platform::json::JsonValue& in, RawJson& out);
};

}  // namespace PlovanSDK

template <>
struct platform::json::FieldCodec<PlovanSDK::RawJson> : PlovanSDK::RawJsonConverter {};
