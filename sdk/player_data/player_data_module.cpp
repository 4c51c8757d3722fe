#include "sdk/player_data/player_data_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/core/saturating.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"

namespace PlovanSDK {

namespace values = player_data_values;

namespace {

// The game always runs with a preference store; a module made without one (a tool, a unit
// test) keeps its data in memory until one is there.
bool PreferencesAvailable() {
  const platform::Engine* engine = platform::Engine::TryCurrent();
  return engine != nullptr && engine->FindService<platform::PrefStore>() != nullptr;
}

constexpr const char* kMasked = "***";

}  // namespace

// The match is exact and case-sensitive: "coins" is reserved, "Coins" is not.
bool PlayerDataModule::IsReserved(std::string_view key) {
  return std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end();
}

PlayerDataModule::PlayerDataModule() {
  EnsureLoaded();
}

PlayerDataModule& PlayerDataModule::Instance() {
  return Core::PlayerData();
}

std::string PlayerDataModule::EscapeJson(std::string_view text) {
  // The namespace must be spelled out: inside this method the bare name finds the member itself
  // and would recurse without end.
  return PlovanSDK::EscapeJson(text);
}

void PlayerDataModule::Init() {
  EnsureLoaded();
}

void PlayerDataModule::EnsureLoaded() {
  if (snapshot_loaded_ || !PreferencesAvailable()) return;
  snapshot_loaded_ = true;
  // Whatever was written before the store could be read is newer than the stored snapshot: it
  // goes on top of it, and its version bumps count on from the stored version.
  ValueMap written = std::move(local_);
  local_.Clear();
  const int writtenVersions = local_version_;
  LoadSnapshot();
  for (const auto& [key, value] : written)
    local_.Set(key, value);
  if (change_count_ > 0) {
    local_version_ = platform::SaturatingAdd(local_version_, writtenVersions);
    dirty_ = true;
    WriteSnapshot();
  }
}

void PlayerDataModule::LoadSnapshot() {
  local_version_ = platform::PlayerPrefs::GetInt(PREF_VERSION, 0);
  if (platform::PlayerPrefs::GetInt(PREF_DIRTY, 0) == 1) dirty_ = true;
  seen_version_ = platform::PlayerPrefs::GetInt(PREF_SEEN_VERSION, -1);
  const std::string snapshot = platform::PlayerPrefs::GetString(PREF_SNAPSHOT, "{}");
  if (snapshot.empty() || snapshot == "{}") return;
  const std::optional<platform::json::JsonValue> parsed =
      platform::json::WithinLimit(snapshot.size(), platform::json::kStoredTextLimitBytes,
                                  "[PlayerData] The snapshot")
          ? platform::json::Parse(snapshot)
          : std::nullopt;
  if (!parsed || !parsed->is_object()) {
    platform::Log::Warning(
        std::string("[PlayerData] Snapshot load failed: ") +
        (parsed ? "the snapshot is not a JSON object" : "the snapshot is not valid JSON"));
    local_.Clear();
    return;
  }
  for (const auto& [key, value] : parsed->items())
    local_.Set(key, NormalizeJsonValue(value));
}

std::string PlayerDataModule::DataJson(const ValueMap& entries) {
  std::string text = "{";
  for (const auto& [key, value] : entries) {
    if (IsReserved(key)) continue;
    // The length, not the loop position, tells whether an entry was already written, so a skipped
    // reserved key leaves no stray comma: coins 5 and level 3 give {"level":3}.
    if (text.size() > 1) text += ',';
    text += '"';
    text += EscapeJson(key);
    text += "\":";
    text += SerializeValue(value);
  }
  text += '}';
  return text;
}

std::string PlayerDataModule::DataJson() const {
  return DataJson(local_);
}

void PlayerDataModule::WriteSnapshot() {
  if (!PreferencesAvailable()) return;
  platform::PlayerPrefs::SetInt(PREF_VERSION, local_version_);
  platform::PlayerPrefs::SetString(PREF_SNAPSHOT, DataJson());
  platform::PlayerPrefs::SetInt(PREF_DIRTY, dirty_ ? 1 : 0);
  if (seen_version_ >= 0) {
    platform::PlayerPrefs::SetInt(PREF_SEEN_VERSION, seen_version_);
  } else {
    platform::PlayerPrefs::DeleteKey(PREF_SEEN_VERSION);
  }
  platform::PlayerPrefs::Save();
}

std::string PlayerDataModule::MaskedDataText(std::string_view dataJson) {
  if (dataJson.empty()) return {};
  std::optional<platform::json::JsonValue> parsed = platform::json::Parse(dataJson);
  // An unreadable text is not shown at all: it may hold anything.
  if (!parsed) return fmt::format("(unreadable, {} bytes)", dataJson.size());
  if (parsed->is_object()) {
    // The loop binds value by reference, so the mask replaces the member inside the parsed copy
    // before it is dumped. The caller's text stays as it was.
    for (auto& [key, value] : parsed->items()) {
      if (IsReserved(key)) value = kMasked;
    }
  }
  return platform::json::Dump(*parsed);
}

void PlayerDataModule::NoteLocalChange() {
  dirty_ = true;
  batch_timer_ = 0;
  // The version is read back from storage, which may hold any number: at the top of the range
  // it stays there rather than wrapping to a number every server version would beat.
  local_version_ = platform::SaturatingAdd(local_version_, 1);
  ++change_count_;
  WriteSnapshot();
}

void PlayerDataModule::Set(const std::string& key, PlayerDataValue value) {
  if (key.empty() || IsReserved(key)) {
    platform::Log::Warning("[PlayerData] '" + platform::LogValue(key) +
                           "' is reserved or invalid.");
    return;
  }
  EnsureLoaded();
  local_.Set(key, std::move(value));
  NoteLocalChange();
}

// Each entry goes through Set on its own: five accepted entries raise the version by five and
// write the snapshot five times, while a refused key is skipped and the rest still go in.
void PlayerDataModule::SetMany(const ValueMap& entries) {
  for (const auto& [key, value] : entries)
    Set(key, value);
}

void PlayerDataModule::Increment(const std::string& key, std::int64_t delta) {
  EnsureLoaded();
  const std::int64_t current = GetLong(key, 0);
  Set(key, platform::SaturatingAdd(current, delta));
}

// The reads are const and never load the snapshot; they see what the constructor, Init or an
// earlier write put into local_.
int PlayerDataModule::GetInt(std::string_view key, int fallback) const {
  return values::ConvertOr(local_.Find(key), fallback);
}
std::int64_t PlayerDataModule::GetLong(std::string_view key, std::int64_t fallback) const {
  return values::ConvertOr(local_.Find(key), fallback);
}
float PlayerDataModule::GetFloat(std::string_view key, float fallback) const {
  return values::ConvertOr(local_.Find(key), fallback);
}
bool PlayerDataModule::GetBool(std::string_view key, bool fallback) const {
  return values::ConvertOr(local_.Find(key), fallback);
}
std::string PlayerDataModule::GetString(std::string_view key, std::string fallback) const {
  return values::ConvertOr(local_.Find(key), std::move(fallback));
}

int PlayerDataModule::GetServerInt(std::string_view key, int fallback) const {
  return values::ConvertOr(server_.Find(key), fallback);
}
std::int64_t PlayerDataModule::GetServerLong(std::string_view key, std::int64_t fallback) const {
  return values::ConvertOr(server_.Find(key), fallback);
}
float PlayerDataModule::GetServerFloat(std::string_view key, float fallback) const {
  return values::ConvertOr(server_.Find(key), fallback);
}
bool PlayerDataModule::GetServerBool(std::string_view key, bool fallback) const {
  return values::ConvertOr(server_.Find(key), fallback);
}
std::string PlayerDataModule::GetServerString(std::string_view key, std::string fallback) const {
  return values::ConvertOr(server_.Find(key), std::move(fallback));
}

void PlayerDataModule::Tick(float deltaTime) {
  if (!dirty_) return;
  batch_timer_ += deltaTime;
  if (batch_timer_ < BATCH_INTERVAL) return;
  // Reset before the save starts, so a save that fails leaves dirty_ set and is tried again one
  // interval later, not on the next frame.
  batch_timer_ = 0;
  if (PlovanSDKManager* host = PlovanSDKManager::Instance()) host->StartCoroutine(SaveNow());
}

void PlayerDataModule::SetServerData(std::optional<ValueMap> map) {
  server_.Clear();
  if (!map) {
    platform::Log::Info("[PlayerData] SetServerData: null (new player or empty blob)");
    return;
  }
  server_ = std::move(*map);
  std::string message = fmt::format("[PlayerData] _server raw ({} keys):", server_.size());
  for (const auto& [key, value] : server_) {
    const std::string text = IsReserved(key) ? kMasked : values::ToText(value).value_or("null");
    message += fmt::format("\n  [{}] = {} ({})", platform::LogValue(key), platform::LogValue(text),
                           values::TypeName(value));
  }
  platform::Log::Info(message);
}

void PlayerDataModule::LoadFromServer(const std::string& key, PlayerDataValue value,
                                      ProfileSide side) {
  EnsureLoaded();
  server_.Set(key, value);
  // The server owns the reserved keys (the balances). A key of the game's own that this device
  // changed since the server last heard from it waits for the reconcile.
  if (side == ProfileSide::Reconcile && !IsReserved(key) && local_.Contains(key) &&
      LocalIsNewer()) {
    return;
  }
  local_.Set(key, std::move(value));
}

platform::Routine PlayerDataModule::ReconcileWithServer(int serverSaveVersion, ProfileSide side) {
  EnsureLoaded();
  server_applied_ = true;
  server_version_ = serverSaveVersion;
  const int seen = seen_version_;
  seen_version_ = serverSaveVersion;
  if (side == ProfileSide::Account) {
    // This device's versions and unsent changes belong to the account it leaves: they mean
    // nothing on this one, and an answer to a save of the old account must not be adopted.
    ++clear_count_;
    platform::Log::Info(fmt::format(
        "[PlayerData] moving onto another account at server v{} \u2192 applying server data",
        serverSaveVersion));
    ApplyServerData(serverSaveVersion);
    co_return;
  }
  if (dirty_ && serverSaveVersion > seen) {
    // Another device saved since this one last heard from the server, and this one has changes
    // of its own: neither may overwrite the other.
    const std::string merged = MergeServerIntoLocal();
    platform::Log::Info(fmt::format(
        "[PlayerData] local v{} has unsent changes and server v{} is newer than v{} last seen "
        "\u2192 merging server data into local and pushing{}",
        local_version_, serverSaveVersion, seen, merged));
    local_version_ = std::max(local_version_, serverSaveVersion);
    NoteLocalChange();
    co_await SaveNow();
    co_return;
  }
  if (serverSaveVersion < local_version_ || dirty_) {
    if (serverSaveVersion < local_version_) {
      platform::Log::Info(
          fmt::format("[PlayerData] local v{} > server v{} \u2192 pushing client data",
                      local_version_, serverSaveVersion));
    } else {
      platform::Log::Info(fmt::format(
          "[PlayerData] local v{} has unsent changes, server v{} \u2192 pushing client data",
          local_version_, serverSaveVersion));
    }
    // setdata replaces the server's whole set: keys only the server holds go along instead of
    // being dropped from it.
    for (const auto& [key, value] : server_) {
      if (!IsReserved(key) && !local_.Contains(key)) local_.Set(key, value);
    }
    dirty_ = true;
    WriteSnapshot();
    co_await SaveNow();
    co_return;
  }
  platform::Log::Info(
      fmt::format("[PlayerData] local v{} <= server v{} \u2192 applying server data",
                  local_version_, serverSaveVersion));
  ApplyServerData(serverSaveVersion);
}

void PlayerDataModule::ApplyServerData(int serverSaveVersion) {
  for (const auto& [key, value] : server_)
    local_.Set(key, value);
  dirty_ = false;
  batch_timer_ = 0;
  local_version_ = serverSaveVersion;
  WriteSnapshot();
}

std::string PlayerDataModule::MergeServerIntoLocal() {
  std::string lines;
  for (const auto& [key, serverValue] : server_) {
    if (IsReserved(key)) continue;
    const PlayerDataValue* found = local_.Find(key);
    const PlayerDataValue current = found != nullptr ? *found : PlayerDataValue(nullptr);
    PlayerDataValue best = MergeBestValue(serverValue, current);
    if (values::IsNone(best) || (found != nullptr && values::SameValue(best, current))) continue;
    lines += fmt::format("\n  {}: server={} local={} \u2192 merged={}", platform::LogValue(key),
                         platform::LogValue(values::ToText(serverValue).value_or("null")),
                         platform::LogValue(values::ToText(current).value_or("null")),
                         platform::LogValue(values::ToText(best).value_or("null")));
    local_.Set(key, std::move(best));
  }
  return lines;
}

void PlayerDataModule::AdoptSavedData(const ValueMap& sent, int saveVersion,
                                      std::uint64_t changesAtSend) {
  const bool newerChange = change_count_ != changesAtSend;
  if (!newerChange) dirty_ = false;
  if (saveVersion >= 1) {
    // A change made while the save was in flight is not on the server: the local version stays
    // above the server's, so a later profile does not replace it.
    local_version_ = newerChange ? std::max(local_version_, saveVersion + 1) : saveVersion;
    seen_version_ = saveVersion;
    // The server now holds what was sent; its older values must not come back through the
    // preference sync. The applied profile's version stays: the sync still tells by it that
    // this device's data is newer than that profile's.
    for (const auto& [key, value] : sent) {
      if (!IsReserved(key)) server_.Set(key, value);
    }
  }
  WriteSnapshot();
}

void PlayerDataModule::MergeSnapshot(const ValueMap& tempLocal) {
  if (tempLocal.empty()) return;
  EnsureLoaded();
  bool changed = false;
  for (const auto& [key, kept] : tempLocal) {
    if (IsReserved(key)) continue;
    const PlayerDataValue* found = local_.Find(key);
    // A missing key is treated as null, which MergeBestValue takes as no value, so the kept one
    // wins.
    const PlayerDataValue current = found != nullptr ? *found : PlayerDataValue(nullptr);
    PlayerDataValue best = MergeBestValue(kept, current);
    // An equal value is skipped even if its number type differs, so merging the same data twice
    // causes no second push.
    if (values::IsNone(best) || values::SameValue(best, current)) continue;
    local_.Set(key, std::move(best));
    changed = true;
  }
  if (!changed) return;
  // Called once after the loop, so a merge raises the version by one however many keys it changed.
  NoteLocalChange();
  platform::Log::Info("[PlayerData] MergeSnapshot applied changes \u2014 queued server push");
}

PlayerDataValue PlayerDataModule::MergeBestValue(const PlayerDataValue& a,
                                                 const PlayerDataValue& b) {
  if (values::IsNone(a)) return b;
  if (values::IsNone(b)) return a;
  const bool* flagA = std::get_if<bool>(&a);
  const bool* flagB = std::get_if<bool>(&b);
  if (flagA != nullptr && flagB != nullptr) return *flagA || *flagB;
  const std::optional<double> numberA = values::ToDouble(a);
  const std::optional<double> numberB = values::ToDouble(b);
  if (!numberA || !numberB) return b;
  const double best = std::max(*numberA, *numberB);
  const auto isInteger = [](const PlayerDataValue& value) {
    return std::holds_alternative<std::int32_t>(value) ||
           std::holds_alternative<std::int64_t>(value);
  };
  if (isInteger(a) || isInteger(b)) {
    if (const auto whole = values::ToInt64(best)) return *whole;
    return b;
  }
  if (std::holds_alternative<float>(a) || std::holds_alternative<float>(b)) {
    return static_cast<float>(best);
  }
  return best;
}

void PlayerDataModule::ClearLocal() {
  local_.Clear();
  server_.Clear();
  dirty_ = false;
  server_applied_ = false;
  local_version_ = 0;
  server_version_ = -1;
  batch_timer_ = 0;
  seen_version_ = -1;
  ++clear_count_;
  if (PreferencesAvailable()) {
    platform::PlayerPrefs::DeleteKey(PREF_DIRTY);
    platform::PlayerPrefs::DeleteKey(PREF_SEEN_VERSION);
    platform::PlayerPrefs::Save();
  }
}

}  // namespace PlovanSDK
