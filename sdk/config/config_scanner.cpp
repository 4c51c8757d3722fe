/*
 * Picks key and value pairs out of a flat config object by searching for quotes, colons and
 * commas, without building a JSON document. FindConfigBrace locates the object, and ScanMembers
 * walks its body, passing each pair to the store callback and leaving other values to the caller's
 * reader. The remaining functions are helpers for such readers: they cut out a run of characters,
 * turn it into a number or find a closing bracket.
 */
#include "sdk/config/config_scanner.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace PlovanSDK::config_scan {

std::optional<std::size_t> FindConfigBrace(std::string_view reply) {
  const std::size_t anchor = reply.find(kConfigAnchor);
  if (anchor == std::string_view::npos) return std::nullopt;
  return anchor + kConfigAnchor.size() - 1;
}

// In "a":1,"b":"x" the first key closes at index 2, the colon is at 3 and the value at 4; the
// reader ends at 5, on the comma, and the next search starts at 6. Pairs already stored stay
// stored when the scan stops early.
void ScanMembers(std::string_view body, const OtherValueReader& readOther,
                 const MemberSink& store) {
  constexpr std::size_t npos = std::string_view::npos;
  std::size_t position = 0;
  while (true) {
    const std::size_t keyOpen = body.find('"', position);
    if (keyOpen == npos) return;
    const std::size_t keyClose = body.find('"', keyOpen + 1);
    if (keyClose == npos) return;
    std::string key(body.substr(keyOpen + 1, keyClose - keyOpen - 1));

    const std::size_t colon = body.find(':', keyClose);
    if (colon == npos) return;
    std::size_t start = colon + 1;
    while (start < body.size() && body[start] == ' ')
      ++start;
    if (start >= body.size()) return;

    std::size_t end = 0;
    const char first = body[start];
    if (first == '"') {
      const std::size_t close = body.find('"', start + 1);
      if (close == npos) {
        // A text without a closing quote takes the rest of the body as its value and ends the
        // scan.
        store(std::move(key), std::string(body.substr(start + 1)));
        return;
      }
      store(std::move(key), std::string(body.substr(start + 1, close - start - 1)));
      end = close + 1;
    } else if (first == 't' || first == 'f') {
      // The first letter alone decides the value, and the word's length, 4 or 5, gives its end.
      store(std::move(key), first == 't');
      end = start + (first == 't' ? 4 : 5);
      if (end > body.size()) return;
    } else {
      ScannedValue read = readOther(body, start);
      store(std::move(key), std::move(read.value));
      // Never lets a reader move the scan back before its value, so every round advances and the
      // loop ends.
      end = std::max(read.end, start);
    }

    // Whatever follows the value is skipped up to the next comma, even one inside a nested object.
    // With a reader that stops at "{", "a":{"x":1,"y":2} yields a and then y as a key of its own.
    const std::size_t comma = end < body.size() ? body.find(',', end) : npos;
    if (comma == npos) return;
    position = comma + 1;
    if (position >= body.size()) return;
  }
}

std::string_view CharacterRun(std::string_view body, std::size_t position,
                              std::string_view alphabet) {
  if (position >= body.size()) return {};
  std::size_t end = body.find_first_not_of(alphabet, position);
  if (end == std::string_view::npos) end = body.size();
  return body.substr(position, end - position);
}

float InvariantFloatOrZero(std::string_view run) {
  float value = 0;
  // from_chars reads the invariant form and never looks at the locale.
  const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
  // The whole run must be one number: "1.2.3" stops after 1.2 and so gives 0.
  if (run.empty() || error != std::errc() || end != run.data() + run.size()) return 0.0f;
  return std::isfinite(value) ? value : 0.0f;
}

int Int32OrZero(std::string_view run) {
  int value = 0;
  const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
  // A value beyond 32 bits, such as 2147483648, is an error to from_chars and gives 0.
  if (run.empty() || error != std::errc() || end != run.data() + run.size()) return 0;
  return value;
}

// Counts only the kind of bracket found at open, and brackets inside quotes do not count: for
// {"a":"}"} the result is 8, not 6.
std::optional<std::size_t> MatchingClose(std::string_view text, std::size_t open) {
  if (open >= text.size()) return std::nullopt;
  const char opening = text[open];
  if (opening != '{' && opening != '[') return std::nullopt;
  const char closing = opening == '{' ? '}' : ']';
  std::size_t depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Skip the quoted span; an unclosed one runs to the end, so nothing closes.
      ++i;
      while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
      if (i >= text.size()) return std::nullopt;
    } else if (c == opening) {
      ++depth;
    } else if (c == closing && --depth == 0) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace PlovanSDK::config_scan
