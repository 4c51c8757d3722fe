/*
 * Puts an SDK client's fuzz case in a known state: ResetSdk comes first because it sets the
 * backend origin, then SignIn answers the requests and drives the registration to its end.
 */
#include "tests/fuzz/support/sdk_session.h"

#include <utility>

#include "sdk/core/core.h"
#include "sdk/player/player_module.h"

namespace kvfuzz {

void ResetSdk() {
  PlovanSDK::Core::Reset();
  PlovanSDK::Core::Config().BaseUrl = "https://backend.kivanta.test";
}

std::string GoodSdkReply(const std::string& action) {
  if (action == "register") {
    // The player_id and session_token here must equal kSignedInPlayer and kSignedInToken, or
    // SignIn's checks fail.
    return R"({"ok":true,"is_new":true,"session_token":"tok42","recovery_code":"RC",)"
           R"("profile":{"player_id":"42","save_version":0,"data":{}}})";
  }
  return R"({"ok":true})";
}

void AnswerSdkAction(FuzzRun& run, std::string fuzzedAction, long status, std::string body) {
  AnswerFuzzedAction(run, std::move(fuzzedAction), status, std::move(body), GoodSdkReply);
}

void RequireEnds(FuzzRun& run, platform::Routine routine) {
  // The budget is 20 frames.
  Check(RunToEnd(run, std::move(routine), 20), "the routine did not end within a few frames");
}

void SignIn(FuzzRun& run) {
  AnswerSdkAction(run, "", 200, "");
  PlovanSDK::PlayerModule& player = PlovanSDK::PlayerModule::Instance();
  // The id and token are read only once the registration routine has ended.
  RequireEnds(run, player.Register());
  Check(player.PlayerId() == kSignedInPlayer, "the registration did not sign the player in");
  Check(player.SessionToken() == kSignedInToken, "the registration did not keep the token");
}

}  // namespace kvfuzz
