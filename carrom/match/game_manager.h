#pragma once

#include <functional>
#include <string>
#include <vector>

#include "carrom/coins/coin_kinds.h"
#include "carrom/common/carrom_enums.h"
#include "carrom/match/moves_output.h"
#include "carrom/match/shot_rules.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class AudioSource;
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

class ChallengeTopBar;
class ColorManager;
class DataManager;
class GameInfoBanner;
class GameScreenHandler;
class InfoView;
class PlayerManager;
class PowerAimManager;
class StrikerController;
class ToastController;

// The referee of one carrom match, one per match scene (the object "GameManager"). Every shot
// ends in the striker, which calls changePlayerTurn(false); from there it scores the shot's
// pockets (ScoreShot), applies the fouls and the queen rules, decides whether the same player
// shoots again or the turn passes, ends the game and names the winner, and brings the next
// striker to its baseline. It also sets the match up for its mode, runs the seating, pause and
// leave popups and commits the game over. Its follow-up steps are delayed calls by name, each
// cancelled before it is scheduled again, so at most one of each is pending; they die with the
// match scene.
//
// The sources: game_manager.cpp (start and per frame), game_manager_turns.cpp (the hand-over,
// scoring, settle, undo), game_manager_setup.cpp (modes, seating, view, music, looks),
// game_manager_exit.cpp (pause, leave, back key, game over), game_manager_challenge.cpp and
// game_manager_revive.cpp (challenge levels: layout, strikes, stars, the revive offer).
class GameManager : public platform::Component {
 public:
  static inline platform::Handle<GameManager> instance;

  platform::Handle<DataManager> dataManager;
  platform::Handle<GameScreenHandler> gameScreenHandler;
  platform::Handle<ToastController> toastController;

  // From the match start until the opening is over: the clock stands and no "wins another
  // turn" banner shows. Cleared 1 s after set-up against the computer, by the seating choice
  // in two-player matches, by the level layout in challenge matches, never in practice.
  bool isGameStarting = false;
  // A coin was pocketed since the last release.
  bool somthingPotted = false;
  bool isGuideActive = false;
  platform::Handle<PowerAimManager> powerAimManager;
  platform::Handle<platform::GameObject> gameHolder;
  platform::Handle<platform::GameObject> leavePopup;

  float elapsedTimeS1 = 0;
  float waitTimeS1 = 1;
  bool settlingS1 = false;
  bool settlingS2 = false;
  float elapsedTimeS2 = 0;
  float waitTimeS2 = 1;

  int starsEarned = -1;

  platform::Handle<StrikerController> strikerController1;
  platform::Handle<StrikerController> strikerController2;
  platform::Handle<platform::GameObject> striker1;
  platform::Handle<platform::GameObject> striker2;
  platform::Handle<platform::GameObject> slider1;
  platform::Handle<platform::GameObject> slider2;
  platform::Handle<platform::GameObject> slider1Parent;
  platform::Handle<platform::GameObject> slider2Parent;

  TURN currentPlayerTurn = TURN::PLAYER_1;
  int p1Score = 0;
  int p2Score = 0;
  TURN whoPottedLast = TURN::NONE;

  bool isQueenHolding = false;
  bool isCoverPotted = false;
  bool isSameTurn = false;
  bool isInFoul = false;
  bool isStrikerPotted = false;
  platform::Handle<platform::GameObject> queenObjectRef;

  platform::Handle<ColorManager> colorManager;
  bool isFreeStyleMode = true;
  std::vector<platform::Handle<platform::GameObject>> turnPotList;
  platform::Handle<GameInfoBanner> gameInfoBanner;
  platform::Handle<platform::GameObject> player1Complete;
  platform::Handle<platform::GameObject> player2Complete;
  platform::Handle<PlayerManager> playerManager;
  std::vector<platform::Handle<platform::GameObject>> coinList;

  platform::Handle<platform::GameObject> topBarLocal;
  platform::Handle<platform::GameObject> topBarChallenges;
  platform::Handle<ChallengeTopBar> challengeTopBar;

  int totalCoinsLeft = 0;
  int blackCoinsCount = 0;
  int whiteCoinsCount = 0;
  int queenCoinsCount = 0;
  int totalCoinsInLevel = 0;
  int totalLivesInLevel = 0;

  platform::Handle<platform::AudioSource> audioSource;
  std::vector<platform::AudioClipHandle> gameMusicList;
  std::vector<MovesOutput> movesOutputList;

  int BW_P1Color = CoinKind::COIN_WHITE;
  int BW_P2Color = CoinKind::COIN_BLACK;

  platform::Handle<platform::GameObject> mainPanel;
  platform::Handle<platform::Camera> mainCamera;
  platform::Vector3 originalCamEularAngles;
  platform::Handle<platform::GameObject> gamePausedPanel;
  platform::Handle<platform::GameObject> whichSidePopup;
  // Blocks striker input; true until the loading popup goes.
  bool isGamePaused = true;
  SITTING_TYPE sitting_type = SITTING_TYPE::OPPOSITE_SIDE;
  platform::Vector3 cameraGotoRotation;

