/*
 * Turns the code of a failed libcurl transfer into the result and text a request reports, and
 * writes the warning about a failed request. The two functions do not call each other: the first
 * only maps a code, while the second reads the error text already stored in the request state, so
 * that text must be set before the warning is written.
 */
#include "platform/net/transfer_error.h"

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"

namespace platform {

TransferFailure DescribeTransferFailure(CURLcode code) {
  const auto connection = [](const char* text) {
    return TransferFailure{WebRequestResult::ConnectionError, text};
  };
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
      return connection(net_error::kUnsupportedProtocol);
    case CURLE_URL_MALFORMAT:
      return connection(net_error::kMalformed);
    case CURLE_COULDNT_RESOLVE_PROXY:
      return connection("Cannot resolve proxy");
    case CURLE_COULDNT_RESOLVE_HOST:
      return connection("Cannot resolve destination host");
    case CURLE_COULDNT_CONNECT:
      return connection("Cannot connect to destination host");
    case CURLE_OPERATION_TIMEDOUT:
      return connection(net_error::kTimeout);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CLIENTCERT:
      return connection("Unable to complete SSL connection");
    // These codes concern the certificate the server presented; the next group concerns
    // certificate files that could not be loaded on this side.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return connection("Destination host has an erroneous SSL certificate");
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
      return connection("Unable to load the SSL certificates");
    case CURLE_GOT_NOTHING:
      return connection("Received no data in response");
    case CURLE_SEND_ERROR:
      return connection("Failed to transmit data");
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
      return connection("Failed to receive data");
    case CURLE_WEIRD_SERVER_REPLY:
      return connection("Unreadable reply from the server");
    case CURLE_OUT_OF_MEMORY:
      return connection(net_error::kOutOfMemory);
    // Bytes arrived but could not be taken or decoded, so these two codes alone are not connection
    // errors. libcurl reports a write error when the write callback accepts fewer bytes than it
    // was handed.
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
      return {WebRequestResult::DataProcessingError, "Data processing error"};
    // A code without a case of its own still gets a readable text, taken from libcurl.
    default:
      return connection(curl_easy_strerror(code));
  }
}

void LogTransferFailure(const WebRequestState& state, std::string_view detail) {
  // The error can be the server's own status line.
  std::string line = fmt::format("{} {} {} failed: {}", kNetLogMarker, state.method,
                                 EndpointForLog(state.url), LogValue(state.error));
  if (!detail.empty()) line += fmt::format(" ({})", detail);
  Log::Warning(line);
}

}  // namespace platform
