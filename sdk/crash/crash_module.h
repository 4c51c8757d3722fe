#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

  // A trace longer than this many characters is cut there and marked.
  static constexpr std::size_t kTraceLimitCharacters = 4000;

  static CrashModule& Instance();

  // Whether Init subscribes to the log; on from creation.
  bool AutoCapture = true;
  static SDKConfig& Cfg();

  // Subscribes the log handler when AutoCapture is on (each call once more). The subscription
  // ends with Shutdown, or with the module.
  void Init();
  void Shutdown();
  // The log handler: an error or exception line of the main thread becomes a report, unless it
  // is the HTTP client's own transport line ("[Net]" and "CURL") or was logged while the handler
  // itself ran (a report that fails at once).
  void OnLogMessage(std::string_view condition, std::string_view stackTrace,
                    platform::LogLevel type);
  // Reports a caught exception: its type's name without namespaces (the message is not sent)
  // and an empty trace, as C++ exceptions carry none; a context leads the trace.
  void Report(std::exception_ptr ex, std::optional<std::string> context = std::nullopt);
  void Report(std::string errorType, std::optional<std::string> stackTrace = std::nullopt,
              std::optional<std::string> context = std::nullopt);
  CrashExtra BuildExtra() const;
  // The routine that posts one report. Nothing escapes it: a failure is a warning, never an
  // error line that would be reported in turn.
  platform::Routine Send(std::string errorType, std::string stackTrace, CrashExtra extra);
  static std::string EscapeJson(std::string_view s);

  // The report's body as Send posts it, members in the backend's order; the trace cut to
  // kTraceLimitCharacters and marked "\n[truncated]" when longer.
  static std::string ReportBody(std::string_view errorType, std::string_view stackTrace,
                                const CrashExtra& extra);

 private:
  void StartReport(std::string errorType, std::string stackTrace, CrashExtra extra);

  std::vector<platform::LogSubscription> subscriptions_;
  // The module is made on the main thread, the only one whose lines are reported.
  std::thread::id main_thread_ = std::this_thread::get_id();
  bool handling_line_ = false;
};

}  // namespace PlovanSDK
