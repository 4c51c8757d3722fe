#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>

#include "platform/net/web_request.h"

namespace platform {

// Error texts of the client's own making, as requests report them.
namespace net_error {
inline constexpr const char* kTimeout = "Request timeout";
inline constexpr const char* kAborted = "Request aborted";
inline constexpr const char* kNoClient = "No network client";
inline constexpr const char* kInsecure = "Insecure connection not allowed";
inline constexpr const char* kMalformed = "Malformed URL";
inline constexpr const char* kUnsupportedProtocol = "Unsupported protocol";
inline constexpr const char* kOutOfMemory = "Out of memory";
inline constexpr const char* kReplyTooLarge = "reply too large";
}  // namespace net_error

// How a finished libcurl transfer reads to the game.
struct TransferFailure {
  WebRequestResult result = WebRequestResult::ConnectionError;
  std::string error;
};

// The result and error text of a transfer that libcurl ended with code (not CURLE_OK).
TransferFailure DescribeTransferFailure(CURLcode code);

// The warning about a request that failed: "[Net] GET https://host/path failed: error (detail)".
void LogTransferFailure(const WebRequestState& state, std::string_view detail = {});

}  // namespace platform
