/*
 * Appends text lines to level files in the app's data folder and formats the numbers and pieces
 * such lines hold.
 */
#include "carrom/devtools/developer_file.h"

#include <charconv>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/device/application.h"

namespace carrom {

std::string DeveloperFilePath(std::string_view fileName) {
  std::string path = platform::Application::persistentDataPath();
  if (!path.empty() && path.back() != '/') path += '/';
  path += fileName;
  return path;
}

bool EnsureDeveloperFile(const std::string& path) {
  // Append mode creates a missing file and does not truncate an existing one, so opening it is all
  // the work needed.
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (!file) {
    platform::Log::Errorf("Could not open the level file {}", platform::LogValue(path));
    return false;
  }
  return true;
}

bool AppendDeveloperLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::app | std::ios::binary);
  for (const std::string& line : lines)
    file << line << '\n';
  // Flushing before the test brings out write errors that buffering could hide until the file
  // closes. A failed open is caught here too, since the stream stays in its failed state.
  file.flush();
  if (!file) {
    platform::Log::Errorf("Could not write {} lines to the level file {}", lines.size(),
                          platform::LogValue(path));
    return false;
  }
  return true;
}

std::string LevelNumberText(float value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return "0";
  std::string text(buffer, result.ptr);
  // Negative zero prints as "-0"; it is folded into "0" so that both zeros give the same text.
  return text == "-0" ? "0" : text;
}

// For example, (-2.5, 0, 3.6) with code 1 gives "-2.5:0:3.6:1".
std::string vector3ToString(platform::Vector3 position, int code) {
  return LevelNumberText(position.x) + ":" + LevelNumberText(position.y) + ":" +
         LevelNumberText(position.z) + ":" + std::to_string(code);
}

}  // namespace carrom
