#pragma once

#include <optional>
#include <string>
#include <vector>

#include "carrom/common/carrom_enums.h"
#include "carrom/common/player_stats.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace carrom {

class CheersManager;
class GameInfoBanner;
class MultiplayerUiController;
class PopupManager;
class SceneOverController;
class UI_Manager;

// A simulated online player of the room lists: a picture and its name.
struct OnlineUser {
  platform::Sprite picture;
  std::string name;
};

// The carrom menu's persistent object ("DataManager", reachable through instance): made by the
// first carrom scene built (the menu or a match opened directly) and kept over every later
// scene load, so its banners, cheers, loading popup and result panel sit over the match too. It
// owns the player's carrom statistics. The menu's screens are not built yet: the stand-in menu
// scene starts the matches, and the screen operations below log that they are not available.
class DataManager : public platform::Component {
 public:
  static inline platform::Handle<DataManager> instance;

  // The root of everything the menu shows; hidden while the hub shows.
  platform::Handle<platform::GameObject> _parent;
  platform::Handle<PopupManager> popupManager;
  platform::Handle<UI_Manager> uiManager;
  platform::Handle<SceneOverController> sceneOverController;
  platform::Handle<CheersManager> cheersManager;
  platform::Handle<MultiplayerUiController> multiplayerUiController;
  platform::Handle<GameInfoBanner> alertBanner;
  platform::Handle<GameInfoBanner> tipAlertBanner;

  std::vector<platform::Sprite> avatarsSpriteList;
  std::vector<platform::Sprite> strikerSprites;
  std::vector<platform::Sprite> boardSprites;
  std::vector<platform::Sprite> pucksBlackSprites;
  std::vector<platform::Sprite> pucksWhiteSprites;
  std::vector<platform::Sprite> pucksQueenSprites;
  platform::Sprite cpuSprite;
  std::vector<OnlineUser> usersList;

  SCREEN_TYPE screen_type = SCREEN_TYPE::HOME;
  SCENE_ON currentActiveScene = SCENE_ON::HOME;
  int foundPlayerIndex = 0;
  std::string onlinePlayerName;
  // Made when the menu starts, kept for the run.
  std::optional<PlayerStats> playerStats;

  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle buttonClickClip;
  platform::AudioClipHandle buttonClickClip2;
  platform::AudioClipHandle levelStartClip;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The statistics, made on first need when a match asks before the menu has started.
  PlayerStats& Stats();

  // -1 gives the computer's picture; an index outside the list, avatar 0.
  platform::Sprite getAvatarImageForIndex(int index) const;
  int GetRandomAvatar() const;
  std::string GetRandomName() const;
  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);
  void playLevelStartClip();

  // The back button: in a match, the match's own back handling; in the menu, back to the hub.
  void backButtonAction();
  // The result of a two-player, computer or level match, over the match.
  void showSceneOverController();
  void hideALL();
  void resetTopBar();
  void showHomeView();
  void showTopBar() {}
  void hideTopBar() {}
  void showBottomBar() {}
  void hideBottomBar() {}
  void updateXpPoints() {}
  // Room matches are not built yet.
  void showMultiplayerGameOver();
  void showFindingOpponent(int room);
  // Hides the menu and opens the hub.
  void Click_Sudoku();
};

// Makes the persistent menu object when no live one exists, and shows its root. Both carrom
// scenes call it as they are built.
DataManager& EnsureDataManager();

}  // namespace carrom
