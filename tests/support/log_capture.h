#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace kvtest {

// Records every log line while it lives.
class LogCapture {
 public:
  LogCapture();
  const std::vector<platform::LogMessage>& Lines() const { return lines_; }
  // Lines whose text contains the fragment.
  int Count(std::string_view fragment) const;
  int CountExact(std::string_view text) const;
  bool Has(std::string_view fragment) const { return Count(fragment) > 0; }
  int CountLevel(platform::LogLevel level) const;
  void Clear() { lines_.clear(); }
  std::string Dump() const;

 private:
  std::vector<platform::LogMessage> lines_;
  platform::LogSubscription subscription_;
};

}  // namespace kvtest
