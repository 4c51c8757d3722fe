/*
 * Escapes, checks and takes apart URL text for requests and log lines. The functions that take a
 * whole URL share one libcurl parse, so they agree on what counts as a URL, and each has its own
 * answer when that parse yields null. The escaping pair and the loopback check work on the text
 * itself, without libcurl's URL parser.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>

#include "platform/core/hex_digit.h"
#include "platform/net/curl_handles.h"

namespace platform {

namespace {

// Compared with ASCII ranges, so the answer does not change with the locale as isalnum's could.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

// The text parsed by libcurl as a URL of any scheme, or none. A NUL inside the text would end
// it early for libcurl, so such a text is no URL.
std::unique_ptr<CURLU, CurlUrlDeleter> ParseAnyScheme(std::string_view text) {
  if (text.empty() || text.find('\0') != std::string_view::npos) return nullptr;
  std::unique_ptr<CURLU, CurlUrlDeleter> parsed(curl_url());
  // libcurl reads up to a NUL, which a string_view does not promise, hence the copy.
  const std::string owned(text);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, owned.c_str(),
                              CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return nullptr;
  }
  return parsed;
}

}  // namespace

std::string UnescapeURL(std::string_view value) {
  std::string decoded;
  decoded.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Both digits must lie inside the text: for "%4", i + 2 is 2, not below the size 2, so the "%"
    // is copied as it is.
    if (value[i] == '%' && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 &&
        HexDigit(value[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, the byte "/". Decoded bytes are not read again, so "%2541"
      // ends as "%41".
      decoded += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
      i += 2;
    } else {
      decoded += value[i];
    }
  }
  return decoded;
}

std::string EscapeURL(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // The worst case, where every byte grows to three.
  escaped.reserve(value.size() * 3);
  for (const char raw : value) {
    // Unsigned, since a negative char shifted right would index before kHex. Byte 0xC3 becomes
    // "%C3".
    const auto c = static_cast<unsigned char>(raw);
    if (IsUnreserved(c)) {
      escaped.push_back(raw);
    } else {
      escaped.push_back('%');
      escaped.push_back(kHex[c >> 4]);
      escaped.push_back(kHex[c & 0x0F]);
    }
  }
  return escaped;
}

bool IsLoopbackHost(std::string_view host) {
  if (host.size() == 9) {
    static constexpr std::string_view kLocalhost = "localhost";
    bool same = true;
    for (std::size_t i = 0; i < host.size(); ++i) {
      const char c =
          host[i] >= 'A' && host[i] <= 'Z' ? static_cast<char>(host[i] - 'A' + 'a') : host[i];
      if (c != kLocalhost[i]) same = false;
    }
    if (same) return true;
  }
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  const std::string text(host);
  in_addr v4{};
  // inet_pton accepts a complete numeric address only, so "127.0.0.1.example.com" matches neither
  // family and ends as false.
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
    return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
  }
  return false;
}

std::string EndpointForLog(const std::string& url) {
  const std::unique_ptr<CURLU, CurlUrlDeleter> parsed = ParseAnyScheme(url);
  if (!parsed) return "(malformed URL)";
  std::string endpoint = CurlUrlPart(parsed.get(), CURLUPART_SCHEME) + "://" +
                         CurlUrlPart(parsed.get(), CURLUPART_HOST);
  const std::string port = CurlUrlPart(parsed.get(), CURLUPART_PORT);
  if (!port.empty()) endpoint += ":" + port;
  return endpoint + CurlUrlPart(parsed.get(), CURLUPART_PATH);
}

bool IsAbsoluteURL(std::string_view text) {
  return ParseAnyScheme(text) != nullptr;
}

std::string RawQuery(std::string_view url) {
  const std::unique_ptr<CURLU, CurlUrlDeleter> parsed = ParseAnyScheme(url);
  // Asked without CURLU_URLDECODE, libcurl gives the query as written.
  return parsed ? CurlUrlPart(parsed.get(), CURLUPART_QUERY) : std::string();
}

}  // namespace platform
