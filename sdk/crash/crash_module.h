#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "sdk/core/sdk_config.h"

namespace PlovanSDK {

// Error reports to the backend: once started, every error and exception line of the app's log
// (but the HTTP client's own transport lines), and the errors callers report.
class CrashModule {
 public:
  // The context of one report.
  struct CrashExtra {
    std::string log_type;  // "Error" or "Exception" for captured lines; empty for Report
    std::string app_version;
    std::string env;
    std::string player_id;  // the player's id once the SDK is ready, else "unknown"
  };

  static CrashModule& Instance();

  // Whether Init subscribes to the log; on from creation.
  bool AutoCapture = true;
  static SDKConfig& Cfg();

  void Init();
  void Shutdown();
  // The log handler.
  void OnLogMessage(std::string_view condition, std::string_view stackTrace,
                    platform::LogLevel type);
  void Report(std::exception_ptr ex, std::optional<std::string> context = std::nullopt);
  void Report(std::string errorType, std::optional<std::string> stackTrace = std::nullopt,
              std::optional<std::string> context = std::nullopt);
  CrashExtra BuildExtra() const;
  // The routine that posts one report.
  platform::Routine Send(std::string errorType, std::string stackTrace, CrashExtra extra);
  static std::string EscapeJson(std::string_view s);
};

}  // namespace PlovanSDK
