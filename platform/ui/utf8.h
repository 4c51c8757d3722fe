#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at text[offset] and moves offset past it. A malformed sequence reads
// as one U+FFFD and moves on by one byte, so every string decodes.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& out, char32_t codepoint);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codepoints);
std::size_t Length(std::string_view text);  // in code points
// The byte offset of the code point at index (the end when past it).
std::size_t OffsetOf(std::string_view text, std::size_t index);

// White space as a text trim knows it: the ASCII controls tab to carriage return, the space,
// U+0085, and the Unicode space separators, line and paragraph separators.
bool IsWhiteSpace(char32_t codepoint);
// The text without its leading and trailing white space; a malformed byte is no white space.
std::string TrimWhiteSpace(std::string_view text);

}  // namespace platform::utf8
