// The persistent carrom menu on the manual clock: its screens and their guards, the back button
// by screen, scene and connection, the bars, the popups, the profile, the settings and the
// match starts.
#include <set>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/menu_screens.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/device/application.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;

// Starts each test in the carrom menu itself, without passing through the hub. The helpers read
// what the bars and texts display, so the tests can compare it with the state the menu keeps, such
// as screen_type.
class MenuTest : public CarromTest {
 protected:
  void SetUp() override {
    CarromTest::SetUp();
    Open(hub::CoreScene::MainMenu_Carrom);
  }

  static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }

  static std::string TextOf(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    auto* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text() : "<none>";
  }

  // The bar has no title of its own on the home screen: a missing or inactive title holder is
  // reported as "<home>", which no real title equals.
  static std::string Title() {
    const Global_Topbar& bar = *Menu().global_Topbar.Get();
    const GameObject* holder = bar.noHomeTextObj.Get();
    if (holder == nullptr || !holder->activeSelf()) return "<home>";
    return holder->GetComponentInChildren<platform::Text>()->text();
  }

  // The tab whose background has the selected colour, or "" for none.
  static std::string SelectedTab() {
    const Global_BottomBar& bar = *Menu().global_BottomBar.Get();
    // The field names do not all match the tabs: adBg is the background of the settings tab.
    const std::pair<const char*, platform::Image*> tabs[] = {{"home", bar.homeBg.Get()},
                                                             {"level", bar.levelBg.Get()},
                                                             {"shop", bar.shopBg.Get()},
                                                             {"settings", bar.adBg.Get()},
                                                             {"exit", bar.exitBg.Get()}};
    std::string selected;
    for (const auto& [name, image] : tabs) {
      // Names are appended, not returned at the first match, so two highlighted tabs give a string
      // such as "homelevel" and fail the comparison. An expected "home" thus also says that no
      // other tab is lit.
      if (image->color() == bar.seleted) selected += name;
    }
    return selected;
  }

  // The count runs from the start of the test, so a check on one action compares it with a count
  // taken before.
  int Clicks() { return Played("sfx3_clickShort"); }
};

TEST_F(MenuTest, TheHomeScreenOpensWithItsHeaderBarsAndMusic) {
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::HOME);
  EXPECT_EQ(Menu().currentActiveScene, SCENE_ON::HOME);
  EXPECT_TRUE(Shown("HomeView"));
  EXPECT_TRUE(Shown("HomeHeader"));
  EXPECT_EQ(Title(), "<home>");
  EXPECT_EQ(SelectedTab(), "home");
  EXPECT_EQ(TextOf("txt_CoinValue"), std::to_string(hub::TQ_StatsData::Coins()));
  // The music is looked at after two frames, not straight after the scene opens.
  harness.StepFrames(2);
  EXPECT_TRUE(Menu().uiManager->audioSource->isPlaying()) << "the menu music";
  // A coin write reaches the bar's text.
  hub::TQ_StatsData::SetCoins(1234);
  // No step in between: the write itself has to update the text.
  EXPECT_EQ(TextOf("txt_CoinValue"), "1234");
}

