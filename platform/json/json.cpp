/*
 * Turns JSON text into values and back, and reads single members without throwing on an unexpected
 * shape. Both Parse overloads first scan the raw text for depth, and only text that passes reaches
 * nlohmann's parser. The typed getters go through Find, so a non-object or a missing key ends in
 * the caller's fallback. EscapeString works apart from the parser, on raw bytes. No state is kept
 * between calls, but callers check WithinLimit themselves, since Parse does not look at the size.
 */
#include "platform/json/json.h"

#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/json/number.h"

namespace platform::json {

namespace {

// Copying and writing a value recurse once per level, so a reply nested a hundred thousand
// levels deep would overflow the stack long after it was read. Nothing we exchange comes close
// to this depth.
constexpr int kMaxNesting = 256;

// Counts open brackets in one pass without recursion or allocation. It does not check that
// brackets match: "[}" passes here and is left for the parser to reject.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Steps over the escaped character, so the quote in \" does not end the string and
        // brackets after it stay uncounted.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Depth 256 still passes; the 257th open bracket stops the scan.
      if (++depth > kMaxNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

bool WithinLimit(std::size_t sizeBytes, std::size_t limitBytes, std::string_view what) {
  if (sizeBytes <= limitBytes) return true;
  Log::Errorf("{} is {} bytes, more than the {} bytes it may hold; it is not read", what, sizeBytes,
              limitBytes);
  return false;
}

std::optional<JsonValue> Parse(std::string_view text) {
  if (NestsTooDeep(text)) return std::nullopt;
  try {
    JsonValue value =
        JsonValue::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value, which must not reach
    // callers as if it were data.
    if (value.is_discarded()) return std::nullopt;
    return value;
  } catch (...) {
    // Only allocation can still throw with exceptions off; treat it as unreadable text.
    return std::nullopt;
  }
}

std::optional<JsonValue> Parse(std::string_view text, std::string& error) {
  if (NestsTooDeep(text)) {
    error = "the JSON text nests deeper than " + std::to_string(kMaxNesting) + " levels";
    return std::nullopt;
  }
  try {
    // Exceptions stay on here, unlike in the other overload, because the parser's message travels
    // in the exception.
    return JsonValue::parse(text.begin(), text.end());
  } catch (const JsonValue::exception& reader) {
    error = reader.what();
  } catch (...) {
    error = "the JSON text could not be read";
  }
  return std::nullopt;
}

std::string Dump(const JsonValue& value) {
  return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

const JsonValue* Find(const JsonValue& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  // The pointer refers into `object` itself, so it is good only while that value lives and is not
  // changed.
  return found == object.end() ? nullptr : &*found;
}

const JsonValue* GetObject(const JsonValue& object, std::string_view key) {
  const JsonValue* member = Find(object, key);
  return member != nullptr && member->is_object() ? member : nullptr;
}

const JsonValue* GetArray(const JsonValue& object, std::string_view key) {
  const JsonValue* member = Find(object, key);
  return member != nullptr && member->is_array() ? member : nullptr;
}

bool Has(const JsonValue& object, std::string_view key) {
  const JsonValue* member = Find(object, key);
  return member != nullptr && !member->is_null();
}

std::string GetString(const JsonValue& object, std::string_view key, std::string fallback) {
  const JsonValue* member = Find(object, key);
  if (member == nullptr || !member->is_string()) return fallback;
  return member->get<std::string>();
}

int GetInt(const JsonValue& object, std::string_view key, int fallback) {
  const JsonValue* member = Find(object, key);
  int value = fallback;
  // A number too large for int counts as unreadable rather than being cut down: 3000000000 gives
  // the fallback here but reads through GetInt64.
  if (member == nullptr || !detail::ReadWholeNumber(*member, value)) return fallback;
  return value;
}

std::int64_t GetInt64(const JsonValue& object, std::string_view key, std::int64_t fallback) {
  const JsonValue* member = Find(object, key);
  std::int64_t value = fallback;
  if (member == nullptr || !detail::ReadWholeNumber(*member, value)) return fallback;
  return value;
}

bool GetBool(const JsonValue& object, std::string_view key, bool fallback) {
  const JsonValue* member = Find(object, key);
  if (member == nullptr) return fallback;
  if (member->is_boolean()) return member->get<bool>();
  int flag = 0;
  // 1.0 passes as 1, while 2 or 0.5 gives the fallback.
  if (member->is_number() && detail::ReadWholeNumber(*member, flag) && (flag == 0 || flag == 1)) {
    return flag == 1;
  }
  return fallback;
}

double GetDouble(const JsonValue& object, std::string_view key, double fallback) {
  const JsonValue* member = Find(object, key);
  if (member == nullptr || !member->is_number()) return fallback;
  // Integers convert too; beyond 2^53 the nearest double may differ from the number written.
  return member->get<double>();
}

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and code points above U+10FFFF are not valid).
std::size_t ValidSequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  char32_t code = 0;
  // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
  // none of them is a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(byte)) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code = (code << 6) | (byte & 0x3F);
  }
  // The lead byte alone can't rule these out: E0 80 80 decodes to 0 and ED A0 80 to 0xD800.
  if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
  if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
  return length;
}

}  // namespace

std::string EscapeString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      switch (byte) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
          } else {
            out += static_cast<char>(byte);
          }
      }
      ++i;
      continue;
    }
    const std::size_t length = ValidSequenceLength(text, i);
    if (length == 0) {
      out += kReplacement;
      // Moves on by one byte only, so valid text after a broken sequence survives: E2 82 41
      // becomes two U+FFFD and then "A".
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

}  // namespace platform::json
