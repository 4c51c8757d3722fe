/*
 * Copies each delivered log message into a list, in arrival order, and counts or prints that list
 * so tests can check what was logged.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace kvtest {

// The list is declared before the subscription, so it exists before the first message arrives and
// outlives the subscription on destruction.
LogCapture::LogCapture()
    : subscription_([this](const platform::LogMessage& message) { lines_.push_back(message); }) {}

// Counts lines, not occurrences; an empty fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
    return line.text.find(fragment) != std::string::npos;
  }));
}

int LogCapture::CountExact(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const auto& line) { return line.text == text; }));
}

int LogCapture::CountLevel(platform::LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const auto& line) { return line.level == level; }));
}

std::string LogCapture::Dump() const {
  std::string text;
  for (const auto& line : lines_) {
    text += "[" + std::string(platform::Log::LevelName(line.level)) + "] " + line.text + "\n";
  }
  return text;
}

}  // namespace kvtest
