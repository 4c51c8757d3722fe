// The SDK's reply envelope: a finished request's body read as each reply record of the modules,
// by the common action test where the record has its `ok` and `error`, and then what the
// modules take from the records (the profile's data set, purchase dates).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/web_request.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/chat/chat_module.h"
#include "sdk/core/envelope.h"
#include "sdk/friends/friends_module.h"
#include "sdk/messaging/messaging_module.h"
#include "sdk/multiplayer/multiplayer_module.h"
#include "sdk/player/player_records.h"
#include "sdk/player_data/player_data_module.h"
#include "sdk/rewards/rewards_module.h"
#include "sdk/time/time_module.h"
#include "sdk/vorlane/vorlane_module.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

// Builds a request that is already over, so the envelope code can judge it without a transport or
// a frame loop. A status of 400 or more counts as a protocol error, so 200 gives Success and 500
// gives ProtocolError for the same body. The body is copied into the state, so the request does
// not depend on the fuzzer's buffer.
platform::WebRequest Finished(long status, std::string_view body) {
  auto state = std::make_shared<platform::WebRequestState>();
  state->sent = state->done = state->completionDelivered = true;
  state->responseCode = status;
  state->result = status >= 400 ? platform::WebRequestResult::ProtocolError
                                : platform::WebRequestResult::Success;
  state->text = std::string(body);
  return platform::WebRequest(state);
}

// Puts each value of the profile's data set through each conversion, whatever its JSON type,
// because a module may ask for a number where the server sent text or an object. The results are
// dropped: the point is that no value makes a conversion crash.
void UseProfile(const PlovanSDK::PlayerProfileData& profile) {
  (void)PlovanSDK::PlayerDataModule::MaskedDataText(profile.data.text);
  const auto read = PlovanSDK::player_data_values::ReadMap(profile.data.text);
  // Text that does not read as a map ends here, since the loop below dereferences the map.
  if (!read.map) return;
  for (const auto& [key, value] : *read.map) {
    (void)PlovanSDK::player_data_values::SerializeValue(value);
    (void)PlovanSDK::player_data_values::ToInt32(value);
    (void)PlovanSDK::player_data_values::ToFloat(value);
    (void)PlovanSDK::player_data_values::ToText(value);
  }
}

// Every reply is read; those with the common `ok` and `error` also go through the action test.
template <class Reply>
void Evaluate(const platform::WebRequest& request) {
  // The choice is made at compile time from the record's shape: `ok` must convert to bool and
  // `error` must have `empty()`. A record without them takes the else branch, and the action code
  // is never instantiated for it, which would otherwise have to compile.
  if constexpr (requires(const Reply& reply) {
                  static_cast<bool>(reply.ok);
                  reply.error.empty();
                }) {
    // The same finished request is judged under both settings, because the two checks below must
    // hold for either.
    for (const PlovanSDK::TransportTest test :
         {PlovanSDK::TransportTest::Required, PlovanSDK::TransportTest::None}) {
      const PlovanSDK::ActionResult<Reply> result =
          PlovanSDK::EvaluateAction<Reply>(request, test, "transport failed", "no reply");
      // This holds in one direction only: a reply that says ok may still belong to a failed
      // action, but a success always needs such a reply behind it.
      kvfuzz::Check(!result.ok || (result.reply && result.reply->ok),
                    "an action succeeded without a reply that says ok");
      kvfuzz::Check(result.ok || !result.error.empty(), "a failed action has no error text");
      // A failed action can still carry a reply, so a profile is used here even when the action
      // was refused.
      if (result.reply) {
        // A second compile-time test lets through only records whose `profile` dereferences to
        // player profile data. The operand is not evaluated, so an empty profile is not touched
        // until the run-time test on the next line.
        if constexpr (requires { UseProfile(*result.reply->profile); }) {
          if (result.reply->profile) UseProfile(*result.reply->profile);
        }
      }
    }
  } else {
    (void)PlovanSDK::ReadReply<Reply>(request, PlovanSDK::TransportTest::None);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = kvfuzz::AsText(data, size);
  // Each body is read once as a success and once as a server error, since a server can send any
  // text with either.
  for (const long status : {200L, 500L}) {
    const platform::WebRequest request = Finished(status, body);
    Evaluate<PlovanSDK::RegisterResponse>(request);
    Evaluate<PlovanSDK::LoadResponse>(request);
    Evaluate<PlovanSDK::SaveResponse>(request);
    Evaluate<PlovanSDK::OTPResponse>(request);
    Evaluate<PlovanSDK::OTPVerifyResponse>(request);
    Evaluate<PlovanSDK::RecoverResponse>(request);
    Evaluate<PlovanSDK::GoogleAuthResponse>(request);
    Evaluate<PlovanSDK::ProfileResponse>(request);
    Evaluate<PlovanSDK::ProfileUpdateResponse>(request);
    Evaluate<PlovanSDK::SetDataResponse>(request);
    Evaluate<PlovanSDK::EarnResponse>(request);
    Evaluate<PlovanSDK::TimeModule::TimeResp>(request);
    Evaluate<PlovanSDK::PurchasesResponse>(request);
    Evaluate<PlovanSDK::BatchReply>(request);
    // The social, match and currency modules.
    Evaluate<PlovanSDK::FriendsModule::FriendResponse>(request);
    Evaluate<PlovanSDK::FriendsModule::FriendsListResponse>(request);
    Evaluate<PlovanSDK::FriendsModule::PendingResponse>(request);
    Evaluate<PlovanSDK::ChatModule::ChatSendResponse>(request);
    Evaluate<PlovanSDK::ChatModule::ChatHistoryResponse>(request);
    Evaluate<PlovanSDK::ChatModule::UnreadResponse>(request);
    Evaluate<PlovanSDK::MessagingModule::MessagesResponse>(request);
    Evaluate<PlovanSDK::MultiplayerModule::BaseResponse>(request);
    Evaluate<PlovanSDK::MultiplayerModule::QueueResponse>(request);
    Evaluate<PlovanSDK::MultiplayerModule::QueueStatusResponse>(request);
    Evaluate<PlovanSDK::MultiplayerModule::MoveResponse>(request);
    Evaluate<PlovanSDK::MultiplayerModule::ActiveMatchResponse>(request);
    Evaluate<PlovanSDK::MultiplayerModule::MatchResponse>(request);
    Evaluate<PlovanSDK::MultiplayerModule::PollResponse>(request);
    Evaluate<PlovanSDK::VorlaneModule::BalanceResponse>(request);
    Evaluate<PlovanSDK::VorlaneModule::ExchangeResponse>(request);
    Evaluate<PlovanSDK::RewardsModule::TokenResp>(request);
  }
  // This read takes the body alone, so it stands outside the status loop. The record and its list
  // are each optional and are tested in that order before the loop dereferences them.
  if (const auto purchases = PlovanSDK::ReadRecord<PlovanSDK::PurchasesResponse>(body)) {
    if (purchases->purchases) {
      for (const PlovanSDK::PurchaseRecord& record : *purchases->purchases) {
        (void)record.CreditedDate();
        (void)record.IsCredited();
      }
    }
  }
  (void)PlovanSDK::PlayerData::FromJson(body).ToJson();
  return 0;
}
