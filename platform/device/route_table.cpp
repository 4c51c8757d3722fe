/*
 * Finds the interfaces with a usable default route in the text of the kernel's route tables; it
 * opens no file itself. Collect walks the lines, splits them and gathers the names, while each
 * public function supplies a test that knows the columns of its own table. Fields are views into
 * the table text, and accepted names are copied out of it.
 */
#include "platform/device/route_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/hex_digit.h"

namespace platform::route_table {
namespace {

// Route flags as the kernel numbers them (linux/route.h, linux/ipv6_route.h).
constexpr std::uint32_t kRouteUp = 0x0001;
constexpr std::uint32_t kRouteReject = 0x0200;

// The longest interface name the kernel allows, with room to spare for odd tables.
constexpr std::size_t kMaxInterfaceName = 64;
// The IPv4 table has 11 columns and the IPv6 table 10, so 16 holds either; fields beyond that are
// dropped.
constexpr std::size_t kMaxFields = 16;

struct Fields {
  std::array<std::string_view, kMaxFields> items{};
  std::size_t count = 0;
};

Fields SplitFields(std::string_view line) {
  Fields fields;
  std::size_t at = 0;
  while (at < line.size() && fields.count < kMaxFields) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
      ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
      ++at;
    // Blanks at the end of a line leave nothing after them, so no empty field is counted.
    if (at > start) fields.items[fields.count++] = line.substr(start, at - start);
  }
  return fields;
}

// A hexadecimal field of at most eight digits; nothing for any other text.
std::optional<std::uint32_t> Hex32(std::string_view text) {
  // Eight digits are exactly 32 bits, so the sum below cannot overflow; "0003" gives 3.
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The length is checked as well because all_of is true for empty text, and a short field must not
// pass as zero.
bool AllZeroHex(std::string_view text, std::size_t digits) {
  return text.size() == digits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

template <typename IsDefault>
std::vector<std::string> Collect(std::string_view table, IsDefault&& isDefault) {
  std::vector<std::string> names;
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view line = table.substr(0, end);
    // A last line without a newline is still handled; the table then becomes empty and the loop
    // ends.
    table = end == std::string_view::npos ? std::string_view{} : table.substr(end + 1);
    const Fields fields = SplitFields(line);
    std::string_view name;
    // The test fills in the name only when it accepts the line, so nothing after this runs with a
    // name left unset.
    if (!isDefault(fields, name)) continue;
    if (name.empty() || name.size() > kMaxInterfaceName || name == "lo") continue;
    // An interface with several default routes is listed once, at the place where it first
    // appeared.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  }
  return names;
}

// Flags of 0003 are usable, as the up bit is set and the reject bit clear; 0201 is up but rejects,
// so it is not. A flags field that could not be read counts as unusable.
bool Usable(std::optional<std::uint32_t> flags) {
  return flags && (*flags & kRouteUp) != 0 && (*flags & kRouteReject) == 0;
}

}  // namespace

std::vector<std::string> DefaultRouteInterfacesIPv4(std::string_view table) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT
  return Collect(table, [](const Fields& fields, std::string_view& name) {
    if (fields.count < 8) return false;
    const auto destination = Hex32(fields.items[1]);
    const auto mask = Hex32(fields.items[7]);
    if (!destination || !mask || *destination != 0 || *mask != 0) return false;
    if (!Usable(Hex32(fields.items[3]))) return false;
    name = fields.items[0];
    return true;
  });
}

std::vector<std::string> DefaultRouteInterfacesIPv6(std::string_view table) {
  // destination prefix source prefix next-hop metric refcount use flags interface
  return Collect(table, [](const Fields& fields, std::string_view& name) {
    if (fields.count < 10) return false;
    // An IPv6 address is 32 digits, too long for Hex32, so it is compared as text; the prefix
    // length of a default route reads "00".
    if (!AllZeroHex(fields.items[0], 32) || !AllZeroHex(fields.items[1], 2)) return false;
    if (!Usable(Hex32(fields.items[8]))) return false;
    name = fields.items[9];
    return true;
  });
}

}  // namespace platform::route_table
