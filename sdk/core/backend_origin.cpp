/*
 * Keeps one origin per process in a function-local static, empty until set; callers get a
 * reference, so a later SetBackendOrigin shows through it.
 */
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

}  // namespace PlovanSDK
