// The server clock: the "now" reply read by the clock sync, then the clock read as the SDK and
// the games read it (Unix seconds, a date and a "yyyy-MM-dd" text) over a run of the app. An
// answer that does not read or is refused leaves the device's clock in force.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/time/time_module.h"
#include "tests/fuzz/support/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = kvfuzz::AsText(data, size);
  {
    kvfuzz::FuzzRun run({.transport = true});
    PlovanSDK::Core::Config().BaseUrl = "https://backend.kivanta.test";
    PlovanSDK::TimeModule& clock = PlovanSDK::TimeModule::Instance();
    kvfuzz::Check(kvfuzz::RunAnswering(run, clock.Sync(), {body}), "the sync did not end");
    const auto reply = PlovanSDK::ReadRecord<PlovanSDK::TimeModule::TimeResp>(body);
    kvfuzz::Check(clock.IsSynced() == (reply && reply->ok && reply->unix != 0),
                  "the clock took an answer it should not, or refused a good one");
    for (int hour = 0; hour < 3; ++hour) {
      (void)clock.ServerNow();
      (void)clock.ServerDateTime();
      kvfuzz::Check(clock.ServerDateString().size() >= 10, "the date text is cut short");
      run.Step(3600.0);
    }
  }
  PlovanSDK::Core::Reset();
  return 0;
}