TEST_F(MenuTest, EachScreenHasItsTitleTypeAndTabAndAnOpenOneIsNotOpenedAgain) {
  struct Row {
    std::function<void()> open;
    const char* view;
    const char* title;
    SCREEN_TYPE screen;
    const char* tab;
  };
  DataManager& menu = Menu();
  // Home comes last because the menu starts there: as the first row its open would be the repeated
  // call that does nothing. Each row leaves from the screen of the row before, so each first call
  // is a real change.
  const Row rows[] = {
      {[&] { menu.showShopView(0); }, "ShopView", "SHOP", SCREEN_TYPE::SHOP, "shop"},
      {[&] { menu.showSettingsView(); }, "SettingsView", "SETTINGS", SCREEN_TYPE::SETTING,
       "settings"},
      {[&] { menu.showLevelView(false); }, "LevelManager", "BASIC", SCREEN_TYPE::CHALLENGE,
       "level"},
      {[&] { menu.showSkillShotView(false); }, "SkillShotManager", "ADVANCED",
       SCREEN_TYPE::CHALLENGE, "level"},
      {[&] { menu.showHomeView(); }, "HomeView", "<home>", SCREEN_TYPE::HOME, "home"},
  };
  for (const Row& row : rows) {
    row.open();
    harness.StepSeconds(0.6);
    EXPECT_TRUE(Shown(row.view)) << row.view;
    EXPECT_EQ(Title(), row.title) << row.view;
    EXPECT_EQ(menu.screen_type, row.screen) << row.view;
    EXPECT_EQ(SelectedTab(), row.tab) << row.view;
    // Taken after the screen is open, so an unchanged count shows that the repeated call stopped
    // before its click sound.
    const int clicks = Clicks();
    row.open();
    EXPECT_EQ(Clicks(), clicks) << row.view << " open: the second call does nothing";
  }
  // Screens that keep the tab as it was.
  menu.showAboutUsView();
  EXPECT_EQ(Title(), "ABOUT");
  // Still "home" from the last row of the table, as the about view lights no tab of its own.
  EXPECT_EQ(SelectedTab(), "home");
  menu.showLocalView();
  EXPECT_EQ(Title(), "PRACTICE");
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::LOCAL);
  EXPECT_FALSE(Shown("AboutView")) << "one view at a time";
  // The shop never opens over a game-over panel.
  menu.screen_type = SCREEN_TYPE::GAMEOVER;
  menu.showShopView(2);
  EXPECT_FALSE(Shown("ShopView"));
}

TEST_F(MenuTest, TheBackButtonFollowsTheScreenTheSceneAndTheConnection) {
  DataManager& menu = Menu();
  struct Row {
    std::function<void()> open;
    SCREEN_TYPE after;
    const char* tab;
  };
  // What the back button does from each screen. Home leads to the exit view and the about view to
  // the settings it belongs to; the others return home.
  const Row rows[] = {
      {[] {}, SCREEN_TYPE::EXIT, "exit"},  // home
      {[&] { menu.showExitView(); }, SCREEN_TYPE::HOME, "home"},
      {[&] { menu.showAboutUsView(); }, SCREEN_TYPE::SETTING, "settings"},
      {[&] { menu.showProfileView(); }, SCREEN_TYPE::HOME, "home"},
      {[&] { menu.showShopView(1); }, SCREEN_TYPE::HOME, "home"},
      {[&] { menu.showCpuView(); }, SCREEN_TYPE::HOME, "home"},
  };
  for (const Row& row : rows) {
    // Brings the menu back to home from wherever the previous row ended, for example from the exit
    // view after the first row. If it is home already, the call does nothing.
    menu.showHomeView();
    row.open();
    // Both the opening and the way back get time to finish, so that no row starts in the middle of
    // the previous one's animation.
    harness.StepSeconds(0.6);
    menu.backButtonAction();
    harness.StepSeconds(0.6);
    EXPECT_EQ(menu.screen_type, row.after);
    EXPECT_EQ(SelectedTab(), row.tab);
  }

  // The opponent search: nothing while connected; with the connection lost, home and a banner.
  menu.screen_type = SCREEN_TYPE::FINDINGOPPONENT;
  LocalStorage::getInstance().connectionState = CONNECTION_STATE::CONNECTED;
  menu.backButtonAction();
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::FINDINGOPPONENT);
  LocalStorage::getInstance().connectionState = CONNECTION_STATE::DISCONNECTED;
  menu.hideALL();  // as the search panel leaves the screens
  menu.backButtonAction();
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::HOME);
  EXPECT_EQ(menu.alertBanner->msgText->text(),
            "Matchmaking interrupted!! Please check you internet connection & try again.");

  // In the match scene the match handles it; without a match that is logged and nothing moves.
  menu.currentActiveScene = SCENE_ON::GAME;
  // Profile is a telling choice: had the menu handled the press itself, the type would have become
  // HOME, as in the table above.
  menu.screen_type = SCREEN_TYPE::PROFILE;
  menu.backButtonAction();
  EXPECT_EQ(LogCount("Error finding gamemanager"), 1);
  EXPECT_EQ(menu.screen_type, SCREEN_TYPE::PROFILE);
  // ...except on a room result, which returns to the carrom home.
  menu.screen_type = SCREEN_TYPE::GAMEOVER_MULTIPLAYER;
  // The screens are hidden first, so a visible HomeView must come from the back button.
  menu.hideALL();
  menu.backButtonAction();
  harness.StepSeconds(0.6);
  EXPECT_TRUE(Shown("HomeView"));
  EXPECT_EQ(menu.uiManager->game_state, GAME_STATE::HOME);
}

