#include "sdk/core/backend_origin.h"

#include <utility>

namespace PlovanSDK {

namespace {
std::string& OriginSetting() {
  static std::string origin;
  return origin;
}
}  // namespace

void SetBackendOrigin(std::string origin) {
  OriginSetting() = WithoutTrailingSlashes(std::move(origin));
}

const std::string& BackendOrigin() {
  return OriginSetting();
}

std::string WithoutTrailingSlashes(std::string text) {
  // A text of slashes alone ends up empty.
  while (!text.empty() && text.back() == '/')
    text.pop_back();
  return text;
}

std::optional<std::string> BackendOriginProblem(std::string_view origin) {
  // An unencoded "?" starts a URL's query and "#" its fragment, wherever they stand.
  if (origin.find('?') != std::string_view::npos) return "it has a query (\"?...\")";
  if (origin.find('#') != std::string_view::npos) return "it has a fragment (\"#...\")";
  return std::nullopt;
}

}  // namespace PlovanSDK
