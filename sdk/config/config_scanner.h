#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/config/config_value.h"

// The hand scanner of configuration replies. Configuration replies are not read as JSON
// documents: the flat `config` object is found by its anchor text and its members are walked
// with a few fixed steps. Two clients read them, the SDK's ConfigModule and the standalone
// RemoteConfig; they share the anchor and the member steps here, and each brings its own rule
// for where the object's body ends and for values that are neither texts nor true or false:
//
//   std::optional<std::size_t> brace = config_scan::FindConfigBrace(reply);
//   std::string_view body = ...;  // the client's own end rule, from *brace + 1
//   config_scan::ScanMembers(body, myNumberAndNestedReader,
//                            [&](std::string key, ConfigValue value) { map[key] = value; });
//
// Positions count bytes of the UTF-8 text. Nothing here throws or reads outside the text it is
// given.
namespace PlovanSDK::config_scan {

// The text that starts the config object in a reply.
inline constexpr std::string_view kConfigAnchor = "\"config\":{";

// The position of the "{" of the first kConfigAnchor in the reply, or none.
std::optional<std::size_t> FindConfigBrace(std::string_view reply);

// A value a reader took from the body, and the position just after it, where the scan looks
// for the next ",".
struct ScannedValue {
  ConfigValue value;
  std::size_t end = 0;
};

// Reads the value that starts at body[position] (position < body.size()) when its first
// character is neither a double quote, "t" nor "f": the client's numbers, and whatever it does
// with "{", "[", "null" and the like. The end it returns must not lie before position.
using OtherValueReader = std::function<ScannedValue(std::string_view body, std::size_t position)>;

// Receives each member in order; a later member of the same key comes again (the caller's map
// assignment makes it replace the earlier one).
using MemberSink = std::function<void(std::string key, ConfigValue value)>;

// Walks the members of a config body (the text inside the object's braces), from position 0:
//  1. The key is the text between the next double quote at or after the position and the
//     double quote after it (escapes are not interpreted); when either is missing, stop.
//  2. Find the next ":" at or after the key's closing quote (none: stop), then skip spaces (the
//     space character only; a tab is a value's first character). At the end of the body, stop.
//  3. The value, by its first character c:
//     - c is a double quote: a text running to the next double quote, or to the end of the body
//       when there is none (then the scan stops after storing it). No escapes: a backslash and
//       a quote end the text at that quote. The scan goes on after the closing quote.
//     - c is "t": true, and the scan goes on 4 characters later; c is "f": false, 5 later. The
//       rest of the word is not compared; a continuation point past the end stops the scan
//       (after storing).
//     - anything else: readOther(body, position of c).
//  4. The position moves just past the next "," at or after the value's end; with no further
//     ",", or when that reaches the end of the body, stop.
void ScanMembers(std::string_view body, const OtherValueReader& readOther, const MemberSink& store);

// Helpers for the clients' number and nested-value readers.

// The longest run of characters of `alphabet` that starts at position (empty when body[position]
// is none of them, or position is at or past the end).
std::string_view CharacterRun(std::string_view body, std::size_t position,
                              std::string_view alphabet);

// The whole run read as a float in the invariant form ('.' decimals, an optional leading "-", an
// optional exponent "e" or "E" with an optional sign), whatever the process locale. An empty
// run, any other text, and a value out of the float range give 0.
float InvariantFloatOrZero(std::string_view run);

// The whole run read as a 32-bit int (an optional leading "-"). An empty run, any other text and
// a value out of range give 0.
int Int32OrZero(std::string_view run);

// The position of the bracket that closes text[open] ("{" with "}", "[" with "]"): brackets of
// that kind are counted from open, and double-quoted spans are skipped, with a backslash taking
// the next character as part of the span (so `\"` and `\\` end nothing). None when text[open] is
// no opening bracket or nothing closes it.
std::optional<std::size_t> MatchingClose(std::string_view text, std::size_t open);

}  // namespace PlovanSDK::config_scan
