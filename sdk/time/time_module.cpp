/*
 * Fetches the server's time once per Sync and hands it to the clock that answers the time queries.
 */
#include "sdk/time/time_module.h"

#include "sdk/core/core.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

TimeModule& TimeModule::Instance() {
  return Core::Time();
}

std::int64_t TimeModule::ServerNow() const {
  return clock_.Now();
}

platform::DateTime TimeModule::ServerDateTime() const {
  return clock_.DateTime();
}

std::string TimeModule::ServerDateString() const {
  return clock_.DateString();
}

platform::Routine TimeModule::Init() {
  co_await Sync();
}

platform::Routine TimeModule::Sync() {
  ScopedRequest request(MakeNowRequest(Core::Config().TimeApi()));
  co_await request.Send();
  if (!TransportSuccess(request.request())) co_return;
  const std::optional<TimeResp> reply = ReadRecord<TimeResp>(request.request().text());
  // Returning before Apply keeps an earlier sync running. An ok reply with unix 0 does get
  // applied, which puts the clock back on device time.
  if (!reply || !reply->ok) co_return;
  clock_.Apply(reply->unix);
}

}  // namespace PlovanSDK
