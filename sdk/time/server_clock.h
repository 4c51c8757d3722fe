#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/net/web_request.h"

namespace PlovanSDK {

// The rule of a clock that follows the backend's: the server's Unix time of the last successful
// sync, counted forward on the app's real-time clock (seconds since start, unscaled, in single
// precision; the elapsed time is truncated to whole seconds). Before a sync, and while the last
// applied server time is 0, it is the device's own UTC clock. The SDK's TimeModule and the
// standalone TimeManager both keep one.
struct ServerClock {
  std::int64_t serverBaseUnix = 0;  // 0: not synced
  float localTimeAtSync = 0;        // real time when serverBaseUnix was applied

  bool IsSynced() const { return serverBaseUnix != 0; }
  // Takes a server reply's Unix time as of now.
  void Apply(std::int64_t unixSeconds);

  // Current server time in Unix seconds.
  std::int64_t Now() const;
  // Now as a UTC date and time, and as "yyyy-MM-dd" (Gregorian calendar).
  platform::DateTime DateTime() const;
  std::string DateString() const;
};

// The sync request of both clocks: GET timeEndpoint + "?action=now" with "Cache-Control:
// no-cache", aborted after 5 s. Its reply is {"ok":true,"unix":<Unix seconds>}.
platform::WebRequest MakeNowRequest(std::string_view timeEndpoint);

// Seconds since the app started on the current engine's real (unscaled) clock, in single
// precision; 0 without an engine.
float RealTimeNow();

// The device clock's UTC time in Unix seconds, rounded down.
std::int64_t DeviceUnixSeconds();

}  // namespace PlovanSDK