TEST_F(MenuTest, TheExitViewsNoReturnsHomeAndYesQuitsTheApp) {
  TapNamed("ExitTab");
  harness.StepSeconds(0.6);
  ASSERT_TRUE(Shown("ExitView"));
  TapNamed("ExitNo");
  harness.StepSeconds(0.6);
  EXPECT_TRUE(Shown("HomeView"));
  TapNamed("ExitTab");
  harness.StepSeconds(0.6);
  TapNamed("ExitYes");
  // The quit is only requested from the engine, so the test can go on and read the request.
  EXPECT_TRUE(harness.engine().quitRequested());
}

TEST_F(MenuTest, TheProfileShowsTheStatisticsAndTheWinRate) {
  struct Row {
    int won;
    int played;
    const char* gamesWon;
    const char* rate;
  };
  // The rate is won / played * 100 with up to seven significant digits: 2 of 3 gives 66.66667, 1
  // of 7 gives 14.28571, while 75 and 50 have no decimals. With no games played it is 0% and
  // nothing is divided by zero.
  const Row rows[] = {{3, 4, "3 out of 4", "75%"},
                      {2, 3, "2 out of 3", "66.66667%"},
                      {1, 2, "1 out of 2", "50%"},
                      {0, 0, "0 out of 0", "0%"},
                      {1, 7, "1 out of 7", "14.28571%"}};
  for (const Row& row : rows) {
    PlayerStats& stats = Menu().Stats();
    stats.setWon(row.won);
    stats.setPlayed(row.played);
    // Three different values, so that two statistics shown in each other's place would fail the
    // checks after the loop.
    stats.setBestStreak(4);
    stats.setStreak(2);
    stats.setWinnings(900);
    // From the second row on the profile is already the current screen, and its texts must still
    // be filled anew at each call.
    Menu().showProfileView();
    EXPECT_EQ(TextOf("GamesWon"), row.gamesWon);
    EXPECT_EQ(TextOf("WinRate"), row.rate);
  }
  EXPECT_EQ(TextOf("BestStreak"), "4");
  EXPECT_EQ(TextOf("WinStreak"), "2");
  EXPECT_EQ(TextOf("TotalWinnings"), "900");
  EXPECT_EQ(TextOf("ProfileLevel"), "0");
  EXPECT_TRUE(Shown("LoginContainer"));
  EXPECT_FALSE(Shown("UserIdContainer"));
  // A negative rate comes without the percent sign.
  EXPECT_EQ(WinRateText(-1, 3), "-33.33333");
}

TEST_F(MenuTest, AvatarsComeByIndexAndTheChoiceTicksOneButton) {
  DataManager& menu = Menu();
  const auto& avatars = looks::Avatars();
  // An ASSERT, since the checks below index the list up to 11.
  ASSERT_EQ(avatars.size(), 12u);
  // Index -1 stands for the computer's avatar, 0 to 11 pick from the list, and anything from 12 up
  // falls back to the first.
  EXPECT_EQ(menu.getAvatarImageForIndex(-1), looks::CpuAvatar());
  EXPECT_EQ(menu.getAvatarImageForIndex(0), avatars[0]);
  EXPECT_EQ(menu.getAvatarImageForIndex(11), avatars[11]);
  EXPECT_EQ(menu.getAvatarImageForIndex(12), avatars[0]);
  EXPECT_EQ(menu.getAvatarImageForIndex(999), avatars[0]);
  // The picks are random, so forty draws are checked for their range and not for particular
  // values.
  for (int i = 0; i < 40; ++i) {
    const int pick = menu.GetRandomAvatar();
    EXPECT_TRUE(pick >= 0 && pick < 12);
  }
  menu.showProfilePopup();
  harness.StepSeconds(0.4);
  TapNamed("Avatar5");
  EXPECT_EQ(menu.avatarTempIndex, 5);
  int ticked = 0;
  for (std::size_t i = 0; i < menu.avatarBtnsList.size(); ++i) {
    // The tick is looked up through the parent's transform, which has to find it while it is
    // inactive too: the ticks of the buttons not chosen are off.
    const bool tick = menu.avatarBtnsList[i]->transform().Find("Tick")->gameObject().activeSelf();
    ticked += tick ? 1 : 0;
    EXPECT_EQ(tick, i == 5);
  }
  // Needed beside the loop: if the list had five buttons or fewer, the loop would find no tick and
  // still pass.
  EXPECT_EQ(ticked, 1);
  EXPECT_EQ(menu.global_Topbar->avatarProfile->sprite(), avatars[5]);
  EXPECT_EQ(Played("sfx3_clickLong"), 1);
  PressEscape();
  harness.StepSeconds(0.4);
  EXPECT_FALSE(Shown("ProfilePopup")) << "the back key closes the popup";
  // The name is random, so only its form is checked: it has a space in it.
  const std::string name = menu.GetRandomName();
  EXPECT_NE(name.find(' '), std::string::npos);
}

