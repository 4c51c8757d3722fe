#pragma once

#include <string>

namespace PlovanSDK {

// The SDK's configuration: the backend origin, this game's id and version and the environment
// name, and the endpoint URLs built from the origin. One instance lives in Core::Config(); the
// host overwrites its fields when it is created.
struct SDKConfig {
  // HTTPS origin without a trailing "/"; empty means offline.
  std::string BaseUrl = DefaultBaseUrl();
  int GameId = 1;
  // Sent as app_version.
  std::string GameVersion = DefaultGameVersion();
  // Sent with the configuration fetch.
  std::string Env = "prod";

  std::string PlayerApi() const { return BaseUrl + "/player/api.php"; }
  std::string AnalyticsApi() const { return BaseUrl + "/analytics/api.php"; }
  std::string InviteApi() const { return BaseUrl + "/invite/api.php"; }
  std::string ConfigApi() const { return BaseUrl + "/config/api.php"; }
  std::string TimeApi() const { return BaseUrl + "/time/api.php"; }
  std::string CrashApi() const { return BaseUrl + "/api/crash.php"; }

  // The process-wide backend origin setting.
  static std::string DefaultBaseUrl();
  // The app's version text, or "" when no device service runs yet.
  static std::string DefaultGameVersion();
};

}  // namespace PlovanSDK
