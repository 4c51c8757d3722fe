// The route-table readers of the reachability scan: whatever the bytes, both tables read to a
// list of short interface names without "lo", each once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/route_table.h"

namespace {

void Check(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty() || names[i].size() > 64 || names[i] == "lo") std::abort();
    if (names[i].find_first_of(" \t\n\r") != std::string::npos) std::abort();
    if (std::count(names.begin(), names.end(), names[i]) != 1) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(platform::route_table::DefaultRouteInterfacesIPv4(text));
  Check(platform::route_table::DefaultRouteInterfacesIPv6(text));
  return 0;
}