TEST_F(MenuTest, MenuSoundsFollowTheSettingAndTheShortClickIsAlwaysQuiet) {
  // Set before the first tap, so that neither the click nor the sound of the screen coming in is
  // counted.
  PlayerPrefs::SetString("settings_sfx", "0");
  TapNamed("SettingsTab");
  harness.StepSeconds(0.6);
  EXPECT_EQ(Clicks(), 0);
  EXPECT_EQ(Played("sfx_cardplace"), 0);
  PlayerPrefs::SetString("settings_sfx", "1");
  Menu().playOneShotAudio(Menu().buttonClickClip, 1);
  EXPECT_EQ(Clicks(), 1);
  const auto& played = platform::AudioSystem::Find()->PlayedClips();
  // The last clip is the click just asked for at volume 1. It plays at 0.4 whatever volume the
  // caller passes.
  EXPECT_FLOAT_EQ(played.back().volume, 0.4f);
}

TEST_F(MenuTest, SettingsToggleTheirMarksAndTheMusic) {
  TapNamed("SettingsTab");
  harness.StepSeconds(0.6);
  // The Off object is the mark for a setting that is switched off, so its absence means that the
  // music starts out on.
  EXPECT_FALSE(Shown("MusicToggleOff"));
  EXPECT_TRUE(Shown("LoginRow"));
  TapNamed("MusicToggle");
  EXPECT_EQ(PlayerPrefs::GetString("settings_music"), "0");
  EXPECT_TRUE(Shown("MusicToggleOff"));
  // The music stops with the tap, with no step in between, and the stored setting is the string
  // "0", not a number.
  EXPECT_FALSE(Menu().uiManager->audioSource->isPlaying());
  TapNamed("MusicToggle");
  EXPECT_EQ(PlayerPrefs::GetString("settings_music"), "1");
  EXPECT_FALSE(Shown("MusicToggleOff"));
  EXPECT_TRUE(Menu().uiManager->audioSource->isPlaying()) << "the menu's music, on every screen";
  TapNamed("SoundToggle");
  TapNamed("VibrateToggle");
  EXPECT_EQ(PlayerPrefs::GetString("settings_sfx"), "0");
  EXPECT_EQ(PlayerPrefs::GetString("settings_vibrate"), "0");
  EXPECT_TRUE(Shown("SoundToggleOff"));
  EXPECT_TRUE(Shown("VibrateToggleOff"));
}

