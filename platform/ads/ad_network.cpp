/*
 * Formats an ad's response data as text and finds the ad service of the current engine, giving
 * null when either is absent.
 */
#include "platform/ads/ad_network.h"

namespace platform {

std::string AdResponseInfo::ToString() const {
  return responseId + " (" + adapter + ")";
}

AdNetwork* AdNetwork::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->FindService<AdNetwork>() : nullptr;
}

}  // namespace platform
