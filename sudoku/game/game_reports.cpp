/*
 * Keeps the two report sinks in function-local statics, built on first use, so setting one does
 * not depend on the order in which source files initialise their globals.
 */
#include "sudoku/game/game_reports.h"

#include <utility>

namespace hub {
namespace {
GameReports::AnalyticsSink& Analytics() {
  static GameReports::AnalyticsSink sink;
  return sink;
}
GameReports::PlayerDataSink& PlayerData() {
  static GameReports::PlayerDataSink sink;
  return sink;
}
}  // namespace

void GameReports::SetAnalyticsSink(AnalyticsSink sink) {
  Analytics() = std::move(sink);
}
void GameReports::SetPlayerDataSink(PlayerDataSink sink) {
  PlayerData() = std::move(sink);
}

void GameReports::LogEvent(int eventId, int value, int value2) {
  // Calling an empty std::function throws, hence the test first.
  if (Analytics()) Analytics()(eventId, value, value2);
}

void GameReports::SetPlayerData(const std::string& key, int value) {
  if (PlayerData()) PlayerData()(key, value);
}

}  // namespace hub
