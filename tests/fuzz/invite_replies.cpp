// Fuzz target: the invite client's reply handling for get_code, apply, milestone and status.
//
// Input: byte 0 picks the action, byte 1 the reply's status, the rest is the reply body. The
// action's request is answered with it through a fake transport (the registration that opens a
// session gets a fixed good reply); the routine then runs as the game runs it, and its callback
// and the module's state are checked afterwards:
// - get_code calls back at most once, and only with an ok record whose code is then the
//   module's and the stored one; otherwise nothing stored or held changes;
// - apply, milestone and status call back exactly once; the applied flag is set exactly when
//   the answer is ok or "already_applied"; a milestone credits only when ok and not claimed,
//   and only the balances the reply carries; status changes nothing of the module.
// Each input starts from a fresh SDK and empty preferences; files go to a temporary folder only.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "platform/json/json.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/invite/invite_module.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/fuzz/support/fuzz_run.h"
#include "tests/fuzz/support/sdk_session.h"

namespace {

using namespace PlovanSDK;
using platform::PlayerPrefs;

using kvfuzz::Require;

constexpr int kStatuses[] = {200, 200, 200, 400, 500};
constexpr const char* kOldCode = "OLD123";
constexpr const char* kOldUrl = "https://kivanta.app/i?c=OLD123";

void RunCase(kvfuzz::FuzzRun& run, std::uint8_t selector, int status, const std::string& body) {
  InviteModule& invites = InviteModule::Instance();
  invites.InviteCode = kOldCode;
  invites.InviteUrl = kOldUrl;
  invites.Conversions = 2;
  PlayerPrefs::SetString(InviteModule::CODE_PREF, kOldCode);
  PlayerPrefs::SetString(InviteModule::URL_PREF, kOldUrl);
  PlayerDataModule::Instance().LoadFromServer("coins", std::int64_t{40});
  PlayerDataModule::Instance().LoadFromServer("gems", 9);
  int calls = 0;
  switch (selector % 4) {
    case 0: {
      kvfuzz::AnswerSdkAction(run, "get_code", status, body);
      std::optional<InviteModule::CodeResult> answer;
      kvfuzz::RequireEnds(run, invites.GetOrCreateCode([&](const InviteModule::CodeResult& result) {
        ++calls;
        answer = result;
      }));
      Require(calls <= 1);
      if (answer) {
        Require(answer->ok && status < 400);
        Require(invites.InviteCode == answer->code && invites.InviteUrl == answer->invite_url);
        Require(PlayerPrefs::GetString(InviteModule::CODE_PREF) == answer->code);
        Require(PlayerPrefs::GetString(InviteModule::URL_PREF) == answer->invite_url);
      } else {
        Require(invites.InviteCode == kOldCode && invites.InviteUrl == kOldUrl);
        Require(invites.Conversions == 2);
        Require(PlayerPrefs::GetString(InviteModule::CODE_PREF) == kOldCode);
      }
      break;
    }
    case 1: {
      kvfuzz::AnswerSdkAction(run, "apply", status, body);
      bool settles = false;
      kvfuzz::RequireEnds(run,
                          invites.DoApplyCode("ab12", [&](const InviteModule::ApplyResult& result) {
                            ++calls;
                            settles = result.ok || result.error == "already_applied";
                            if (status >= 400)
                              Require(!result.ok && result.error == kNetworkErrorText);
                          }));
      Require(calls == 1);
      Require((PlayerPrefs::GetInt(InviteModule::CODE_APPLIED_PREF) == 1) == settles);
      break;
    }
    case 2: {
      kvfuzz::AnswerSdkAction(run, "milestone", status, body);
      bool credits = false;
      kvfuzz::RequireEnds(run, invites.DoReportMilestone(
                                   "level_5", [&](const InviteModule::MilestoneResult& result) {
                                     ++calls;
                                     credits = result.ok && !result.already_claimed;
                                     if (status >= 400)
                                       Require(!result.ok && result.error == kNetworkErrorText);
                                   }));
      Require(calls == 1);
      const PlayerModule& player = PlayerModule::Instance();
      const std::optional<platform::json::JsonValue> reply = platform::json::Parse(body);
      auto carries = [&](const char* name) {
        const platform::json::JsonValue* member =
            reply && reply->is_object() ? platform::json::Find(*reply, name) : nullptr;
        return member != nullptr && member->is_number();
      };
      if (!credits || !carries("new_coins")) Require(player.Coins() == 40);
      if (!credits || !carries("new_gems")) Require(player.Gems() == 9);
      break;
    }
    case 3: {
      kvfuzz::AnswerSdkAction(run, "status", status, body);
      kvfuzz::RequireEnds(run, invites.DoGetStatus([&](const InviteModule::StatusResult& result) {
        ++calls;
        if (status >= 400) Require(!result.ok && result.error.empty());
      }));
      Require(calls == 1);
      Require(invites.InviteCode == kOldCode && invites.InviteUrl == kOldUrl);
      Require(invites.Conversions == 2);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  {
    kvfuzz::FuzzRun run({.transport = true});
    kvfuzz::ResetSdk();
    kvfuzz::SignIn(run);
    const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
    RunCase(run, data[0], kStatuses[data[1] % std::size(kStatuses)], body);
  }
  // Routines and events of this input end with it.
  Core::Reset();
  return 0;
}
