/*
 * Turns log lines and caught exceptions into POSTs to the crash endpoint. The log handler and both
 * Report overloads end in StartReport, which needs a live PlovanSDKManager to run the Send routine
 * and drops the report without one. Send builds the body, posts it and turns a failure into a
 * warning, which the log handler passes over because it takes error and exception lines only.
 */
#include "sdk/crash/crash_module.h"

#include <cxxabi.h>

#include <memory>

#include "platform/core/enum_name.h"
#include "platform/core/log_value.h"
#include "platform/core/type_name.h"
#include "platform/net/http_client.h"
#include "platform/ui/utf8.h"
#include "sdk/core/core.h"
#include "sdk/core/device_facts.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace {

constexpr const char* kTruncatedMark = "\n[truncated]";

// The HTTP client's own transport lines carry both; such a line is never reported.
bool IsTransportLine(std::string_view text) {
  return text.find(platform::kNetLogMarker) != std::string_view::npos &&
         text.find("CURL") != std::string_view::npos;
}

// The first kTraceLimitCharacters characters (UTF-8 code points, never a part of one) and the
// mark, or the trace whole when it is not longer.
std::string CutTrace(std::string_view trace) {
  // OffsetOf gives a byte offset, so the test below compares bytes although the limit counts
  // characters: 4000 two-byte letters take 8000 bytes and stay whole.
  const std::size_t cut = platform::utf8::OffsetOf(trace, CrashModule::kTraceLimitCharacters);
  if (cut >= trace.size()) return std::string(trace);
  // The mark comes on top of the limit: a cut trace has 4000 characters and the 12 of the mark.
  std::string kept(trace.substr(0, cut));
  kept += kTruncatedMark;
  return kept;
}

// The context "shop" with an empty trace gives "Context: shop" and a blank line. Standing in
// front, a short context survives the cut of a long trace.
std::string WithContext(std::string trace, const std::optional<std::string>& context) {
  if (!context) return trace;
  return "Context: " + *context + "\n\n" + trace;
}

// A warning only: a failed report must not become a report of its own.
void WarnSendFailed(std::string_view error) noexcept {
  // The function is noexcept, so an exception leaving the string building or the logger would end
  // the process.
  try {
    platform::Log::Warning("[PlovanSDK.Crash] Failed to send report: " + platform::LogValue(error));
  } catch (...) {
    // Out of memory while logging: nothing more can be said.
  }
}

// Call it only inside a catch block: the bare throw raises the exception being handled again, and
// with none it would call std::terminate.
std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

CrashModule& CrashModule::Instance() {
  return Core::Crash();
}

SDKConfig& CrashModule::Cfg() {
  return Core::Config();
}

std::string CrashModule::EscapeJson(std::string_view s) {
  return PlovanSDK::EscapeJson(s);
}

CrashModule::CrashExtra CrashModule::BuildExtra() const {
  CrashExtra extra;
  extra.app_version = Cfg().GameVersion;
  extra.env = Cfg().Env;
  extra.player_id = Core::IsReady() ? PlayerModule::Instance().PlayerId() : "unknown";
  return extra;
}

void CrashModule::Init() {
  if (!AutoCapture) return;
  // The lambda holds a bare this, which stays valid because the subscription lives in the module's
  // own vector.
  subscriptions_.emplace_back([this](const platform::LogMessage& line) {
    OnLogMessage(line.text, line.stackTrace, line.level);
  });
}

void CrashModule::Shutdown() {
  subscriptions_.clear();
}

