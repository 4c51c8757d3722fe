#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/core/engine_local.h"
#include "services/ads/ads_id.h"

namespace hub {

// The ad ids of each platform, as the designer set them, and the ones in use this run.
class Ads_Data : public InstanceOF<Ads_Data> {
 public:
  std::string _appName;  // no code reads it
  Ads_Id _android;
  Ads_Id _iOS;
  // The ids in use, chosen at start-up; every load reads its unit id here.
  static inline platform::EngineLocal<Ads_Id> _active;

  // Stores this platform's ids in _active.
  void SetActive();
  // iOS ids on iOS, Android ids on Android and, after a log line, on any other platform.
  Ads_Id GetAd_Id() const;
};

}  // namespace hub