  // The revive view and the level's strikes of challenge levels.
  platform::Handle<platform::GameObject> loseReviveBg;
  platform::Handle<platform::Text> reviveTimerValue;
  platform::Handle<platform::Image> timerRunningProgress;
  bool isFailedTimerWorking = false;
  float timeLeft = 0;
  // The room match's prize pile.
  platform::Handle<platform::GameObject> rewardPile;
  platform::Handle<platform::Text> rewardPileValue;
  int turnsAfter = 2;
  platform::Handle<GameInfoBanner> errorInfoBanner;
  platform::Handle<GameInfoBanner> tipInfoBanner;
  platform::Handle<platform::GameObject> levelPile;
  platform::Handle<platform::Text> txtLevelPlaying;
  platform::Handle<platform::GameObject> playOnlinePopup;
  platform::Handle<platform::GameObject> boardRender;
  // Makers of the challenge layouts' obstacles, by kind (round 1-3, square 1-3).
  std::function<platform::GameObject*()> osp1_prefab;
  std::function<platform::GameObject*()> osp2_prefab;
  std::function<platform::GameObject*()> osp3_prefab;
  std::function<platform::GameObject*()> osq1_prefab;
  std::function<platform::GameObject*()> osq2_prefab;
  std::function<platform::GameObject*()> osq3_prefab;

  // The winner once decided; NONE again at every recount while the game goes on.
  TURN winnerIndex = TURN::NONE;
  platform::Handle<InfoView> gameInfoView;

  // The match has added its win or loss to the statistics: leaving adds a loss only without it.
  bool isResultRecorded = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The turn cycle (game_manager_turns.cpp).
  void changePlayerTurnLaunch();
  void changePlayerTurn(bool isLaunch);
  void changePlayerTurnWithDelay();
  void changePlayerTurnPhase2();
  void updateCoinsCounters();
  bool noCoinsLeft();
  void updateScoreCall();
  // A coin reports its pot the moment it enters a pocket (the first argument is not read).
  void updateScoreForPlayer(int coinPotted, platform::GameObject* coinObj);
  void showQueenHighlight();
  void toggleStriker1Value(bool on);
  void toggleStriker2Value(bool on);
  void startStriker1Settle();
  void startStriker2Settle();
  void moveToSpotStriker1();
  void moveToSpotStriker2();
  void updateMovesOutput();
  // The undo button: takes back the last shot while the player on turn waits to shoot.
  void undoLastMove();
  bool CanUndo() const;
  // The player on turn waits to shoot: the striker rests, settled, with no hand-over, phase 2
  // or settle pending.
  bool IsWaitingForShot() const;
  // A coin fell into the pocket that shows the extra-strike marker (challenge levels).
  void extraStrike();

  // Challenge levels (game_manager_challenge.cpp): the layout of the level played, the count
  // of each shot's strike, the extra-strike marker, and a test's way to the next level.
  void setCoinsForChallege();
  void setCoinsForSkillShot();
  void processChallengeTurn();
  void checkShowExtraStrike();
  void loadNextLevelTest();
  // The revive offer after a lost level (game_manager_revive.cpp).
  void showReviveView();
  void clickedRevive();
  void rewardedSuccess();
  void rewardedFailure();
  void reviveFailedGameover();
  void hideReviveView();

  // The aim guide (the full guide comes with the aim booster).
  void toggleGuide();
  void setGuideSystemOn();
  void guideOffClick();
  void setGuideSystemOff();

  // Set-up and view (game_manager_setup.cpp).
  void configureGame();
  void gameStarted();
  void setSameSide();
  void setOppositeSide();
  void setOppositeNoRotation();
  void hideWhichSide();
  void fixView();
  void playGameMusic();
  void toggleMusic();
  void toggleBoardRenderer();
  void showHappyMessage(const std::string& text);

  // Pause, leave, back key and game over (game_manager_exit.cpp).
  void showGameInfo();
  void dismissGameInfo();
  void showGamePaused();
  void hideGamePaused();
  void showLeavePopup();
  void leavePopupYesAction();
  void leavePopupNoAction();
  void playOnlineYesAction();
  void playOnlineNoAction();
  void handleBackPress();
  void showHomeScene();
  void matchLost();
  void setTimeScaleZero();
  void commitGameOver();
  void resetGame();
  void hideLoadingPopup();

  StrikerController* StrikerOf(TURN player) const;
  TURN OtherPlayer() const;

 private:
  void ApplyShotScore(const ShotScore& score, const std::vector<platform::GameObject*>& pots);
  void ToggleStriker(TURN player, bool on);
  void StartSettle(TURN player);
  void MoveToSpotStriker(TURN player);
  void ChallengeHandOver(bool isLaunch);
  void LayOutLevel(LEVEL_FROM campaign);
  void LeaveWithoutLevel();
  void ChallengeLevelCleared();
  void CommitChallengeGameOver(bool won);
  // Leaving a finished level before its result shows records that result, not a loss.
  void SettleChallengeBeforeLeaving();
  // Credits a cleared level's reward to the coins, once per match, unless the result panel
  // credits it.
  void CreditLevelReward();
  void ShowLevelResultPanel();
  void ReviveTimerStep();
  ChallengeTopBar* TopBar() const;
  void EndGame();
  void ScheduleLaunch();
  void SetupLooksAndMusic();
  void PlayNextMusic();
  void RoomMatchExits();
  bool PopupShown(const platform::Handle<platform::GameObject>& popup) const;
  std::string PlayerName(TURN player) const;
  MatchRules Rules() const;
  Tallies CurrentTallies() const;
  void SetTallies(const Tallies& tallies);
  void ShowBanner(const std::string& text);
  void ShowToast(const std::string& text, TOAST_TYPE type);
  int ComboCount() const;
  void SetComboCount(const std::string& text);

  // Set while undo relaunches the turn: no shot is scored and no starter drawn.
  bool undoRelaunch_ = false;
  // The cleared level's reward went to the coins, or to the result panel that credits it.
  bool levelRewardSettled_ = false;
  // A challenge match whose campaign has no level to lay out: it goes back to the menu at once
  // and records nothing.
  bool noLevelToPlay_ = false;
};

}  // namespace carrom
