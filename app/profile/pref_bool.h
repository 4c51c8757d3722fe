#pragma once

#include <string_view>

namespace hub {

// Bool preferences stored as int 1 or 0; only an exact 1 reads true.
class PrefBool {
 public:
  static void SetBool(std::string_view key, bool state);
  static bool GetBool(std::string_view key);
};

}  // namespace hub
