#pragma once

#include <string>

namespace hub {

// Addresses the hub opens, read from the asset "hub/hub_links.json" (a setting: a file of that
// path in an asset folder given by KIVANTA_ASSETS_DIR replaces it).
class HubLinks {
 public:
  static constexpr const char* kAssetPath = "hub/hub_links.json";

  // The maker's privacy-policy page; empty, with a logged error, when the asset is unreadable.
  static std::string PrivacyPolicyUrl();
};

}  // namespace hub
