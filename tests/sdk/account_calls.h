#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "sdk/player/player_records.h"

namespace sdktest {

// What an account action's callback said: how often, success, and its text (an avatar id as
// text).
struct Outcome {
  int calls = 0;
  bool ok = false;
  std::string text;
};

using Purchases = std::optional<std::vector<PlovanSDK::PurchaseRecord>>;
using Summary = std::optional<PlovanSDK::PurchaseSummary>;

// The player module's action of that backend name ("send_otp", "verify_otp", "recover",
// "google_auth", "spend", "set_username", "set_avatar", "player_purchases"), with fixed
// arguments, reporting into out.
platform::Routine RunAction(const std::string& action, Outcome& out);

}  // namespace sdktest
