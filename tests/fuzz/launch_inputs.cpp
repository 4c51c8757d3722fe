// What a start reads before anything else: the command line (its arguments are the input's
// NUL-separated parts), the backend origin it sets, and the machine's identity file from which
// the device id is made (the first part again, as the file's bytes). The device id is always 32
// lower-case hex digits, the same for the same file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/launch/command_line.h"
#include "platform/device/device_id.h"
#include "sdk/core/backend_origin.h"
#include "tests/fuzz/support/fuzz_run.h"
#include "tests/support/temp_dir.h"

namespace {

bool IsDeviceId(const std::string& id) {
  if (id.size() != 32) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = kvfuzz::SplitParts(kvfuzz::AsText(data, size));
  const std::vector<std::string> arguments(parts.begin(), parts.end());
  const hub::ParsedCommandLine parsed = hub::ParseCommandLine(arguments);
  if (parsed.error.empty()) {
    PlovanSDK::SetBackendOrigin(parsed.options.backendUrl);
    const std::string& origin = PlovanSDK::BackendOrigin();
    kvfuzz::Check(origin.empty() || origin.back() != '/', "the origin keeps a trailing slash");
    PlovanSDK::SetBackendOrigin("");
  }

  const kvtest::TempDir folder;
  const std::string machineId = folder.File("machine-id");
  kvfuzz::WriteFile(machineId, parts[0]);
  const std::string id = platform::device_id::Resolve(machineId, folder.path(), "player");
  kvfuzz::Check(IsDeviceId(id), "the device id is not 32 lower-case hex digits");
  kvfuzz::Check(platform::device_id::Resolve(machineId, folder.path(), "player") == id,
                "the device id changed between two reads");
  return 0;
}
