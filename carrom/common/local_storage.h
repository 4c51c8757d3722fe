#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "carrom/common/carrom_enums.h"
#include "platform/core/clock.h"
#include "platform/ui/art/sprite.h"

namespace carrom {

// The result of the last game, for the menus' game-over panels and the room result.
struct Carrom_LastGameInfo {
  GAME_MODE gameMode = GAME_MODE::PRACTICE;
  TURN wonIndex = TURN::PLAYER_1;
  int scoreP1 = -1;
  int scoreP2 = -1;
  int priceSpent = -1;
  int rewardGot = -1;
  int levelPlayed = -1;
  int starsEarned = -1;

  // Back to the defaults above.
  void resetGameInfo();
};

// The room chosen in the room lists.
struct Carrom_OnlineRoomInfo {
  int roomId = -1;
  int roomCost = 0;
  int roomPrize = 0;
  int roomLevel = 0;
  platform::Sprite roomImg;
  std::string roomName;
  ONLINE_MODE modeType = ONLINE_MODE::ORIGINAL;
};

// The carrom run-time state: one object per app run (each engine starts a fresh one), made on
// first use and never saved as a whole; it carries the chosen mode into the match scene and
// the result back to the menus. A few of its operations read and write preference keys of
// their own.
class LocalStorage {
 public:
  static LocalStorage& getInstance();

  GAME_MODE game_Mode = GAME_MODE::LOCAL;
  std::optional<Carrom_LastGameInfo> lastGameInfo;
  bool isFreeStyle = true;
  bool isOnlineMatch = false;
  std::optional<Carrom_OnlineRoomInfo> roomSelected;
  int currentMusicIndex = 0;
  CONNECTION_STATE connectionState = CONNECTION_STATE::DISCONNECTED;
  bool hasOptedForOfflinePlay = false;
  int currentGameDisconnections = 0;
  int maxDisconnectionsAllowed = 3;
  bool isPaused = false;
  std::optional<platform::DateTime> lostFocusDateTime;
  std::optional<platform::DateTime> gainFocusDateTime;
  bool matchTimeout = false;
  double dailyTimeSpan = 0;  // seconds
  double hourlyTimeSpan = 0;
  float inAppTimer = 0;
  std::string versionAvailable;
  std::string versionDesc;
  std::string diwaliFlag;
  LEVEL_FROM levelFrom = LEVEL_FROM::ORIGINAL;
  // The challenge level played, 1-based (0 until a level is chosen); written through
  // SetLevelPlaying (carrom/levels), never by Sudoku's level counters.
  int levelPlaying = 0;
  bool isGameOver = false;
  GM_Reason gameOverReason = GM_Reason::None;
  // The turn clock ran out: striker input is ignored until the next striker settles.
  bool isTimeUp = false;

  // The match-start buttons call it before they set their own mode.
  void resetLocalStorage();
  // Makes the result record when there is none, then fills it.
  void setGameoverParams(GAME_MODE gameMode, TURN wonIndex, int scoreP1, int scoreP2, int price,
                         int reward, int levelPlayed, int starsEarned);

  // "totalPlayed" (int, default 0).
  int getTotalGamesPlayed() const;
  void incrementTotalGamesPlayed();
  // "RatePending" reads "pending" (its default) until setRated stores "rated".
  bool isRatePending() const;
  void setRated();
  void setAge(int age);
  int getAge() const;
  void setGDPR_AgeShown();
  std::string getGDPR_AgeShown() const;
  // Index 0..4 names REWARD_ITEM1_CLAIMED .. REWARD_ITEM5_CLAIMED; any other stores nothing
  // and reads "".
  void setRewardItemClaimed(std::string_view value, int index);
  std::string getRewardItemClaimed(int index) const;
};

}  // namespace carrom
