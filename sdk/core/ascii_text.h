#pragma once

#include <string>
#include <string_view>

// Text rules on the ASCII range only, the same whatever the process locale (a locale's
// upper-casing would turn "i" into a dotted capital in some languages).
namespace PlovanSDK::ascii {

// Without the leading and trailing blanks (space, tab, line feed, vertical tab, form feed,
// carriage return).
std::string_view Trim(std::string_view text);
// "a" to "z" upper-cased; every other byte as it is.
std::string Upper(std::string_view text);
// Not empty, and only the letters "A"-"Z" and "a"-"z", the digits and "_".
bool IsWordText(std::string_view text);

}  // namespace PlovanSDK::ascii
