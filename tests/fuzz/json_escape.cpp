// EscapeString, with which hand-built bodies quote outside text: whatever the bytes, the quoted
// result is a JSON string that reads back to the text (broken UTF-8 as U+FFFD), and it stays
// one string inside a body built around it.
#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/json.h"
#include "sdk/core/envelope.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

// glib's own check, a second opinion on what counts as UTF-8 (it also refuses NUL bytes, which
// only makes it skip those inputs).
bool IsValidUtf8(std::string_view text) {
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) != FALSE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kvfuzz::AsText(data, size);
  const std::string escaped = platform::json::EscapeString(text);
  for (const char c : escaped) {
    kvfuzz::Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                  "EscapeString left a control character");
  }
  const std::optional<platform::json::JsonValue> quoted =
      platform::json::Parse("\"" + escaped + "\"");
  kvfuzz::Check(quoted && quoted->is_string(), "an escaped text does not read as a string");
  const std::string& read = quoted->get_ref<const std::string&>();
  if (IsValidUtf8(text)) kvfuzz::Check(read == text, "an escaped text reads back changed");

  // The body builder of the SDK: the text as a value, then as a name.
  const std::optional<platform::json::JsonValue> body =
      platform::json::Parse(PlovanSDK::JsonBody().Text("name", text).Number("after", 1).str());
  kvfuzz::Check(body && body->is_object(), "a built body does not read as an object");
  kvfuzz::Check(platform::json::GetString(*body, "name") == read, "a built body lost its text");
  kvfuzz::Check(platform::json::GetInt(*body, "after") == 1, "a text broke the body after it");
  const std::optional<platform::json::JsonValue> named =
      platform::json::Parse(PlovanSDK::JsonBody().Text(text, "value").str());
  kvfuzz::Check(named && platform::json::GetString(*named, read) == "value",
                "a text as a member name broke the body");
  return 0;
}