TEST_F(MenuTest, EveryMatchStartResetsTheRunSetsItsModeAndNamesTheSecondPlayer) {
  struct Row {
    const char* name;
    std::function<void()> start;
    GAME_MODE mode;
    const char* guest;
  };
  DataManager& menu = Menu();
  // Taken once for the whole table: the menu outlives the changes of scene, so the reference holds
  // while matches open and close.
  UI_Manager& home = *menu.uiManager.Get();
  // Each way into a match with the mode and second name it must leave. The practice row keeps
  // "earlier", because a practice match does not touch the guest's name. An empty name field falls
  // back to "Player 2".
  const Row rows[] = {
      {"quick", [&] { home.startQuickMatch(); }, GAME_MODE::LOCAL, "Player 2"},
      {"practice", [&] { home.startPracticeMatch(); }, GAME_MODE::PRACTICE, "earlier"},
      {"computer", [&] { home.startAiMatch(); }, GAME_MODE::CPU, "CPU"},
      {"two players, typed",
       [&] {
         home.input_p2->SetText("Ann");
         home.startLocalMultiplayer();
       },
       GAME_MODE::LOCAL, "Ann"},
      {"two players, empty",
       [&] {
         home.input_p1->SetText("");
         home.input_p2->SetText("");
         home.startLocalMultiplayer();
       },
       GAME_MODE::LOCAL, "Player 2"},
  };
  for (const Row& row : rows) {
    // A row has to start from the menu scene; this reopens it if the return at the end of the
    // previous row did not get there.
    if (ActiveScene() != "MainMenu_Carrom") Open(hub::CoreScene::MainMenu_Carrom);
    // Both values are ones that a start must replace: "earlier" shows whether the name was
    // written, and MULTIPLAYER is the mode of none of the rows.
    hub::TQ_StatsData::GuestName = "earlier";
    LocalStorage::getInstance().game_Mode = GAME_MODE::MULTIPLAYER;
    row.start();
    EXPECT_EQ(LocalStorage::getInstance().game_Mode, row.mode) << row.name;
    EXPECT_EQ(hub::TQ_StatsData::GuestName, row.guest) << row.name;
    EXPECT_EQ(home.game_state, GAME_STATE::PLAYING) << row.name;
    // Looked at before Settle: the loading popup has to cover the screen, and the top bar has to
    // be gone, before the scene changes.
    EXPECT_TRUE(Shown("LoadingPopup")) << row.name;
    EXPECT_FALSE(Shown("Global_Topbar")) << row.name;
    Settle();
    EXPECT_EQ(ActiveScene(), "Game_Carrom") << row.name;
    EXPECT_EQ(menu.currentActiveScene, SCENE_ON::GAME) << row.name;
    menu.uiManager->showHomeScreen();
    Settle();
  }
  // Holds because of the last row, which cleared both fields: the start wrote the default into the
  // field itself, not just into the guest's name.
  EXPECT_EQ(home.input_p1->text(), "Player 1") << "an empty name field is filled";
}

TEST_F(MenuTest, ThePracticePopupDrawsItsChoicesAndStartsTheModeChosen) {
  PopupManager& popups = *Menu().popupManager.Get();
  TapNamed("CustomMatchButton");
  harness.StepSeconds(0.4);
  const PracticeManager& practice = *popups.practiceManager.Get();
  // The popup opens with two players and freestyle chosen. Each choice is drawn by the colour of
  // its text: enableColor for the one chosen and disableColor for the other.
  EXPECT_EQ(practice.localText->color(), practice.enableColor);
  EXPECT_EQ(practice.cpuText->color(), practice.disableColor);
  EXPECT_EQ(practice.freestyleText->color(), practice.enableColor);
  TapNamed("ModeCpu");
  TapNamed("StyleBlackWhite");
  EXPECT_EQ(practice.cpuText->color(), practice.enableColor);
  EXPECT_EQ(practice.localText->color(), practice.disableColor);
  EXPECT_EQ(practice.blackwhiteText->color(), practice.enableColor);
  // A left-over name that the start must overwrite with the computer's.
  hub::TQ_StatsData::GuestName = "someone from before";
  TapNamed("PracticeStart");
  EXPECT_FALSE(Shown("PracticePopup")) << "hidden at once";
  EXPECT_EQ(LocalStorage::getInstance().game_Mode, GAME_MODE::CPU);
  // The black and white style is stored as isFreeStyle being false.
  EXPECT_FALSE(LocalStorage::getInstance().isFreeStyle);
  EXPECT_EQ(hub::TQ_StatsData::GuestName, "CPU");
  Settle();
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  // The set-up popups of the two views keep the mode they are opened for.
  popups.showCpuPopup();
  EXPECT_EQ(LocalStorage::getInstance().game_Mode, GAME_MODE::CPU);
  popups.showPlayerPopup();
  // Opening the popup is enough to change the mode from CPU to LOCAL; no start is needed.
  EXPECT_EQ(LocalStorage::getInstance().game_Mode, GAME_MODE::LOCAL);
}

TEST_F(MenuTest, TheTwoPlayerViewShowsBothPlayersAndTheirNames) {
  TapNamed("TwoPlayersButton");
  harness.StepSeconds(0.6);
  const UI_Manager& home = *Menu().uiManager.Get();
  EXPECT_EQ(Title(), "PRACTICE");
  EXPECT_EQ(home.localP1Img->sprite(), looks::Avatars()[1]) << "the player's avatar id";
  // The fields stay empty while the view is open. The defaults are written in by the start button,
  // as the next checks show.
  EXPECT_EQ(home.input_p1->text(), "");
  TapNamed("LocalStart");
  EXPECT_EQ(home.input_p1->text(), "Player 1");
  EXPECT_EQ(home.input_p2->text(), "Player 2");
  EXPECT_EQ(hub::TQ_StatsData::GuestName, "Player 2");
}

