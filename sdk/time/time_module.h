#pragma once

#include <cstdint>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "sdk/time/server_clock.h"

namespace PlovanSDK {

// The SDK's clock that follows the backend's: one request for the server's Unix time, then
// counted forward on the app's real-time clock. Before a successful sync, and when the sync
// fails, it is the device's own UTC clock.
class TimeModule {
 public:
  // Reply of "now"; members it does not name are ignored.
  struct TimeResp {
    bool ok = false;
    std::int64_t unix = 0;
    KV_FIELDS(ok, unix)
  };

  static TimeModule& Instance();

  // Current server time in Unix seconds.
  std::int64_t ServerNow() const;
  // ServerNow as a UTC date and time, and as "yyyy-MM-dd" (Gregorian calendar).
  platform::DateTime ServerDateTime() const;
  std::string ServerDateString() const;
  // A sync has applied a non-zero server time.
  bool IsSynced() const { return clock_.IsSynced(); }

  platform::Routine Init();
  // One GET to the time endpoint; a failed, unreadable or refused answer changes nothing.
  platform::Routine Sync();

 private:
  ServerClock clock_;
};

}  // namespace PlovanSDK
