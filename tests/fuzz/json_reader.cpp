// The JSON reader of replies and stored values: Parse, the typed member reads every reader
// makes of what it parsed, and writing the value back, which must read again to the same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/json.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using platform::json::JsonValue;

// What the readers do with a member they find: every typed read, and the same into its
// children (objects and arrays alike).
void ReadMembers(const JsonValue& value) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      (void)platform::json::GetString(value, key);
      (void)platform::json::GetInt(value, key, -1);
      (void)platform::json::GetInt64(value, key, -1);
      (void)platform::json::GetBool(value, key, true);
      (void)platform::json::GetDouble(value, key, -1);
      (void)platform::json::Has(value, key);
      kvfuzz::Check(platform::json::Find(value, key) != nullptr, "a member read is not found");
      if (platform::json::GetObject(value, key) != nullptr) {
        kvfuzz::Check(member.is_object(), "GetObject gave what is not an object");
      }
      if (platform::json::GetArray(value, key) != nullptr) {
        kvfuzz::Check(member.is_array(), "GetArray gave what is not an array");
      }
      ReadMembers(member);
    }
  } else if (value.is_array()) {
    for (const JsonValue& element : value) {
      (void)platform::json::GetString(element, "key");
      ReadMembers(element);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<JsonValue> value = platform::json::Parse(kvfuzz::AsText(data, size));
  if (!value) return 0;
  ReadMembers(*value);
  const std::string written = platform::json::Dump(*value);
  const std::optional<JsonValue> again = platform::json::Parse(written);
  kvfuzz::Check(again.has_value(), "Dump wrote a text that Parse refuses");
  kvfuzz::Check(platform::json::Dump(*again) == written, "Dump and Parse do not round-trip");
  return 0;
}