TEST_F(MenuTest, PopupsPopInAndOutAndOneWithoutBgJustShows) {
  PopupManager& popups = *Menu().popupManager.Get();
  // The arguments are title, header, footer and button text, in that order. All four differ, so a
  // mix-up would show.
  popups.showMessagePopup("Rooms", "Full", "Try later", "OK");
  harness.StepSeconds(0.4);
  EXPECT_EQ(popups.messagePopup->buttonText->text(), "OK");
  EXPECT_EQ(popups.messagePopup->title->text(), "Rooms");
  EXPECT_EQ(popups.messagePopup->messageHeader->text(), "Full");
  EXPECT_EQ(popups.messagePopup->messageFooter->text(), "Try later");
  // One sound comes with the pop-in and another with the pop-out; each is counted once, for one
  // opening and one closing.
  EXPECT_EQ(Played("sfx_cardplace"), 1);
  popups.hideMessagePopup();
  harness.StepSeconds(0.4);
  EXPECT_FALSE(Shown("MessagePopup"));
  EXPECT_EQ(Played("sfx_striker_shoot_1"), 1);

  GameObject* bare = platform::CreateGameObject("BarePopup");
  // Made inactive first, so that finding it active shows the call turned it on.
  bare->SetActive(false);
  popups.animatePopupTowardsScreen(*bare);
  EXPECT_TRUE(bare->activeSelf());
  popups.animatePopupAwayFromScreen(*bare);
  harness.StepSeconds(0.5);
  EXPECT_TRUE(bare->activeSelf()) << "without Bg the pop-out leaves it";

  // The level choice pops in once and opens either map.
  TapNamed("LevelTab");
  harness.StepSeconds(0.4);
  // An ASSERT, as the tap that follows needs the popup on screen.
  ASSERT_TRUE(Shown("LevelPopup"));
  TapNamed("LevelPopupAdvanced");
  harness.StepSeconds(0.6);
  EXPECT_FALSE(Shown("LevelPopup"));
  EXPECT_EQ(Title(), "ADVANCED");
}

TEST_F(MenuTest, TheUpdatePopupNumbersItsLinesAndShowsOnceARun) {
  // The text is cut at each '|' and each part gets its number and a line end. An empty text still
  // counts as one empty part, hence "1. " and a line end.
  EXPECT_EQ(NumberedUpdateLines("a|b"), "1. a\n2. b\n");
  EXPECT_EQ(NumberedUpdateLines(""), "1. \n");
  EXPECT_EQ(NumberedUpdateLines("one"), "1. one\n");
  DataManager& menu = Menu();
  PopupManager* popups = menu.popupManager.Get();
  menu.checkUpdateAvailable();
  EXPECT_FALSE(Shown("UpdatePopup")) << "no version known";
  LocalStorage& storage = LocalStorage::getInstance();
  // The version on offer equals the running one, so there is nothing to download.
  storage.versionAvailable = platform::Application::version();
  menu.checkUpdateAvailable();
  EXPECT_FALSE(Shown("DownloadUpdate"));
  storage.versionAvailable = "99.0";
  storage.versionDesc = "Faster|Prettier";
  // The two calls before this one must not have used up the single showing: the popup still has to
  // come, now that the version differs.
  menu.checkUpdateAvailable();
  harness.StepSeconds(0.4);
  EXPECT_TRUE(Shown("UpdatePopup"));
  EXPECT_TRUE(Shown("DownloadUpdate"));
  EXPECT_EQ(TextOf("Description"), "1. Faster\n2. Prettier\n");
  EXPECT_EQ(popups->updateAvailable->version->text(), "99.0");
  TapNamed("UpdateButton");
  harness.StepSeconds(0.4);
  EXPECT_FALSE(Shown("UpdatePopup"));
  // The newer version is still on offer, so only the memory of the first showing keeps the popup
  // away.
  menu.checkUpdateAvailable();
  harness.StepSeconds(0.4);
  EXPECT_FALSE(Shown("UpdatePopup")) << "shown once a run";
}

