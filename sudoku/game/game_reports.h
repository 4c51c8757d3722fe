#pragma once

#include <functional>
#include <string>

namespace hub {

// What a Sudoku game reports to the backend: its analytics events and the player-data "level"
// key. The hub wires both to the SDK at start-up; a report made while nothing is wired (a bare
// test, a tool) is dropped, as the SDK itself drops them when it cannot send.
class GameReports {
 public:
  static constexpr int kLevelStart = 10;
  static constexpr int kLevelComplete = 11;
  static constexpr int kLevelFailed = 12;

  using AnalyticsSink = std::function<void(int eventId, int value, int value2)>;
  using PlayerDataSink = std::function<void(const std::string& key, int value)>;

  static void SetAnalyticsSink(AnalyticsSink sink);
  static void SetPlayerDataSink(PlayerDataSink sink);

  static void LogEvent(int eventId, int value, int value2);
  static void SetPlayerData(const std::string& key, int value);
};

}  // namespace hub
