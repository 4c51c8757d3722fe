/*
 * Chooses the ad ids for the running platform and stores a copy in the shared _active, which must
 * be filled before a unit loads.
 */
#include "services/ads/ads_data.h"

#include "app/profile/tq_global.h"
#include "platform/device/application.h"

namespace hub {

void Ads_Data::SetActive() {
  _active = GetAd_Id();
}

Ads_Id Ads_Data::GetAd_Id() const {
  switch (platform::Application::platform()) {
    case platform::RuntimePlatform::IPhonePlayer:
      return _iOS;
    case platform::RuntimePlatform::Android:
      return _android;
    default:
      TQ_Global::AdLog("Unsupported platform for ads.");
      return _android;
  }
}

}  // namespace hub
