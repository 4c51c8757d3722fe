#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludo {

// The Ludo link asset, "ludo/ludo_links.json": an object whose "defaultUrl" member is the page
// the link button opens when it has no address of its own. A file of that path in an asset
// folder given by KIVANTA_ASSETS_DIR replaces the shipped one.
inline constexpr const char* kLudoLinksAsset = "ludo/ludo_links.json";
inline constexpr std::size_t kMaxUrlLength = 2048;

// The address in the text, or none with the reason in *error: it must be an http or https
// link of at most kMaxUrlLength characters without spaces or control characters. Never throws.
std::optional<std::string> ReadDefaultUrl(std::string_view text, std::string* error = nullptr);

}  // namespace ludo
