#include "sdk/player_data/player_data_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace values = player_data_values;

bool PlayerDataModule::IsReserved(std::string_view key) {
  return std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end();
}

PlayerDataModule& PlayerDataModule::Instance() {
  return Core::PlayerData();
}

std::string PlayerDataModule::EscapeJson(std::string_view text) {
  return PlovanSDK::EscapeJson(text);
}

void PlayerDataModule::Init() {
  LoadSnapshot();
  dirty_ = false;
}

void PlayerDataModule::LoadSnapshot() {
  local_version_ = platform::PlayerPrefs::GetInt(PREF_VERSION, 0);
  const std::string snapshot = platform::PlayerPrefs::GetString(PREF_SNAPSHOT, "{}");
  if (snapshot.empty() || snapshot == "{}") return;
  const std::optional<platform::json::JsonValue> parsed = platform::json::Parse(snapshot);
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

std::string PlayerDataModule::DataJson() const {
  std::string text = "{";
  for (const auto& [key, value] : local_) {
    if (IsReserved(key)) continue;
    if (text.size() > 1) text += ',';
    text += '"';
    text += EscapeJson(key);
    text += "\":";
    text += SerializeValue(value);
  }
  text += '}';
  return text;
}

void PlayerDataModule::WriteSnapshot() {
  platform::PlayerPrefs::SetInt(PREF_VERSION, local_version_);
  platform::PlayerPrefs::SetString(PREF_SNAPSHOT, DataJson());
  platform::PlayerPrefs::Save();
}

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
  batch_timer_ = 0;
  if (PlovanSDKManager* host = PlovanSDKManager::Instance()) host->StartCoroutine(SaveNow());
}

platform::Routine PlayerDataModule::SaveNow(std::function<void(bool)> onResult) {
  if (!dirty_) {
    if (onResult) onResult(true);
    co_return;
  }
  const PlayerModule& player = PlayerModule::Instance();
  if (player.PlayerId().empty()) {
    platform::Log::Warning("[PlayerData] Cannot save \u2014 not authenticated.");
    if (onResult) onResult(false);
    co_return;
  }
  const int versionAtSend = local_version_;
  std::string body = JsonBody()
                         .Text("player_id", player.PlayerId())
                         .Text("device_id", device_ids::ForPlayerData())
                         .Text("session_token", player.SessionToken())
                         .Raw("data", DataJson())
                         .str();
  ScopedRequest request(
      MakePost(ActionUrl(Core::Config().PlayerApi(), "setdata"), std::move(body), 10));
  co_await request.Send();
  const bool delivered = TransportSuccess(request.request());
  if (delivered) {
    // A write made while the request was in flight keeps the data dirty.
    if (local_version_ == versionAtSend) dirty_ = false;
    const auto reply = ReadRecord<SetDataResponse>(request.request().text());
    if (reply && reply->ok && reply->save_version >= 1) {
      local_version_ = reply->save_version;
      WriteSnapshot();
    }
  } else {
    platform::Log::Warning("[PlayerData] Save failed: " + request.request().error() +
                           " (the data stays safe in the local preference store)");
  }
  if (onResult) onResult(delivered);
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
    message += fmt::format("\n  [{}] = {} ({})", key, values::ToText(value).value_or("null"),
                           values::TypeName(value));
  }
  platform::Log::Info(message);
}

void PlayerDataModule::LoadFromServer(const std::string& key, PlayerDataValue value) {
  local_.Set(key, value);
  server_.Set(key, std::move(value));
}

platform::Routine PlayerDataModule::ReconcileWithServer(int serverSaveVersion) {
  server_applied_ = true;
  server_version_ = serverSaveVersion;
  if (serverSaveVersion < local_version_) {
    platform::Log::Info(
        fmt::format("[PlayerData] local v{} > server v{} \u2192 pushing client data",
                    local_version_, serverSaveVersion));
    dirty_ = true;
    co_await SaveNow();
    co_return;
  }
  platform::Log::Info(
      fmt::format("[PlayerData] local v{} <= server v{} \u2192 applying server data",
                  local_version_, serverSaveVersion));
  for (const auto& [key, value] : server_)
    local_.Set(key, value);
  dirty_ = false;
  local_version_ = serverSaveVersion;
  WriteSnapshot();
}

PlayerDataValue PlayerDataModule::MergeBestValue(const PlayerDataValue& local,
                                                 const PlayerDataValue& server) {
  const auto isNone = [](const PlayerDataValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value)) return true;
    const auto* json = std::get_if<platform::json::JsonValue>(&value);
    return json != nullptr && json->is_null();
  };
  if (isNone(local)) return server;
  if (isNone(server)) return local;
  const bool* localFlag = std::get_if<bool>(&local);
  const bool* serverFlag = std::get_if<bool>(&server);
  if (localFlag != nullptr && serverFlag != nullptr) return *localFlag || *serverFlag;
  const std::optional<double> a = values::ToDouble(local);
  const std::optional<double> b = values::ToDouble(server);
  if (!a || !b) return server;
  const double best = std::max(*a, *b);
  const auto isInteger = [](const PlayerDataValue& value) {
    return std::holds_alternative<std::int32_t>(value) ||
           std::holds_alternative<std::int64_t>(value);
  };
  if (isInteger(local) || isInteger(server)) {
    if (const auto whole = values::ToInt64(best)) return *whole;
    return server;
  }
  if (std::holds_alternative<float>(local) || std::holds_alternative<float>(server)) {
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
}

// Not built yet: the local writes, the merge of a kept copy and the grants. The writes change
// nothing and the grant routines report failure without sending anything.

void PlayerDataModule::Set(const std::string& /*key*/, PlayerDataValue /*value*/) {}

void PlayerDataModule::SetMany(const ValueMap& /*values*/) {}

void PlayerDataModule::Increment(const std::string& /*key*/, std::int64_t /*delta*/) {}

void PlayerDataModule::MergeSnapshot(const ValueMap& /*tempLocal*/) {}

platform::Routine PlayerDataModule::SetAndSync(std::string /*key*/, PlayerDataValue /*value*/,
                                               std::function<void(bool)> onResult) {
  if (onResult) onResult(false);
  co_return;
}

platform::Routine PlayerDataModule::Earn(std::int64_t /*coins*/, int /*gems*/,
                                         std::string /*reason*/,
                                         std::function<void(bool, int, int)> onResult) {
  if (onResult) onResult(false, 0, 0);
  co_return;
}

platform::Routine PlayerDataModule::SetProgress(std::optional<int> /*level*/,
                                                std::optional<int> /*xp*/,
                                                std::function<void(bool)> onResult) {
  if (onResult) onResult(false);
  co_return;
}

platform::Routine PlayerDataModule::EarnAndProgress(std::int64_t /*coins*/, int /*gems*/,
                                                    std::optional<int> /*level*/,
                                                    std::optional<int> /*xp*/,
                                                    std::string /*reason*/,
                                                    std::function<void(bool)> onResult) {
  if (onResult) onResult(false);
  co_return;
}

}  // namespace PlovanSDK
