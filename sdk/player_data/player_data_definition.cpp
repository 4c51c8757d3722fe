#include "sdk/player_data/player_data_definition.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

namespace {

using platform::PlayerPrefs;

// A function-local static is built on first use, so the hook can be set or read whatever the order
// in which other statics are initialized. It is empty until SetSyncingFlagHook runs.
PlayerDataDefinition::SyncingFlagHook& SyncingFlag() {
  static PlayerDataDefinition::SyncingFlagHook hook;
  return hook;
}

// Holds the syncing flag up for one operation and lowers it however the operation ends.
class SyncingScope {
 public:
  SyncingScope() { Raise(true); }
  ~SyncingScope() { Raise(false); }
  SyncingScope(const SyncingScope&) = delete;
  SyncingScope& operator=(const SyncingScope&) = delete;

 private:
  // Without a hook nothing is called. The flag is not counted, so scopes must not be nested: the
  // end of an inner one would report false while the outer one is still writing.
  static void Raise(bool syncing) {
    if (SyncingFlag()) SyncingFlag()(syncing);
  }
};

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

// A missing key gives the row's default. A stored number other than 1 reads as false, so 2 is
// false.
bool PrefBool(const PlayerDataEntry& row) {
  return PlayerPrefs::GetInt(row.key, row.defaultBool ? 1 : 0) == 1;
}

void WritePrefBool(const PlayerDataEntry& row, bool value) {
  PlayerPrefs::SetInt(row.key, value ? 1 : 0);
}

// A synced key that holds something other than its default: this device has progress of its
// own.
bool HasRealProgress(const std::vector<PlayerDataEntry>& entries) {
  // A stored key that equals its default does not count: with default 0, a stored 0 is no progress
  // and a stored 5 is. This matters because SyncFromServer writes defaults into missing keys
  // before it asks, which makes HasKey true for them.
  return std::any_of(entries.begin(), entries.end(), [](const PlayerDataEntry& row) {
    if (!row.IsSynced() || !PlayerPrefs::HasKey(row.key)) return false;
    switch (row.type) {
      case PlayerDataType::Int:
        return PlayerPrefs::GetInt(row.key, row.defaultInt) != row.defaultInt;
      case PlayerDataType::Float:
        return PlayerPrefs::GetFloat(row.key, row.defaultFloat) != row.defaultFloat;
      case PlayerDataType::Bool:
        return PrefBool(row) != row.defaultBool;
      case PlayerDataType::String:
        return PlayerPrefs::GetString(row.key, row.defaultString) != row.defaultString;
    }
    return false;
  });
}

}  // namespace

void PlayerDataDefinition::SetSyncingFlagHook(SyncingFlagHook hook) {
  SyncingFlag() = std::move(hook);
}

// Returns null both for a missing asset and for one that cannot be read, so callers must check
// before use.
std::shared_ptr<PlayerDataDefinition> PlayerDataDefinition::LoadAsset(std::string_view path) {
  const std::optional<std::string> text = platform::Resources::LoadText(path);
  if (!text) {
    platform::Log::Errorf("Player data definition {} is missing", path);
    return nullptr;
  }
  std::optional<PlayerDataDefinition> definition =
      platform::json::FromJson<PlayerDataDefinition>(*text);
  if (!definition) {
    platform::Log::Errorf("Player data definition {} cannot be read", path);
    return nullptr;
  }
  return std::make_shared<PlayerDataDefinition>(std::move(*definition));
}

