#pragma once

#include <string>

#include "platform/json/json.h"

namespace PlovanSDK {

// The signed-in player's credentials as the social modules (friends, chat, matches) send them,
// with the social device id (rule C): the query tail (AuthParams) and a body of the extra
// fields followed by the credentials (BuildBody).
std::string SocialAuthParams();
std::string SocialBody(const platform::json::JsonValue& extra);

}  // namespace PlovanSDK
