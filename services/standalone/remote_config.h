#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/json/json.h"
#include "platform/net/web_request.h"
#include "sdk/config/config_value.h"

namespace hub {

// A remote-configuration client that a scene can hold without the SDK. Placed in a scene, it
// keeps itself across scene loads (a later copy removes its own object), fetches the game's flat
// configuration from the configuration endpoint, keeps per-game defaults, refreshes every
// refreshInterval and retries retryDelay after a failure, and raises events for a required
// update and for maintenance. Its static getters and events are its interface; no game reads
// them yet.
//
// One fetch chain runs at a time: a failed fetch schedules a retry only when none is pending,
// and a refresh that falls while a fetch runs or a retry waits starts nothing, so an endpoint
// that stays down sees one request per retryDelay, however long it stays down.
class RemoteConfig : public platform::Component {
 public:
  using Value = PlovanSDK::ConfigValue;
  using ValueMap = std::map<std::string, Value, std::less<>>;

  // The reply envelope. The members of `config` are scanned from the reply text by hand
  // (ParseConfig); here only its presence as an object counts.
  struct ConfigResponse {
    bool ok = false;
    std::string env;
    std::int64_t ts = 0;
    std::optional<platform::json::JsonValue> config;
    KV_FIELDS(ok, env, ts, config)
  };

  // Designer fields. apiUrl: the full URL of the configuration endpoint; empty (no backend
  // origin set) makes every fetch fail at once as a network error.
  std::string apiUrl = DefaultApiUrl();
  int gameId = 1;
  std::string environment = "prod";
  float retryDelay = 30;        // game seconds; 0 or less: no retry
  float refreshInterval = 300;  // game seconds; 0 or less: no refresh

  // The backend origin's "/config/api.php", or "" without an origin.
  static std::string DefaultApiUrl();

  // The live client, or none.
  static RemoteConfig* Instance();
  // A fetch has succeeded in this run (never cleared).
  static bool IsReady();
  // The last fetch failed.
  static bool FetchFailed();
  // The values of the last successful fetch, and the defaults of the live client's game.
  static const ValueMap& Config();
  static const ValueMap& Defaults();

  static platform::Event<>& OnConfigLoaded();
  static platform::Event<>& OnConfigFailed();
  // Raised with the minimum version.
  static platform::Event<const std::string&>& OnForceUpdate();
  // Raised with the maintenance message.
  static platform::Event<const std::string&>& OnMaintenance();

  // Typed look-ups: the fetched value, else the default, else defaultVal. A value counts only
  // when it has the asked type (GetFloat also takes an int); nothing is converted.
  static bool GetBool(std::string_view key, bool defaultVal);
  static int GetInt(std::string_view key, int defaultVal);
  static float GetFloat(std::string_view key, float defaultVal);
  static std::string GetString(std::string_view key, std::string defaultVal);
  // A text; nested objects and arrays are kept as their raw JSON text.
  static std::string GetJson(std::string_view key, std::string defaultVal);

  // Logs every fetched value with its type.
  static void LogAll();
  // Both parsed as dotted versions of 2 to 4 whole numbers; current is older when it is lower
  // component by component, a missing component lower than any present one ("1.0" is older
  // than "1.0.0"). False when either does not parse.
  static bool IsVersionOlderThan(std::string_view current, std::string_view minimum);
  // Raises OnForceUpdate when the fetched configuration asks for a newer app than this one,
  // and OnMaintenance when it announces maintenance.
  static void CheckSpecialBehaviour();
  // Replaces the fetched values with those of a reply text.
  static void ParseConfig(std::string_view json);

  // One fetch; on failure, a retry after retryDelay unless one is pending.
  platform::Routine FetchConfig();
  // Every refreshInterval, a fetch unless one runs or a retry waits.
  platform::Routine AutoRefresh();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The static state as a new process has it: no client, not ready, no values, no subscribers.
  // For tests and tools that start several runs in one process.
  static void ResetStaticState();

 private:
  struct FetchOutcome {
    bool loaded = false;
    std::string failure;  // what the failure warning names
  };
  // Reads a finished fetch: on success the values are replaced and the state marked ready.
  static FetchOutcome ReadFetchReply(const platform::WebRequest& request);
  void SetupDefaults() const;

  int fetches_running_ = 0;
  bool retry_pending_ = false;
};

}  // namespace hub
