// The synced player data: the stored snapshot "pv_pd_snapshot" (the input's first NUL-separated
// part) read at start, a server profile (the second part, as the "profile" of a load reply)
// applied and reconciled, the setdata reply (third part), then the preference sync and the
// cross-device merge of the data definition. A save is confirmed only by a reply that reads and
// says ok: anything else keeps the dirty mark, in memory and stored.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"
#include "sdk/player/player_records.h"
#include "sdk/player_data/player_data_definition.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using PlovanSDK::PlayerDataModule;

bool StoredDirty() {
  return platform::PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY, 0) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = kvfuzz::SplitParts(kvfuzz::AsText(data, size));
  {
    kvfuzz::FuzzRun run({.transport = true});
    PlovanSDK::Core::Config().BaseUrl = "https://backend.kivanta.test";
    platform::PlayerPrefs::SetString(PlovanSDK::PlayerModule::PLAYERID_PREF, "stored-player");
    platform::PlayerPrefs::SetString(PlayerDataModule::PREF_SNAPSHOT, kvfuzz::PartOr(parts, 0));
    platform::PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 2);
    platform::PlayerPrefs::SetInt(PlayerDataModule::PREF_DIRTY, 1);

    PlayerDataModule& module = PlayerDataModule::Instance();
    module.Init();
    kvfuzz::Check(module.IsDirty(), "the stored dirty mark was not read");
    (void)module.DataJson();

    // The profile of a load reply, as the player module applies it; replies after it answer the
    // saves the reconcile sends.
    const auto load = PlovanSDK::ReadRecord<PlovanSDK::LoadResponse>(kvfuzz::PartOr(parts, 1));
    std::optional<PlovanSDK::PlayerProfileData> profile;
    if (load) profile = load->profile;
    const std::vector<std::string_view> replies(
        parts.begin() + std::min<std::size_t>(2, parts.size()), parts.end());
    kvfuzz::Check(
        kvfuzz::RunAnswering(
            run, PlovanSDK::PlayerModule::Instance().ApplyProfileAndReconcile(profile), replies),
        "the reconcile did not end once every request was answered");

    const auto saved =
        PlovanSDK::ReadRecord<PlovanSDK::SetDataResponse>(kvfuzz::PartOr(replies, 0));
    const bool confirmed = saved && saved->ok;
    if (!confirmed) {
      kvfuzz::Check(module.IsDirty() && StoredDirty(),
                    "an unconfirmed save dropped the dirty mark");
    }
    kvfuzz::Check(module.IsDirty() == StoredDirty(), "the dirty mark in memory and stored differ");

    // The game's definition moves the values between the data and the preference keys.
    if (const auto definition = PlovanSDK::PlayerDataDefinition::LoadAsset()) {
      definition->SyncFromServer();
      module.MergeSnapshot(module.GetAll());
      definition->MergeWithLocal();
    }
    // What is written is always a snapshot that reads back.
    module.WriteSnapshot();
    const auto again =
        platform::json::Parse(platform::PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT));
    kvfuzz::Check(again && again->is_object(), "a written snapshot does not read back");
  }
  PlovanSDK::Core::Reset();
  return 0;
}
