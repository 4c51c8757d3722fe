#include "platform/json/record.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/json/number.h"

namespace platform::json {
namespace detail {

JsonValue FloatToJson(float value) {
  if (!std::isfinite(value)) return JsonValue(0.0);
  // fmt gives the shortest text that reads back to this float. The JSON value holds a double, so
  // the text goes through the double nearest to it; for a few floats that double rounds back to
  // a neighbour, and those are written exactly instead.
  char buffer[64];
  const auto end = fmt::format_to_n(buffer, sizeof buffer, "{}", value).out;
  double shortest = 0;
  const auto parsed = std::from_chars(buffer, end, shortest);
  if (parsed.ec == std::errc() && static_cast<float>(shortest) == value) return JsonValue(shortest);
  return JsonValue(static_cast<double>(value));
}

JsonValue DoubleToJson(double value) {
  if (!std::isfinite(value)) return JsonValue(0.0);
  return JsonValue(value);
}

std::string DumpRecord(const JsonValue& value, bool pretty) {
  return value.dump(pretty ? 4 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

std::optional<JsonValue> ParseObject(std::string_view text) {
  std::optional<JsonValue> root = Parse(text);
  if (!root || !root->is_object()) return std::nullopt;
  return root;
}

}  // namespace detail
}  // namespace platform::json
