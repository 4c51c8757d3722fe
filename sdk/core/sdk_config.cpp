/*
 * Supplies the starting origin and version that SDKConfig's member initializers use for each new
 * instance.
 */
#include "sdk/core/sdk_config.h"

#include "sdk/core/backend_origin.h"
#include "sdk/core/device_facts.h"

namespace PlovanSDK {

std::string SDKConfig::DefaultBaseUrl() {
  return BackendOrigin();
}

std::string SDKConfig::DefaultGameVersion() {
  return device_facts::AppVersion();
}

}  // namespace PlovanSDK
