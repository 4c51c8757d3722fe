#pragma once

#include <string>
#include <string_view>

namespace platform {

// Percent-encodes a query value as a URI data string: the ASCII letters and digits and
// "-", "_", "." and "~" stay, every other byte (UTF-8 text byte by byte) becomes "%" and two
// upper-case hexadecimal digits. A space is "%20" and a plus sign "%2B", never "+": the backend
// reads query values by RFC 3986, where "+" would be taken literally.
std::string EscapeURL(std::string_view value);
// The reverse: every "%" followed by two hexadecimal digits becomes that byte; anything else,
// "+" and a "%" without two digits after it included, stays as it is.
std::string UnescapeURL(std::string_view value);

// Whether a URL host names this machine: "localhost", an IPv4 address in 127.0.0.0/8 or the IPv6
// loopback "::1" (with or without brackets). Names that merely start with "localhost" or
// "127." do not count.
bool IsLoopbackHost(std::string_view host);

// What log lines may show of a URL: scheme, host, port and path. The query (credentials travel
// in GET queries), the fragment and any user info are left out. "(malformed URL)" when the
// text does not read as a URL.
std::string EndpointForLog(const std::string& url);

// Whether the text reads as an absolute URL: a scheme of any name, "://" and what libcurl takes
// after it (an authority, or none before a path as in "file:///tmp"). Texts with spaces, control
// characters or no scheme are not URLs; nor, in this reading, are those without "//" after the
// scheme ("mailto:a@b").
bool IsAbsoluteURL(std::string_view text);
// The query of an absolute URL as it is written, percent-escapes kept, without the "?" that
// opens it. The empty text when the URL has none, or the text is not an absolute URL.
std::string RawQuery(std::string_view url);

}  // namespace platform