void CrashModule::OnLogMessage(std::string_view condition, std::string_view stackTrace,
                               platform::LogLevel type) {
  if (type != platform::LogLevel::Error && type != platform::LogLevel::Exception) return;
  // Lines of other threads (the HTTP transport's) would race the main thread's state.
  if (std::this_thread::get_id() != main_thread_) return;
  // A line logged while a line is handled (a report that fails at once) is not reported.
  if (handling_line_) return;
  if (IsTransportLine(condition)) return;
  // A plain bool is enough, as the thread test above lets only the main thread get this far. It
  // has to be reset on the way out, so the catch below swallows a failure instead of passing it
  // on.
  handling_line_ = true;
  try {
    CrashExtra extra = BuildExtra();
    extra.log_type = platform::EnumName(type);
    // The line and its trace are views, so they are copied into strings that the routine can own
    // after this call has returned.
    StartReport(std::string(condition), std::string(stackTrace), std::move(extra));
  } catch (...) {
    WarnSendFailed(DescribeCurrentException());
  }
  handling_line_ = false;
}

void CrashModule::Report(std::exception_ptr ex, std::optional<std::string> context) {
  if (!ex) return;
  std::string errorType;
  try {
    // An exception_ptr does not tell its type. Throwing it again makes it the current exception,
    // whose type the ABI call can read: a std::runtime_error is reported as "runtime_error".
    std::rethrow_exception(ex);
  } catch (...) {
    // The type of whatever was thrown, std::exception or not.
    const std::type_info* type = abi::__cxa_current_exception_type();
    errorType = type != nullptr ? platform::UnqualifiedTypeName(*type) : "unknown";
  }
  StartReport(std::move(errorType), WithContext("", context), BuildExtra());
}

void CrashModule::Report(std::string errorType, std::optional<std::string> stackTrace,
                         std::optional<std::string> context) {
  if (errorType.empty()) return;
  StartReport(std::move(errorType), WithContext(stackTrace.value_or(""), context), BuildExtra());
}

void CrashModule::StartReport(std::string errorType, std::string stackTrace, CrashExtra extra) {
  PlovanSDKManager* host = PlovanSDKManager::Instance();
  if (host == nullptr) return;
  host->StartCoroutine(Send(std::move(errorType), std::move(stackTrace), std::move(extra)));
}

std::string CrashModule::ReportBody(std::string_view errorType, std::string_view stackTrace,
                                    const CrashExtra& extra) {
  // Finished JSON text of its own, nested below as the "extra" member. Lines sent through Report
  // have an empty log_type, and an empty env is sent as "prod".
  const std::string inner = JsonBody()
                                .Text("log_type", extra.log_type)
                                .Text("env", extra.env.empty() ? "prod" : extra.env)
                                .Text("platform", device_facts::PlatformName())
                                .str();
  return JsonBody()
      .Number("game_id", Cfg().GameId)
      .Text("game_name", device_facts::ProductName())
      .Text("app_version", Cfg().GameVersion)
      .Text("error_type", errorType)
      .Text("stack_trace", CutTrace(stackTrace))
      .Text("player_id", extra.player_id)
      .Text("device_model", device_facts::DeviceModel())
      .Text("os_version", device_facts::OperatingSystem())
      .Raw("extra", inner)
      .str();
}

platform::Routine CrashModule::Send(std::string errorType, std::string stackTrace,
                                    CrashExtra extra) {
  // Held by pointer so that it can be made inside the try and still be alive for the wait after
  // it; co_await is not allowed in a catch handler.
  std::unique_ptr<ScopedRequest> request;
  try {
    platform::WebRequest post =
        MakePost(ActionUrl(Cfg().CrashApi(), "log"), ReportBody(errorType, stackTrace, extra), 8);
    // Nothing reads the reply.
    post.SetMaxReplyBytes(platform::kUnreadReplyLimitBytes);
    request = std::make_unique<ScopedRequest>(std::move(post));
    request->Send();
  } catch (...) {
    WarnSendFailed(DescribeCurrentException());
    // The request may be null or unsent here, so the routine must not go on to the wait.
    co_return;
  }
  co_await request->request();
  if (!TransportSuccess(request->request())) WarnSendFailed(request->request().error());
}

}  // namespace PlovanSDK
