#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace PlovanSDK {

// One value of a fetched configuration: a text, a bool, a 32-bit int or a 32-bit float.
using ConfigValue = std::variant<std::string, bool, int, float>;

// The value as text: a text as it is, a bool as "True" or "False", numbers in the invariant
// form (a float in the shortest form that reads back to it).
std::string ConfigValueText(const ConfigValue& value);
// "string", "bool", "int" or "float".
std::string_view ConfigValueTypeName(const ConfigValue& value);

}  // namespace PlovanSDK
