#include "sdk/config/config_value.h"

#include <fmt/format.h>

namespace PlovanSDK {

std::string ConfigValueText(const ConfigValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* number = std::get_if<float>(&value)) return fmt::format("{}", *number);
  return std::get<std::string>(value);
}

std::string_view ConfigValueTypeName(const ConfigValue& value) {
  constexpr std::string_view kNames[] = {"string", "bool", "int", "float"};
  static_assert(std::variant_size_v<ConfigValue> == std::size(kNames));
  return kNames[value.index()];
}

}  // namespace PlovanSDK