TEST_F(MenuTest, AFailedLoginSaysOneOfFiveThings) {
  Menu().failedFb();
  const std::string said = Menu().alertBanner->msgText->text();
  // The text is picked by chance, so the test accepts whichever of the five comes up.
  const std::set<std::string> texts = {"Something went wrong", "Login Failed",
                                       "TimeOut, Please try later", "Unable to connect",
                                       "Service Unavailable"};
  EXPECT_TRUE(texts.count(said)) << said;
}

TEST_F(MenuTest, TheMenuOutlivesTheHubAndADuplicateDestroysItself) {
  // Kept to tell by address that the menu found after the visit to the hub is the same object and
  // not a new one.
  DataManager* first = &Menu();
  TapNamed("SettingsTab");
  harness.StepSeconds(0.6);
  Menu().showHomeView();
  harness.StepSeconds(0.6);
  TapNamed("HubButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  EXPECT_FALSE(first->_parent->activeSelf());
  PressEscape();  // the hub's own key: the menu hears nothing
  // Had the menu heard the key, its back action on the home screen would have changed this to
  // EXIT.
  EXPECT_EQ(first->screen_type, SCREEN_TYPE::HOME);
  TapNamed("CarromCard");
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(&Menu(), first);
  EXPECT_TRUE(first->_parent->activeSelf());

  GameObject* copy = platform::CreateGameObject("DataManager");
  copy->AddComponent<DataManager>();
  // One step gives the duplicate the time to remove itself. After it, both the static instance and
  // the lookup by name must lead to the first menu.
  harness.Step();
  EXPECT_EQ(DataManager::instance.Get(), first);
  EXPECT_EQ(GameObject::Find("DataManager")->GetComponent<DataManager>(), first);
}

TEST_F(MenuTest, RateUsComesBackHomeAtEveryFifthGameUntilRated) {
  struct Row {
    int played;
    const char* pending;
    bool shown;
  };
  // The question comes when the games played divide by five, which includes 0: 0, 5 and 10 qualify
  // and 3 does not. Once the state is "rated", even 5 brings nothing.
  const Row rows[] = {{0, "pending", true},
                      {5, "pending", true},
                      {10, "pending", true},
                      {3, "pending", false},
                      {5, "rated", false}};
  UI_Manager& home = *Menu().uiManager.Get();
  for (const Row& row : rows) {
    PlayerPrefs::SetInt("totalPlayed", row.played);
    PlayerPrefs::SetString("RatePending", row.pending);
    home.showHomeScreen();
    // The two waits enclose the 1.2 second delay: the popup must be absent at 1.0 s and, in the
    // rows that ask for it, there at 1.6 s.
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown("RateUsPopup")) << "not before 1.2 s";
    harness.StepSeconds(0.6);
    EXPECT_EQ(Shown("RateUsPopup"), row.shown) << row.played << " " << row.pending;
    // Clears the popup away, so that the next row's check at 1.0 s starts from an empty screen.
    Menu().popupManager->hideRateUs();
    harness.StepSeconds(0.5);
  }
  PlayerPrefs::SetString("RatePending", "pending");
  PlayerPrefs::SetInt("totalPlayed", 5);
  // A match started before the question came leaves it.
  home.showHomeScreen();
  // The match starts at 0.5 s, inside the delay, and the next wait runs to 2.0 s, well past the
  // moment when the question was due.
  harness.StepSeconds(0.5);
  home.startPracticeMatch();
  harness.StepSeconds(1.5);
  EXPECT_FALSE(Shown("RateUsPopup")) << "not over the match";
  Settle();
  // Written again, so that this last part does not depend on what starting a match does to the
  // count.
  PlayerPrefs::SetInt("totalPlayed", 5);
  home.showHomeScreen();
  harness.StepSeconds(1.5);
  TapNamed("RateUsRate");
  EXPECT_EQ(PlayerPrefs::GetString("RatePending"), "rated");
}

TEST_F(MenuTest, TheBackKeyIsSafeWhileTheSceneChanges) {
  Menu().uiManager->startQuickMatch();
  // A single step leaves the scene change begun but not finished, which is the moment the key
  // press has to hit.
  harness.Step();
  PressEscape();  // mid-change: nothing
  Settle();
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  // Still HOME: a press that had been acted on would have opened the exit view. Starting a match
  // does not change the screen type either.
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::HOME);
}

}  // namespace
}  // namespace carrom::carromtest
