#pragma once

#include <string>

namespace hub {

// The ad network's ids for one platform: the app's (which no code reads) and one per ad unit.
struct Ads_Id {
  std::string ID_APP;
  std::string ID_Banner;
  std::string ID_Interstitial;
  std::string ID_Rewarded;
};

}  // namespace hub
