/*
 * Picks an unused name for setting a damaged file aside. It stamps the path with the UTC time,
 * then counts up until the name and its companions are free. It only looks at the file system; the
 * move itself is the caller's.
 */
#include "platform/prefs/corrupt_aside.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/engine.h"

namespace platform {
namespace {

bool Exists(const std::string& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link also counts as taken.
  return std::filesystem::symlink_status(path, ignored).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::string CorruptAsidePath(const std::string& path) {
  const Engine* engine = Engine::TryCurrent();
  const SystemWallClock system_clock;
  const WallClock& clock =
      engine != nullptr ? engine->wallClock() : static_cast<const WallClock&>(system_clock);
  const DateTime now = clock.UtcNow();
  const std::string base =
      fmt::format("{}.corrupt-{:04}{:02}{:02}T{:02}{:02}{:02}Z", path, now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
  std::string candidate = base;
  // SQLite's companions move with the file, so their names must be free too.
  for (int index = 2; Exists(candidate) || Exists(candidate + "-wal") || Exists(candidate + "-shm");
       ++index) {
    // Built from base each time, giving "-2" and then "-3", not "-2-3".
    candidate = fmt::format("{}-{}", base, index);
  }
  return candidate;
}

}  // namespace platform
