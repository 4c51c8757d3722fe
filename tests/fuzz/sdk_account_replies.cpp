// The player's account actions, each answered through the fake transport: the first
// NUL-separated part picks the action (its first byte: "0" send_otp, "1" verify_otp, "2"
// recover, "3" google_auth, "4" spend, "5" set_username, "6" set_avatar, "7" player_purchases,
// "8" session_end) and the status of every answer (its second: "0" 200, "1" 400, "2" 500); the next
// parts answer the action's requests in order (the action's own, then any save its profile
// application starts). Whatever the answers, the action ends and calls back once, a failure leaves
// the session as it was, the session in force is the stored one, and the stored dirty mark follows
// the data.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "platform/secure/secure_store.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using PlovanSDK::PlayerDataModule;
using PlovanSDK::PlayerModule;

constexpr const char* kToken = "stored-session-token";
constexpr const char* kPlayerId = "stored-player";
constexpr const char* kLoadReply =
    R"({"ok":true,"profile":{"player_id":"stored-player","coins":50,"level":2,"save_version":3,)"
    R"("email":"ann@example.com","data":{"_LevelWon":4,"flag":false}}})";
constexpr long kStatuses[] = {200, 400, 500};

struct Answer {
  int calls = 0;
  bool ok = false;
};

// The action of that index, reporting into answer; session_end has no callback.
platform::Routine StartAction(std::uint8_t index, Answer& answer) {
  PlayerModule& player = PlayerModule::Instance();
  auto text = [&answer](bool ok, const std::string&) {
    ++answer.calls;
    answer.ok = ok;
  };
  switch (index) {
    case 0:
      return player.SendEmailOTP("ann@example.com", text);
    case 1:
      return player.VerifyEmailOTP(
          "ann@example.com", "123456",
          [text](bool ok, int, int, const std::string& e) { text(ok, e); });
    case 2:
      return player.Recover("abcd2345", text);
    case 3:
      return player.LinkGoogleAccount("server-auth-code", text);
    case 4:
      return player.Spend(10, 1, "shop", text);
    case 5:
      return player.SetUsername(" Rani_7 ", text);
    case 6:
      return player.SetAvatar(3, [text](bool ok, int) { text(ok, ""); });
    case 7:
      return player.GetPurchases([text](const auto& purchases, const auto&,
                                        const std::string& e) { text(purchases.has_value(), e); },
                                 10);
    default:
      answer.calls = 1;  // no callback to wait for
      return player.SessionEnd();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = kvfuzz::SplitParts(kvfuzz::AsText(data, size));
  // The header is written as digits ("12": verify_otp answered 500) but any byte picks one.
  const std::string_view header = parts[0];
  const auto pick = [&header](std::size_t at, unsigned count) {
    return at < header.size() ? static_cast<std::uint8_t>(header[at] - '0') % count : 0u;
  };
  const std::uint8_t action = static_cast<std::uint8_t>(pick(0, 9));
  const long status = kStatuses[pick(1, 3)];
  const std::vector<std::string_view> replies(parts.begin() + 1, parts.end());
  {
    kvfuzz::FuzzRun run({.secureStore = true, .transport = true});
    PlovanSDK::Core::Config().BaseUrl = "https://backend.kivanta.test";
    platform::SecureStore& secure = *run.engine().FindService<platform::SecureStore>();
    secure.Set(PlayerModule::TOKEN_PREF, kToken);
    platform::PlayerPrefs::SetString(PlayerModule::PLAYERID_PREF, kPlayerId);
    platform::PlayerPrefs::SetString(PlayerModule::DEVICE_PREF, "device-0123456789");
    platform::PlayerPrefs::SetString(PlayerDataModule::PREF_SNAPSHOT, R"({"_LevelWon":4})");
    platform::PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 3);
    PlayerModule& player = PlayerModule::Instance();
    kvfuzz::Check(kvfuzz::RunAnswering(run, player.Init(), {kLoadReply}),
                  "the start-up did not end");
    kvfuzz::Check(player.IsSignedIn(), "the stored session was not loaded");
    // Progress of this device's own, not sent yet.
    PlayerDataModule::Instance().Set("stars", std::int64_t{7});

    Answer answer;
    kvfuzz::Check(kvfuzz::RunAnswering(run, StartAction(action, answer), replies, status),
                  "the action did not end once every request was answered");
    kvfuzz::Check(answer.calls == 1, "the action did not call back exactly once");
    const std::optional<std::string> stored = secure.Get(PlayerModule::TOKEN_PREF);
    if (!answer.ok) {
      kvfuzz::Check(player.SessionToken() == kToken && player.PlayerId() == kPlayerId,
                    "a failed action changed the session");
    }
    kvfuzz::Check(stored.value_or("") == player.SessionToken(),
                  "the session in force is not the stored one");
    if (player.SessionToken() != kToken) {
      kvfuzz::Check(
          platform::PlayerPrefs::GetString(PlayerModule::PLAYERID_PREF, "") == player.PlayerId(),
          "a new session is stored beside another player's id");
    }
    const PlayerDataModule& data = PlayerDataModule::Instance();
    kvfuzz::Check(
        data.IsDirty() == (platform::PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY, 0) == 1),
        "the dirty mark in memory and the stored one differ");
  }
  PlovanSDK::Core::Reset();
  return 0;
}
