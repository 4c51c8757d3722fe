#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PlovanSDK {

// The backend origin for this process ("https://host[:port]"), which the app's start-up takes
// from --backend-url or KIVANTA_BACKEND_URL before the first scene loads. Every trailing "/" is
// removed. Empty: the SDK works offline and each request fails at once as a network error.
void SetBackendOrigin(std::string origin);
const std::string& BackendOrigin();

// The text with every trailing "/" removed, so endpoint paths join with a single "/".
std::string WithoutTrailingSlashes(std::string text);

// Why a text cannot be the backend origin, or none when it can: the endpoint paths and their
// "?action=" are appended to it, so a query or a fragment of its own would send every request
// somewhere else.
std::optional<std::string> BackendOriginProblem(std::string_view origin);

}  // namespace PlovanSDK
