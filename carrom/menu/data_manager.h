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
class Button;
class GameObject;
class Image;
class InputField;
}  // namespace platform

namespace carrom {

class AboutUs;
class BoardsManager;
class CampaignMap;
class CheersManager;
class CpuScript;
class DisconnectedChecker;
class ExitManager;
class FindingOpponent;
class FullViewAnimator;
class GameInfoBanner;
class Global_BottomBar;
class Global_Topbar;
class LocalScript;
class MultiplayerScript;
class MultiplayerUiController;
class PopupManager;
class ProfileManager;
class SceneOverController;
class SettingsManager;
class ShopManager;
class StrikerItem;
class BoardItem;
class PuckItem;
class UI_Manager;

// A simulated online player of the room lists: a picture and its name.
struct OnlineUser {
  platform::Sprite picture;
  std::string name;
};

// The carrom menu: one persistent object ("DataManager", reachable through instance) made with
// the first carrom menu or match scene and kept over every later scene load, so the same views,
// bars and popups serve the menu scene and sit over the match. It runs the menu's screen
// machine (one full-screen view at a time, the top bar in home or title mode, the bottom bar's
// five tabs, the back button by screen and scene) and owns the player's carrom statistics.
class DataManager : public platform::Component {
 public:
  // Records the level tables were once meant to hold; nothing fills or reads them.
  struct Levels {
    std::string levelName;
    int levelMode = 0;
    bool isLocked = false;
    bool isFirstPlay = false;
    int neededXPForUnlock = 0;
    int firstWinCoin = 0;
    int firstWinXP = 0;
    int firstWinToken = 0;
    int secondWinCoin = 0;
    int secondWinXP = 0;
    int secondWinToken = 0;
    int levelStrikerType = 0;
    bool isBonusLevel = false;
    bool isRushLevel = false;
  };
  struct LevelData {
    std::vector<Levels> levelList;
    std::vector<Levels> bonusLevels;
    std::vector<Levels> rushLevels;
  };
  struct PlayerLevel {
    int levelIndex = 0;
    int targetXP = 0;
  };

  static inline platform::Handle<DataManager> instance;

  // The root of everything the menu shows; hidden while the hub shows.
  platform::Handle<platform::GameObject> _parent;
  platform::Handle<Global_Topbar> global_Topbar;
  platform::Handle<Global_BottomBar> global_BottomBar;
  platform::Handle<PopupManager> popupManager;
  platform::Handle<FullViewAnimator> fullViewAnimator;

  // The screens; each component sits on its view.
  platform::Handle<UI_Manager> uiManager;
  platform::Handle<ProfileManager> profileScript;
  platform::Handle<ShopManager> shopManager;
  platform::Handle<SettingsManager> settingsManager;
  platform::Handle<CampaignMap> levelManager;
  platform::Handle<CampaignMap> skillShotManager;
  platform::Handle<LocalScript> localScript;
  platform::Handle<CpuScript> cpuScript;
  platform::Handle<MultiplayerScript> multiplayerScript;
  platform::Handle<MultiplayerScript> eliteMultiplayerScript;
  platform::Handle<AboutUs> aboutUs;
  platform::Handle<FindingOpponent> findingOpponent;
  platform::Handle<ExitManager> exitManager;
  platform::Handle<SceneOverController> sceneOverController;
  platform::Handle<BoardsManager> boardsManager;
  platform::Handle<MultiplayerUiController> multiplayerUiController;
  platform::Handle<DisconnectedChecker> disconnectedChecker;
  platform::Handle<CheersManager> cheersManager;
  platform::Handle<GameInfoBanner> alertBanner;
  platform::Handle<GameInfoBanner> tipAlertBanner;

  // The avatar popup.
  platform::Handle<platform::GameObject> profilePopup;
  std::vector<platform::Handle<platform::Button>> avatarBtnsList;  // each with a "Tick" child
  platform::Handle<platform::Image> profilePopupMainImg;
  platform::Handle<platform::InputField> profilePopupName;
  int avatarTempIndex = 0;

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

  // The screens (each guarded as the table of screens says; see data_manager_screens.cpp).
  void showHomeView();
  void showShopView(int tap);
  void showSettingsView();
  void showExitView();
  void showProfileView();
  void showLevelView(bool openNext);
  void showSkillShotView(bool openNext);
  void showLocalView();
  void showCpuView();
  void showMultiplayerView();
  void showEliteMultiplayerView();
  void showAboutUsView();
  // The result of a two-player, computer or level match, over the match.
  void showSceneOverController();
  void hideALL();
  void resetTopBar();
  void showTopBar();
  void hideTopBar();
  void showBottomBar();
  void hideBottomBar();
  void showLevelPopup();
  void showBoardsManager();
  void hideBoardManager();

  // The shop (carrom/shop/data_manager_shop.cpp): every card and item (re)built, each item's tap
  // bound afresh, so one tap makes one purchase however often the shop was rebuilt.
  void setUpShop();
  void updateStrikerCard(StrikerItem& strikerItem, int cardIndex, int strikerIndex);
  void updateBoardCard(BoardItem& boardItem, int cardIndex, int boardIndex);
  void updatePucksCard(PuckItem& puckItem, int cardIndex, int puckIndex);
  void strikerItemButtonAction(StrikerItem& strikerItem);
  void boardItemButtonAction(BoardItem& boardItem);
  void puckItemButtonAction(PuckItem& puckItem);

  // The room operations (carrom/online/data_manager_rooms.cpp): a room card's tap (also the
  // match's yes to an online game, regular room 0), the room result, and the room match start.
  void showFindingOpponent(int room);
  void showFindingOpponentElite(int room);
  void showMultiplayerGameOver();
  // Nothing calls it.
  void hideFindingOpponent();
  void startOnlineMatchF();
  // The found opponent's picture: of usersList when the search drew from it (more than 10
  // pictures), else of the avatars; the computer's for an index outside both.
  platform::Sprite foundPlayerPicture() const;
  void retryConnection();

  // The back button (and the back key in every carrom scene but the splash).
  void backButtonAction();
  void exitYesAction();
  void exitNoAction();

  // The avatar popup; the choice lasts for the run.
  void showProfilePopup();
  void hideProfilePopup();
  void setAvatarTemp(int avatarIndex);
  void updateProfileAvatarWithIndex(int avIndex);
  // -1 gives the computer's picture; an index outside the list, avatar 0.
  platform::Sprite getAvatarImageForIndex(int index) const;
  int GetRandomAvatar() const;
  std::string GetRandomName() const;

  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);
  void playLevelStartClip();
  // A login that never comes: one of five failure texts on the alert banner.
  void failedFb();
  // Runs after a first level clear; nothing to do yet.
  void updateXpPoints() {}
  // Shows the update popup once a run when a newer version is known.
  void checkUpdateAvailable();
  // Hides the menu and opens the hub.
  void Click_Sudoku();

 private:
  // The common start of a screen operation: click, every screen hidden, the title shown.
  void OpenScreen(const std::string& title, bool click = true);
  void SlideIn(platform::GameObject* view, int from);
  void SelectTab(SCREEN_TYPE screen);
};

// Makes the persistent menu object when no live one exists, and shows its root. The carrom
// menu and match scenes call it as they are built (never the splash or the tutorial).
DataManager& EnsureDataManager();

}  // namespace carrom
