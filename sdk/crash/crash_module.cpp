#include "sdk/crash/crash_module.h"

#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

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

// Not built yet: log capture and sending reports. Nothing is captured or sent.

void CrashModule::Init() {}

void CrashModule::Shutdown() {}

void CrashModule::OnLogMessage(std::string_view /*condition*/, std::string_view /*stackTrace*/,
                               platform::LogLevel /*type*/) {}

void CrashModule::Report(std::exception_ptr /*ex*/, std::optional<std::string> /*context*/) {}

void CrashModule::Report(std::string /*errorType*/, std::optional<std::string> /*stackTrace*/,
                         std::optional<std::string> /*context*/) {}

platform::Routine CrashModule::Send(std::string /*errorType*/, std::string /*stackTrace*/,
                                    CrashExtra /*extra*/) {
  co_return;
}

}  // namespace PlovanSDK
