#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;
class GameManager;
class LifeHandler;

// Both players' HUD (names, avatars, coin tallies, queen icons) and the 20-second turn clock
// with three lives each. The clock runs while the match has started, outside challenge levels
// and while not paused (so never in practice); at 0 the player on turn loses a life and the
// turn passes; the third lost life ends the game for the other player.
class PlayerManager : public platform::Component {
 public:
  static constexpr int FS_BLACK_POINTS = 10;
  static constexpr int FS_WHITE_POINTS = 20;
  static constexpr int FS_QUEEN_POINTS = 50;
  static constexpr int BW_BLACK_POINTS = 10;
  static constexpr int BW_WHITE_POINTS = 10;
  static constexpr int BW_QUEEN_POINTS = 0;
  static constexpr int TIME_FOR_TURN = 20;

  int p1Score = 0;
  int p2Score = 0;
  int p1_blacks = 0;
  int p1_white = 0;
  bool p1_hasQueen = false;
  int p2_blacks = 0;
  int p2_white = 0;
  bool p2_hasQueen = false;

  // Per player: holder, avatar, clock ring, tallies (a group with its count for each colour),
  // queen icon and name.
  platform::Handle<platform::GameObject> profileHolder1;
  platform::Handle<platform::GameObject> profileHolder2;
  platform::Handle<platform::Image> profileAvatar1;
  platform::Handle<platform::Image> profileAvatar2;
  platform::Handle<platform::Image> profileProgress1;
  platform::Handle<platform::Image> profileProgress2;
  platform::Handle<platform::GameObject> p1BlackTally;
  platform::Handle<platform::GameObject> p1WhiteTally;
  platform::Handle<platform::GameObject> p2BlackTally;
  platform::Handle<platform::GameObject> p2WhiteTally;
  platform::Handle<platform::Text> p1BlackText;
  platform::Handle<platform::Text> p1WhiteText;
  platform::Handle<platform::Text> p2BlackText;
  platform::Handle<platform::Text> p2WhiteText;
  platform::Handle<platform::GameObject> p1QueenIcon;
  platform::Handle<platform::GameObject> p2QueenIcon;
  platform::Handle<platform::Text> p1Name;
  platform::Handle<platform::Text> p2Name;

  bool isTimerPaused = true;
  float timeLeft = TIME_FOR_TURN;
  platform::Handle<GameManager> gameManager;
  platform::Handle<DataManager> dataManager;
  platform::AudioClipHandle sfx_TimeRunningOut;
  platform::AudioClipHandle sfx_TurnChange;
  platform::Handle<platform::AudioSource> audioSource;
  bool hasQueenBounced = false;
  platform::Handle<LifeHandler> lifeP1;
  platform::Handle<LifeHandler> lifeP2;
  float multiplayer = 100.0f / TIME_FOR_TURN;

  void Start() override;
  void Update() override;

  // A new turn: 20 s on the clock, the turn-change chime, the clock running.
  void resetClock();
  void pauseClock() { isTimerPaused = true; }
  void unpauseClock() { isTimerPaused = false; }
  void UI_Update(bool isLaunch);

 private:
  void TimeUp();
  void Bounce(platform::GameObject* object);
  void SetCount(const platform::Handle<platform::Text>& label, int count, bool bounce);
};

}  // namespace carrom
