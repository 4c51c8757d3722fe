/*
 * Lets a reply member travel as text: Read dumps the parsed value, and Write parses that text back
 * into a value.
 */
#include "sdk/core/raw_json.h"

namespace PlovanSDK {

platform::json::JsonValue RawJsonConverter::Write(const RawJson& value) {
  if (!value.text.empty()) {
    if (auto parsed = platform::json::Parse(value.text)) return *parsed;
  }
  return platform::json::JsonValue::object();
}

bool RawJsonConverter::Read(const platform::json::JsonValue& in, RawJson& out) {
  out.text = platform::json::Dump(in);
  return true;
}

}  // namespace PlovanSDK
