// The player's session at start-up, with a stored session: the "load" reply, and when the
// server drops the session the "register" reply, then the player-data saves that follow, each
// the next NUL-separated part of the input. Whatever the replies, a stored credential is never
// lost to a reply that does not read, and the stored session is the one in force.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/prefs/player_prefs.h"
#include "platform/secure/secure_store.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"
#include "sdk/player/player_records.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using PlovanSDK::PlayerModule;

constexpr const char* kToken = "stored-session-token";
constexpr const char* kPlayerId = "stored-player";

void Check(kvfuzz::FuzzRun& run, const std::vector<std::string_view>& replies) {
  const PlayerModule& player = PlayerModule::Instance();
  platform::SecureStore& secure = *run.engine().FindService<platform::SecureStore>();
  const std::optional<std::string> stored = secure.Get(PlayerModule::TOKEN_PREF);
  const auto load = PlovanSDK::ReadRecord<PlovanSDK::LoadResponse>(kvfuzz::PartOr(replies, 0));
  const bool dropped = load && !load->ok && load->error == "invalid_session";
  if (!dropped) {
    // Only the server's word ends a session: an unreadable or refused load keeps it.
    kvfuzz::Check(stored == kToken, "the stored session was lost");
    kvfuzz::Check(player.SessionToken() == kToken, "the session in force was lost");
  }
  if (!player.SessionToken().empty()) {
    kvfuzz::Check(stored == player.SessionToken(), "the stored session is not the one in force");
  }
  // The data set is dirty (the player had unsent progress) unless a save was confirmed.
  const PlovanSDK::PlayerDataModule& data = PlovanSDK::PlayerDataModule::Instance();
  kvfuzz::Check(data.IsDirty() == (platform::PlayerPrefs::GetInt(
                                       PlovanSDK::PlayerDataModule::PREF_DIRTY, 0) == 1),
                "the dirty mark in memory and the stored one differ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> replies = kvfuzz::SplitParts(kvfuzz::AsText(data, size));
  {
    kvfuzz::FuzzRun run({.secureStore = true, .transport = true});
    PlovanSDK::Core::Config().BaseUrl = "https://backend.kivanta.test";
    run.engine().FindService<platform::SecureStore>()->Set(PlayerModule::TOKEN_PREF, kToken);
    platform::PlayerPrefs::SetString(PlayerModule::PLAYERID_PREF, kPlayerId);
    // Progress this device has not sent yet.
    platform::PlayerPrefs::SetString(PlovanSDK::PlayerDataModule::PREF_SNAPSHOT,
                                     R"({"_LevelWon":4,"_Coins":2500})");
    platform::PlayerPrefs::SetInt(PlovanSDK::PlayerDataModule::PREF_VERSION, 3);
    platform::PlayerPrefs::SetInt(PlovanSDK::PlayerDataModule::PREF_DIRTY, 1);

    kvfuzz::Check(kvfuzz::RunAnswering(run, PlayerModule::Instance().Init(), replies),
                  "the start-up did not end once every request was answered");
    Check(run, replies);
  }
  PlovanSDK::Core::Reset();
  return 0;
}
