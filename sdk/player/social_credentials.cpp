#include "sdk/player/social_credentials.h"

#include "sdk/core/device_id_rules.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

std::string SocialAuthParams() {
  const PlayerModule& player = PlayerModule::Instance();
  return AuthParams(player.PlayerId(), player.SessionToken(), device_ids::ForSocial());
}

std::string SocialBody(const platform::json::JsonValue& extra) {
  const PlayerModule& player = PlayerModule::Instance();
  return BuildBody(extra, player.PlayerId(), player.SessionToken(), device_ids::ForSocial());
}

}  // namespace PlovanSDK
