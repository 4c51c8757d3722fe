/*
 * Converts between UTF-8 bytes and code points. Decode, Length, OffsetOf and TrimWhiteSpace all
 * step with Next, so they agree on where characters begin even in malformed text. Append is the
 * reverse step, used by Encode; both directions turn surrogates and values above U+10FFFF into
 * kReplacement.
 */
#include "platform/ui/utf8.h"

namespace platform::utf8 {

// The offset must be below text.size(), as the first byte is read unchecked. For E2 82 AC the lead
// gives 2 with two bytes to follow, then 0x82, then 0x20AC.
char32_t Next(std::string_view text, std::size_t& offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(offset);
  int extra = 0;
  char32_t codepoint = 0;
  if (lead < 0x80) {
    ++offset;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    codepoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    codepoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    codepoint = lead & 0x07;
  } else {
    // A continuation byte with no lead, or a byte of 0xF8 and above, can't start a sequence.
    ++offset;
    return kReplacement;
  }
  if (offset + extra >= text.size()) {  // cut short
    ++offset;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(offset + i);
    if ((next & 0xC0) != 0x80) {
      // Skips the lead only, so the byte that broke the sequence is read afresh: E2 41 42 gives
      // U+FFFD, A, B.
      ++offset;
      return kReplacement;
    }
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  // The smallest value that needs each length, indexed by the extra bytes; C0 80 decodes to 0,
  // below 0x80, and is refused as overlong.
  static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  offset += extra + 1;
  if (codepoint < kMinimum[extra] || codepoint > 0x10FFFF ||
      (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
    return kReplacement;
  }
  return codepoint;
}

void Append(std::string& out, char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // 0xE9 becomes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c <= 0x10FFFF) {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    // Recurses once at most, since U+FFFD takes the three-byte branch.
    Append(out, kReplacement);
  }
}

std::u32string Decode(std::string_view text) {
  std::u32string out;
  // Each code point uses at least one byte, so this is always enough.
  out.reserve(text.size());
  std::size_t offset = 0;
  while (offset < text.size())
    out.push_back(Next(text, offset));
  return out;
}

std::string Encode(std::u32string_view codepoints) {
  std::string out;
  out.reserve(codepoints.size());
  for (char32_t c : codepoints)
    Append(out, c);
  return out;
}

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    Next(text, offset);
    ++count;
  }
  return count;
}

std::size_t OffsetOf(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < index && offset < text.size(); ++i)
    Next(text, offset);
  return offset;
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string TrimWhiteSpace(std::string_view text) {
  std::size_t begin = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    if (!IsWhiteSpace(Next(text, offset))) break;
    begin = offset;
  }
  // The end of the last character that is not white space.
  std::size_t end = begin;
  // An all-white text has begin at its end, so the result is empty. For " a b " begin is 1 and end
  // stops at 4, keeping the inner space.
  for (std::size_t offset = begin; offset < text.size();) {
    if (!IsWhiteSpace(Next(text, offset))) end = offset;
  }
  return std::string(text.substr(begin, end - begin));
}

}  // namespace platform::utf8
