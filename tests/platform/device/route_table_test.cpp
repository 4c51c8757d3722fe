/*
 * Feeds routing table text, in the form Linux gives under /proc/net, to the two parsers that name
 * the interfaces carrying a default route. The text is built in the test, so the result does not
 * depend on the machine's network. Rows that are not usable default routes or cannot be read must
 * be skipped without an error.
 */
#include "platform/device/route_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::route_table::DefaultRouteInterfacesIPv4;
using platform::route_table::DefaultRouteInterfacesIPv6;
using Names = std::vector<std::string>;

// The IPv4 table starts with this line of titles, so every case puts it before its rows.
constexpr const char* kHeader4 =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT   \n";

TEST(RouteTableTest, ReadsTheIPv4DefaultRoutes) {
  struct Case {
    const char* name;
    std::string rows;
    Names expected;
  };
  // A row counts when both destination and mask are zero, the route is up, it does not reject, and
  // the interface is not the loopback. A gateway is not required, as wg0 shows. Names come in
  // order of first appearance, not by metric: wlan0 with 600 stands before wg0 with 50. The broken
  // rows have too few fields, a digit that is not hexadecimal, and nine digits instead of eight.
  const Case cases[] = {
      {"wired default",
       "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0   \n"
       "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       {"eth0"}},
      {"only a bridge's own network",
       "br0\t0011A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       {}},
      {"two defaults, each named once",
       "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
       "wg0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n"
       "wlan0\t00000000\t0201A8C0\t0003\t0\t0\t700\t00000000\t0\t0\t0\n",
       {"wlan0", "wg0"}},
      {"a route that is down", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
      {"a reject route", "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
      {"a default with a mask is no default",
       "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t000000FF\t0\t0\t0\n",
       {}},
      {"the loopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
      {"cut and broken lines",
       "eth0\t00000000\t010200C0\n"
       "eth1\t0000000G\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
       "eth2\t000000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       {}},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(DefaultRouteInterfacesIPv4(kHeader4 + item.rows), item.expected) << item.name;
  }
  // Text without even the titles gives an empty list.
  EXPECT_EQ(DefaultRouteInterfacesIPv4(""), Names{});
}

TEST(RouteTableTest, ReadsTheIPv6DefaultRoutes) {
  const std::string zero(32, '0');
  const std::string nextHop = "fd000000000000000000000000000001";
  // Builds one row from the four fields the tests vary: destination, prefix length, flags and
  // interface name. The other columns stay fixed and must not affect the answer.
  const auto row = [&](const std::string& destination, const char* prefix, const char* flags,
                       const char* name) {
    return destination + " " + prefix + " " + zero + " 00 " + nextHop + " 00000400 00000003 " +
           "00000000 " + flags + "     " + name + "\n";
  };
  // The link-local row alone would not count. The second row does, and the interface is named
  // once.
  EXPECT_EQ(
      DefaultRouteInterfacesIPv6(row("fe800000000000000000000000000000", "40", "00000001", "eth0") +
                                 row(zero, "00", "00000003", "eth0")),
      Names{"eth0"});
  // Offline, the kernel keeps a reject route to ::/0 on the loopback.
  EXPECT_EQ(DefaultRouteInterfacesIPv6(row(zero, "00", "00200200", "lo")), Names{});
  // The same rejection on eth0 shows that the flag itself rules the route out, not only the
  // loopback's name.
  EXPECT_EQ(DefaultRouteInterfacesIPv6(row(zero, "00", "00000201", "eth0")), Names{});
  // An all-zero destination is not enough: the prefix length must be zero too.
  EXPECT_EQ(DefaultRouteInterfacesIPv6(row(zero, "40", "00000003", "eth0")), Names{});
  // One digit short, the address has 31 digits and the row is dropped.
  EXPECT_EQ(DefaultRouteInterfacesIPv6(row(zero.substr(1), "00", "00000003", "eth0")), Names{});
  EXPECT_EQ(DefaultRouteInterfacesIPv6(zero + " 00 " + zero), Names{});
}

}  // namespace