void PlayerDataDefinition::SyncFromServer(ProfileSide side) {
  const PlayerDataModule& data = PlayerDataModule::Instance();
  bool anyFallback = false;
  {
    SyncingScope syncing;
    std::string text = fmt::format("[PlayerData] SyncFromServer \u2014 _server has {} keys",
                                   data.ServerData().size());
    // While this device's data is newer than the profile's (changes not confirmed yet, a push
    // of its own, or the server's entries merged into it), the keys take that data where it
    // has them and keep their own values elsewhere: the server's older values must not replace
    // them. Either way the row counts as a fallback, so the push below can still run.
    const bool keepLocal = side == ProfileSide::Reconcile && data.LocalIsNewer();
    for (const PlayerDataEntry& row : entries) {
      if (!row.IsSynced()) continue;
      const bool fromServer = !keepLocal && data.HasServerKey(row.key);
      const bool fromLocal = keepLocal && data.Has(row.key);
      if (!fromServer) anyFallback = true;
      const char* suffix = fromServer ? "" : fromLocal ? " [LOCAL_DATA]" : " [PREFS_FALLBACK]";
      switch (row.type) {
        case PlayerDataType::Int: {
          const int value = fromServer  ? data.GetServerInt(row.key, row.defaultInt)
                            : fromLocal ? data.GetInt(row.key, row.defaultInt)
                                        : PlayerPrefs::GetInt(row.key, row.defaultInt);
          PlayerPrefs::SetInt(row.key, value);
          text += fmt::format("\n  {} (int) = {}{}", row.key, value, suffix);
          break;
        }
        case PlayerDataType::Float: {
          const float value = fromServer  ? data.GetServerFloat(row.key, row.defaultFloat)
                              : fromLocal ? data.GetFloat(row.key, row.defaultFloat)
                                          : PlayerPrefs::GetFloat(row.key, row.defaultFloat);
          PlayerPrefs::SetFloat(row.key, value);
          text += fmt::format("\n  {} (float) = {}{}", row.key, value, suffix);
          break;
        }
        case PlayerDataType::Bool: {
          const bool value = fromServer  ? data.GetServerBool(row.key, row.defaultBool)
                             : fromLocal ? data.GetBool(row.key, row.defaultBool)
                                         : PrefBool(row);
          WritePrefBool(row, value);
          text += fmt::format("\n  {} (bool) = {}{}", row.key, BoolText(value), suffix);
          break;
        }
        case PlayerDataType::String: {
          const std::string value = fromServer ? data.GetServerString(row.key, row.defaultString)
                                    : fromLocal
                                        ? data.GetString(row.key, row.defaultString)
                                        : PlayerPrefs::GetString(row.key, row.defaultString);
          PlayerPrefs::SetString(row.key, value);
          text +=
              fmt::format("\n  {} (string) = \"{}\"{}", row.key, platform::LogValue(value), suffix);
          break;
        }
      }
    }
    platform::Log::Info(text);
  }

  if (!anyFallback) return;
  if (side == ProfileSide::Account) {
    platform::Log::Info(
        "[PlayerData] moved onto another account \u2014 the merge decides what is pushed.");
    return;
  }
  if (!data.ServerApplied()) {
    platform::Log::Warning(
        "[PlayerData] Server profile not applied yet \u2014 skipping push to avoid clobbering "
        "server data.");
    return;
  }
  if (data.ServerVersion() < data.LocalVersion()) {
    if (HasRealProgress(entries)) {
      platform::Log::Info(fmt::format(
          "[PlayerData] local v{} > server v{} with real progress \u2014 migrating local \u2192 "
          "server.",
          data.LocalVersion(), data.ServerVersion()));
      PushToServer();
    } else {
      platform::Log::Info(
          "[PlayerData] New player (empty server + no real local progress) \u2014 NOT pushing "
          "defaults.");
    }
    return;
  }
  if (data.IsDirty()) {
    // The unsent changes go out with the next save; the keys already hold them.
    platform::Log::Info(fmt::format(
        "[PlayerData] local v{} has unsent changes \u2014 keeping local values until they are "
        "sent.",
        data.LocalVersion()));
    return;
  }
  platform::Log::Info(
      fmt::format("[PlayerData] server v{} >= local v{} \u2014 server wins, NOT pushing local.",
                  data.ServerVersion(), data.LocalVersion()));
}

