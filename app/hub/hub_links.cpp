/*
 * Reads the hub's link settings from the packaged asset again at each call, with no copy kept
 * here.
 */
#include "app/hub/hub_links.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/json/record.h"

namespace hub {
namespace {

struct LinksAsset {
  std::string privacyPolicyUrl;
  KV_FIELDS(privacyPolicyUrl)
};

}  // namespace

std::string HubLinks::PrivacyPolicyUrl() {
  const auto text = platform::Resources::LoadText(kAssetPath);
  const std::optional<LinksAsset> links =
      text ? platform::json::FromJson<LinksAsset>(*text) : std::nullopt;
  // A missing asset, unreadable JSON and an empty address all end the same way, so callers need to
  // test only for an empty string.
  if (!links || links->privacyPolicyUrl.empty()) {
    platform::Log::Errorf("The hub links asset {} has no privacy-policy address", kAssetPath);
    return {};
  }
  return links->privacyPolicyUrl;
}

}  // namespace hub
