#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::json {

// Members keep the order in which they were read or added, so a body written from a map goes
// out in insertion order.
using JsonValue = nlohmann::ordered_json;

// The most text a reader parses. A parsed value takes several times its text's size in memory,
// so text past its reader's limit is refused before parsing (WithinLimit).
//   a stored value: a preference value, the protected-storage file;
//   a reply body (the HTTP client stops reading at the same size);
//   a packaged text asset.
inline constexpr std::size_t kStoredTextLimitBytes = std::size_t{1} << 20;
inline constexpr std::size_t kReplyTextLimitBytes = std::size_t{8} << 20;
inline constexpr std::size_t kAssetTextLimitBytes = std::size_t{8} << 20;

// True when a text (or file) of sizeBytes is at most limitBytes long. Otherwise logs an error
// that names what was refused (`what`, e.g. "The saved game") with its size and the limit, and
// returns false.
bool WithinLimit(std::size_t sizeBytes, std::size_t limitBytes, std::string_view what);

// The value the text holds, or none when it is not one complete JSON value or nests deeper than
// 256 arrays and objects. Never throws.
std::optional<JsonValue> Parse(std::string_view text);
// The same, saying in `error` why text does not read: the reader's own message (where and what
// it stumbled on), or that it nests too deep. `error` is left alone on success.
std::optional<JsonValue> Parse(std::string_view text, std::string& error);

// Compact text. Text that is not valid UTF-8 is written with U+FFFD in place of the broken bytes
// instead of failing.
std::string Dump(const JsonValue& value);

// Typed member reads of an object reply. Each gives the fallback when `object` is not an object,
// the member is missing or null, or it holds another kind of value: a backend that changes a
// member's type must not crash the reader, and guessing conversions would hide that it did.
//   GetString: strings only (a number is not turned into text).
//   GetInt / GetInt64: whole numbers within the type's range, also written with a fraction part
//     of zero (5.0); 2.5, "5" and true give the fallback.
//   GetBool: true/false, or the numbers 0 and 1 that some backends send for flags.
//   GetDouble: any number.
std::string GetString(const JsonValue& object, std::string_view key, std::string fallback = "");
int GetInt(const JsonValue& object, std::string_view key, int fallback = 0);
std::int64_t GetInt64(const JsonValue& object, std::string_view key, std::int64_t fallback = 0);
bool GetBool(const JsonValue& object, std::string_view key, bool fallback = false);
double GetDouble(const JsonValue& object, std::string_view key, double fallback = 0);

// The member, or nullptr when `object` is not an object or has no such member.
const JsonValue* Find(const JsonValue& object, std::string_view key);
// The member when it is an object (GetObject) or an array (GetArray), else nullptr.
const JsonValue* GetObject(const JsonValue& object, std::string_view key);
const JsonValue* GetArray(const JsonValue& object, std::string_view key);
// The member is present and not null.
bool Has(const JsonValue& object, std::string_view key);

// The content of a JSON string literal for `text` (without the surrounding quotes), for bodies
// built by hand: quote and backslash escaped, line feed, carriage return and tab as \n, \r, \t,
// every other control character (U+0000 to U+001F and U+007F) as \u00XX. Bytes that are not
// valid UTF-8 become U+FFFD, so the body is always valid JSON.
std::string EscapeString(std::string_view text);

}  // namespace platform::json
