/*
 * Supplies the fallback link address from a JSON asset. DEFAULT_URL asks for the text on each call
 * and hands it to ReadDefaultUrl, which stops at the first failed check with a reason; DEFAULT_URL
 * logs that reason and returns an empty string.
 */
#include "ludo/shell/default_url.h"

#include <algorithm>

#include "ludo/board/ludo_constants.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/json/json.h"

namespace ludo {
namespace {

std::optional<std::string> Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<std::string> ReadDefaultUrl(std::string_view text, std::string* error) {
  const auto parsed = platform::json::Parse(text);
  if (!parsed.has_value() || !parsed->is_object()) return Fail(error, "not a JSON object");
  const platform::json::JsonValue* member = platform::json::Find(*parsed, "defaultUrl");
  if (member == nullptr || !member->is_string()) {
    return Fail(error, "no \"defaultUrl\" text");
  }
  std::string url = member->get<std::string>();
  if (url.size() > kMaxUrlLength) return Fail(error, "the address is too long");
  if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) {
    return Fail(error, "the address is not an http or https link");
  }
  const bool unsafe = std::ranges::any_of(url, [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below 0x20;
    // as unsigned it is 195 and passes.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  if (unsafe) return Fail(error, "the address holds a space or a control character");
  return url;
}

std::string Ludo_Constants::DEFAULT_URL() {
  const std::optional<std::string> text = platform::Resources::LoadText(kLudoLinksAsset);
  if (!text.has_value()) {
    platform::Log::Errorf("Ludo links {}: the asset is missing", kLudoLinksAsset);
    return {};
  }
  std::string error;
  std::optional<std::string> url = ReadDefaultUrl(*text, &error);
  if (!url.has_value()) {
    platform::Log::Errorf("Ludo links {}: {}", kLudoLinksAsset, error);
    return {};
  }
  return *url;
}

}  // namespace ludo
