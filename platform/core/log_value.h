#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// How many bytes of one outside value a log line may hold.
inline constexpr std::size_t kLogValueLimitBytes = 2048;

// The one way a value from outside the process (server data and error texts, ids, names, codes,
// stored values read back) enters a log line, so that no reply or stored text can forge a line
// of its own or flood the log:
// - control characters are escaped: line feed, carriage return and tab as \n, \r and \t, every
//   other C0 or C1 control and DEL as \u00XX, the line and paragraph separators as \u2028 and
//   \u2029, and a byte that is not UTF-8 as \xXX (hexadecimal digits upper-case);
// - the escaped text is cut at limitBytes, on a character boundary, and the value's full size is
//   noted: "<first bytes>… [cut: 6291456 bytes in all]".
// Everything else (printable ASCII, other UTF-8 characters, backslashes) stands as it is.
//
//   Log::Info("[PlovanSDK] Ready \u2014 Player: " + LogValue(playerId));
std::string LogValue(std::string_view text, std::size_t limitBytes = kLogValueLimitBytes);

}  // namespace platform
