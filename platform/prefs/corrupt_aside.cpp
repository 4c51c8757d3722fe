/*
 * Finds an unused, timestamped name for a file on disk or a key in a preference store. Both public
 * functions share one search and differ in what counts as taken; the file one only returns a path,
 * while the key one also copies and saves.
 */
#include "platform/prefs/corrupt_aside.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/prefs/pref_store.h"

namespace platform {
namespace {

// Looks at the entry itself without following links, so a dangling symlink still counts as taken.
bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() !=
         std::filesystem::file_type::not_found;
}

// "<name>.corrupt-<UTC time>", or the first of "-2", "-3"... after it that is not taken.
std::string FreeAsideName(const std::string& name,
                          const std::function<bool(const std::string&)>& taken) {
  const Engine* engine = Engine::TryCurrent();
  const SystemWallClock system_clock;
  const WallClock& clock =
      engine != nullptr ? engine->wallClock() : static_cast<const WallClock&>(system_clock);
  const DateTime now = clock.UtcNow();
  const std::string base =
      fmt::format("{}.corrupt-{:04}{:02}{:02}T{:02}{:02}{:02}Z", name, now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
  std::string candidate = base;
  // Names differ only by the second, so repeats can collide: with the base and "-2" taken, this
  // stops at "-3".
  for (int index = 2; taken(candidate); ++index)
    candidate = fmt::format("{}-{}", base, index);
  return candidate;
}

}  // namespace

std::string CorruptAsidePath(const std::string& path) {
  // SQLite's companions move with the file, so their names must be free too.
  return FreeAsideName(path, [](const std::string& candidate) {
    return Exists(candidate) || Exists(candidate + "-wal") || Exists(candidate + "-shm");
  });
}

std::string SetAsidePreference(PrefStore& store, std::string_view key) {
  std::optional<PrefValue> value = store.GetValue(key);
  if (!value) return {};
  const std::string aside = FreeAsideName(
      std::string(key), [&store](const std::string& candidate) { return store.HasKey(candidate); });
  store.SetValue(aside, std::move(*value));
  // Flushes now, along with any other unsaved changes, instead of waiting for the store's delayed
  // end-of-frame save.
  store.Save();
  return aside;
}

}  // namespace platform
