#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvtest::backend {

// A unix time as the social actions write dates: UTC "yyyy-MM-dd HH:mm:ss".
std::string DateTimeText(std::int64_t unixSeconds);
// Characters of a UTF-8 text (bytes that do not continue a character).
std::size_t CodePointCount(std::string_view text);

}  // namespace kvtest::backend
