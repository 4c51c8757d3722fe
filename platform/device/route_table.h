#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::route_table {

// The interfaces that carry a usable default route (destination and mask all zero, the route
// up, not a reject route) in the kernel's IPv4 table as /proc/net/route prints it. Lines that do
// not read as a route are skipped; the header line is one of them.
std::vector<std::string> DefaultRouteInterfacesIPv4(std::string_view table);

// The same for the IPv6 table as /proc/net/ipv6_route prints it (destination ::/0). The kernel
// keeps a reject route to ::/0 on the loopback when there is no real one; it does not count.
std::vector<std::string> DefaultRouteInterfacesIPv6(std::string_view table);

}  // namespace platform::route_table
