/*
 * Walks the text one UTF-8 character at a time, turns each into a piece that is either the
 * character itself or its escape, and appends pieces until the next would pass the limit.
 * ReadCharacter decodes and rejects, and EscapeOf picks the escape.
 */
#include "platform/core/log_value.h"

#include <fmt/format.h>

#include <cstdint>

namespace platform {
namespace {

struct Character {
  std::size_t length = 0;  // 0: the byte at the position starts no UTF-8 character
  std::uint32_t codePoint = 0;
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The well-formed UTF-8 character at `at` (no overlong forms, no surrogates, at most U+10FFFF).
Character ReadCharacter(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  std::uint32_t value = 0;
  std::uint32_t smallest = 0;
  // C0 and C1 could only start overlong forms, and F5 upward would exceed U+10FFFF, so neither
  // range is accepted as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return {};
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {length, value};
}

// The escape of one character, or an empty text when it stands as it is.
std::string EscapeOf(std::uint32_t codePoint) {
  switch (codePoint) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  const bool control =
      codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint <= 0x9F);
  if (control || codePoint == 0x2028 || codePoint == 0x2029) {
    return fmt::format("\\u{:04X}", codePoint);
  }
  return {};
}

}  // namespace

std::string LogValue(std::string_view text, std::size_t limitBytes) {
  std::string out;
  out.reserve(text.size() < limitBytes ? text.size() : limitBytes);
  std::size_t at = 0;
  while (at < text.size()) {
    const Character character = ReadCharacter(text, at);
    std::string piece;
    std::size_t consumed = character.length;
    if (consumed == 0) {
      piece = fmt::format("\\x{:02X}", static_cast<unsigned char>(text[at]));
      // Moves on by one byte only, so a valid character right after a broken one is still read: E2
      // 41 gives \xE2 and then A.
      consumed = 1;
    } else {
      piece = EscapeOf(character.codePoint);
      if (piece.empty()) piece.assign(text.substr(at, consumed));
    }
    // Pieces are added whole, so no escape is split. With a limit of 4, "ab", a line feed and "cd"
    // give ab\n, as c would make 5.
    if (out.size() + piece.size() > limitBytes) break;
    out += piece;
    at += consumed;
  }
  // The note comes on top of limitBytes, and its size is that of the raw text, not the escaped
  // one.
  if (at < text.size()) out += fmt::format("\u2026 [cut: {} bytes in all]", text.size());
  return out;
}

}  // namespace platform