// Compares each preference key with the same key in the player data. The log calls the preference
// value "server" and the player data value "local", so the keys should already hold the signed-in
// account's values. Rows that match none of the three type and rule pairs, such as text rows or
// TakeServer, keep their preference.
void PlayerDataDefinition::MergeWithLocal() {
  const PlayerDataModule& data = PlayerDataModule::Instance();
  bool changed = false;
  {
    SyncingScope syncing;
    std::string text =
        "[PlayerData] MergeWithLocal \u2014 merging plr_temp local data into server account";
    for (const PlayerDataEntry& row : entries) {
      if (!row.syncToServer) continue;
      if (row.type == PlayerDataType::Int && row.mergeRule == MergeRule::TakeMax) {
        const int pref = PlayerPrefs::GetInt(row.key, row.defaultInt);
        const int mine = data.GetInt(row.key, row.defaultInt);
        // With 40 in the preference and 70 in the player data the key becomes 70; with 70 and 40
        // it stays, and the row does not count as a change.
        const int merged = std::max(pref, mine);
        if (merged == pref) continue;
        PlayerPrefs::SetInt(row.key, merged);
        text +=
            fmt::format("\n  {}: server={} local={} \u2192 merged={}", row.key, pref, mine, merged);
        changed = true;
      } else if (row.type == PlayerDataType::Float && row.mergeRule == MergeRule::TakeMax) {
        const float pref = PlayerPrefs::GetFloat(row.key, row.defaultFloat);
        const float mine = data.GetFloat(row.key, row.defaultFloat);
        const float merged = std::max(pref, mine);
        if (merged == pref) continue;
        PlayerPrefs::SetFloat(row.key, merged);
        text +=
            fmt::format("\n  {}: server={} local={} \u2192 merged={}", row.key, pref, mine, merged);
        changed = true;
      } else if (row.type == PlayerDataType::Bool && row.mergeRule == MergeRule::TakeOr) {
        const bool pref = PrefBool(row);
        const bool mine = data.GetBool(row.key, row.defaultBool);
        // Only a true in the player data over a false preference changes anything; a merge never
        // turns a true flag off.
        if (!mine || pref) continue;
        WritePrefBool(row, true);
        text += fmt::format("\n  {}: server={} local={} \u2192 merged={}", row.key, BoolText(pref),
                            BoolText(mine), BoolText(true));
        changed = true;
      }
    }
    platform::Log::Info(text);
  }
  // Without a changed key the push is skipped, as the preferences already held the merged result.
  if (!changed) return;
  platform::Log::Info("[PlayerData] Merge produced changes \u2014 pushing to server");
  PushToServer();
}

// Covers every row, including those that do not sync. The syncing flag is up for the whole
// function, so the defaults are not mirrored back as if the player had made these changes.
void PlayerDataDefinition::ResetToDefaults() {
  SyncingScope syncing;
  for (const PlayerDataEntry& row : entries) {
    switch (row.type) {
      case PlayerDataType::Int:
        PlayerPrefs::SetInt(row.key, row.defaultInt);
        break;
      case PlayerDataType::Float:
        PlayerPrefs::SetFloat(row.key, row.defaultFloat);
        break;
      case PlayerDataType::Bool:
        WritePrefBool(row, row.defaultBool);
        break;
      case PlayerDataType::String:
        PlayerPrefs::SetString(row.key, row.defaultString);
        break;
    }
  }
  // Saves once after the loop, so the store is written with all the defaults in place rather than
  // after each key.
  PlayerPrefs::Save();
  platform::Log::Info(
      fmt::format("[PlayerData] ResetToDefaults \u2014 {} keys reset.", entries.size()));
}

// Reads the preferences as they are now, so SyncFromServer and MergeWithLocal call it after their
// own writes. A key that is missing from the store is sent with its row's default.
void PlayerDataDefinition::PushToServer() {
  PlayerDataModule& data = PlayerDataModule::Instance();
  for (const PlayerDataEntry& row : entries) {
    if (!row.syncToServer) continue;
    switch (row.type) {
      case PlayerDataType::Int:
        // The explicit 32-bit type fixes which kind of number the player data value holds.
        data.Set(row.key, std::int32_t{PlayerPrefs::GetInt(row.key, row.defaultInt)});
        break;
      case PlayerDataType::Float:
        data.Set(row.key, PlayerPrefs::GetFloat(row.key, row.defaultFloat));
        break;
      case PlayerDataType::Bool:
        data.Set(row.key, PrefBool(row));
        break;
      case PlayerDataType::String:
        data.Set(row.key, PlayerPrefs::GetString(row.key, row.defaultString));
        break;
    }
  }
}

}  // namespace PlovanSDK
