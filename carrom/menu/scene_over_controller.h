#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class AudioSource;
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;

// The game-over panels the menu shows over a finished two-player, computer or level match:
// the winner's and loser's panels, the level won (stars, crown, coins credited) and the level
// lost, with their Next, Rematch and Home buttons.
class SceneOverController : public platform::Component {
 public:
  platform::Handle<platform::GameObject> levelWin;
  platform::Handle<platform::GameObject> star1Main;
  platform::Handle<platform::GameObject> star2Main;
  platform::Handle<platform::GameObject> star3Main;
  platform::Handle<platform::GameObject> nextLevelBtn;
  platform::Handle<platform::GameObject> crownImage;
  platform::Handle<platform::GameObject> valueHolder;
  platform::Handle<platform::Text> coinsValue;
  platform::Handle<platform::Text> levelValue;
  platform::Handle<platform::GameObject> levelLose;
  platform::Handle<platform::GameObject> loseBg;
  platform::Handle<platform::Text> levelFailedValue;
  platform::Handle<platform::GameObject> playerWonPanel;
  platform::Handle<platform::GameObject> playerLostPanel;
  platform::Handle<platform::Text> wonPanelName;
  platform::Handle<platform::Text> lostPanelName;
  platform::AudioClipHandle sfx_starEarned1;
  platform::AudioClipHandle sfx_starEarned2;
  platform::AudioClipHandle sfx_starEarned3;
  platform::AudioClipHandle sfx_WinMusic;
  platform::AudioClipHandle sfx_LoseRain;
  platform::Handle<platform::AudioSource> audioSource;
  platform::Handle<DataManager> dataManager;
  // Designer fields no code uses.
  platform::Sprite redButtonSprite;
  platform::Sprite greenButtonSprite;
  std::string tauntPre;
  std::string tauntPost;
  bool isFailedTimerWorking = false;

  void Start() override;

  // By the last game's mode: LOCAL, CPU and CHALLENGE show their panel, other modes none; then
  // the loading popup goes.
  void setGameOver();
  void hideGameOver();
  void showLocal();
  void showComputer();
  void showLevel();
  void animateLevelWon();
  void nextButtonAction();
  void Click_Rematch();
  void Click_Home();
  void showHomeScreen();
  void showGameScreen();
  void showMultiplyer() {}
  // A result is up: a panel shows, or the level-won panel is on its way in.
  bool isShowing() const { return showing_; }

 private:
  bool showing_ = false;
  platform::Sequence levelWinSequence_;
  void LoadClips();
  // The two result sounds play on the panel's own source whatever the sound setting.
  void PlayUngated(const platform::AudioClipHandle& clip, bool loop);
};

}  // namespace carrom
