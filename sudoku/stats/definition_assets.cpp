/*
 * Loads both definition databases through one template that turns a missing or unparseable asset
 * into a logged, empty database, so a bad asset leaves the caller with lookups that return
 * nullptr.
 */
#include "sudoku/stats/definition_assets.h"

#include <optional>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/json/record.h"

namespace hub {
namespace {

template <class Database>
Database LoadDatabase(std::string_view path) {
  const std::optional<std::string> text = platform::Resources::LoadText(path);
  if (!text) {
    platform::Log::Errorf("Definitions asset {} is missing", path);
    return {};
  }
  std::optional<Database> database = platform::json::FromJson<Database>(*text);
  if (!database) {
    platform::Log::Errorf("Definitions asset {} cannot be read", path);
    return {};
  }
  // Dereferencing the optional gives an lvalue, so without the move the return would copy the
  // database.
  return std::move(*database);
}

}  // namespace

StatDatabase StatDatabase::LoadAsset(std::string_view path) {
  return LoadDatabase<StatDatabase>(path);
}

AchievementDatabase AchievementDatabase::LoadAsset(std::string_view path) {
  return LoadDatabase<AchievementDatabase>(path);
}

}  // namespace hub
