// The Ludo menus and shell on the app as it runs: the sound preferences and the music, the
// pre-game panel, the settings' ticks and their effect in a game, the speed's life across the
// scenes, the objects that last for the run, the loading overlay, the link button and the
// screens' room beside the banner.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame/frame_rate_manager.h"
#include "app/frame/safe_area.h"
#include "ludo/board/ludo_constants.h"
#include "ludo/engine/ludo_dice_holder.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/scenes/ludo_art.h"
#include "ludo/screen/ld_in_game.h"
#include "ludo/screen/ludo_add_remove_player.h"
#include "ludo/shell/default_url.h"
#include "ludo/shell/ld_home.h"
#include "ludo/shell/loading_manager.h"
#include "ludo/shell/ludo_audio_controller.h"
#include "ludo/shell/ludo_game_menu.h"
#include "ludo/shell/ludo_open_url.h"
#include "ludo/shell/ludo_rotator.h"
#include "ludo/shell/ludo_settings.h"
#include "ludo/shell/theme_manager.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/headless/snapshot.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "services/ads/ads_wrapper.h"
#include "tests/ludo/ludo_fixture.h"

namespace ludo::ludotest {
namespace {

using Players = Ludo_NUMBER_OF_PLAYERS;

// Puts the whole app in the menu or a game and reads the shell's state straight from its
// components. The helpers look objects up anew on each call, so they hold no pointer across a
// scene change.
class LudoShellTest : public LudoTest {
 public:
  // Comes in through the hub, as a player does. An ASSERT inside a helper ends just the helper, so
  // after a failure here the calling test runs on.
  void OpenMenu() {
    Open(hub::CoreScene::MainMenu);
    Open(hub::CoreScene::MainMenu_Ludo);
    ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");
  }
  void TapNamed(const std::string& name) { Tap(platform::GameObject::Find(name)); }
  // A name that is not found counts as not shown, so a test can ask about a closed panel without
  // checking for null first.
  static bool Shown(const std::string& name) {
    const platform::GameObject* object = platform::GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // The result is dereferenced at once, here and in GameMenu, so a scene that holds the component
  // has to be open before the call.
  static Ludo_Settings& Settings() { return *platform::FindObjectOfType<Ludo_Settings>(true); }
  static Ludo_GameMenu& GameMenu() { return *platform::FindObjectOfType<Ludo_GameMenu>(true); }
  // A missing controller or source gives false like a stopped one, so expecting silence does not
  // require that the audio object exists.
  static bool MusicPlays() {
    const Ludo_AudioController* audio = Ludo_AudioController::instance.Get();
    return audio != nullptr && audio->musicSource && audio->musicSource->isPlaying();
  }
  // Reads the value that the speed buttons change. The speed test compares
  // platform::Time::timeScale() as well, to see that the value reaches the clock.
  static float TimeScale() { return hub::FrameRateManager::instance->TIME_SCALE; }
  // The names of the shown ticks among the settings' seven.
  static std::vector<std::string> ShownTicks() {
    Ludo_Settings& s = Settings();
    std::vector<std::string> shown;
    // The table's order is the order of the result, so expected lists must name seating first,
    // then dice, then speed.
    const std::pair<const char*, const platform::Handle<platform::GameObject>*> ticks[] = {
        {"seatingSame", &s.seatingSameTick},  {"seatingOpposite", &s.seatingOppositeTick},
        {"diceSame", &s.diceSameTick},        {"diceSeperate", &s.diceSeperateTick},
        {"speedNormal", &s.speedNormalTick},  {"speedFast", &s.speedFastTick},
        {"speedFastest", &s.speedFastestTick}};
    for (const auto& [name, tick] : ticks) {
      // activeSelf is the tick's own flag and ignores its parents, so the answer does not depend
      // on whether the panel is open.
      if ((*tick)->activeSelf()) shown.emplace_back(name);
    }
    return shown;
  }
  // Asserts that the picture can be rendered and written; its content is compared with nothing.
  void Snapshot(const std::string& name) {
    const std::filesystem::path folder = KV_LUDO_SNAPSHOT_DIR;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(
        platform::RenderSnapshotPng(harness.engine(), (folder / name).string(), 1080, 1920));
  }
};

TEST_F(LudoShellTest, EachToggleFlipsOnToOffAndAnythingElseToOnWithItsSwitchImage) {
  struct Case {
    const char* stored;
    const char* after;
  };
  // Just the exact text "ON" turns to "OFF". The lower-case "on" is not a match, so it goes to
  // "ON" like any other text.
  const Case cases[] = {{"ON", "OFF"}, {"OFF", "ON"}, {"on", "ON"}, {"", "ON"}, {"yes", "ON"}};
  OpenMenu();
  TapNamed("SettingsButton");
  Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Writing to the store directly leaves the switch images as they were, so the taps show which
    // of the two the toggle goes by. In the third case the image is still on from the second:
    // flipping the image would give "OFF", while flipping the stored "on" gives "ON".
    store.setSoundStatus(Ludo_SOUND_TYPE::SFX, c.stored);
    store.setSoundStatus(Ludo_SOUND_TYPE::MUSIC, c.stored);
    TapNamed("SoundButton");
    TapNamed("MusicButton");
    EXPECT_EQ(store.getSoundStatus(Ludo_SOUND_TYPE::SFX), c.after);
    EXPECT_EQ(store.getSoundStatus(Ludo_SOUND_TYPE::MUSIC), c.after);
    const platform::Sprite expected =
        std::string(c.after) == "ON" ? Settings().onImage : Settings().offImage;
    EXPECT_EQ(Settings().buttonSfx->sprite(), expected);
    EXPECT_EQ(Settings().buttonMusic->sprite(), expected);
    EXPECT_EQ(MusicPlays(), std::string(c.after) == "ON");
  }
  // The keys are the preferences, and other sound types read "ON" and write nothing.
  EXPECT_EQ(store.getSoundStatus(static_cast<Ludo_SOUND_TYPE>(7)), "ON");
  store.setSoundStatus(static_cast<Ludo_SOUND_TYPE>(7), "OFF");
  // The last case left SFX at "ON", so an "OFF" written for type 7 would show here if it had
  // landed on the SFX preference.
  EXPECT_EQ(store.getSoundStatus(Ludo_SOUND_TYPE::SFX), "ON");
}

TEST_F(LudoShellTest, TheMusicFollowsItsPreferenceAtOnceAndOffKeepsTheMenuSilent) {
  // Set before the menu opens, because opening it is what would start the loop. The count of 0
  // below then means it was not started at all, rather than started and stopped.
  Ludo_LocalStorage::getInstance().setSoundStatus(Ludo_SOUND_TYPE::MUSIC, "OFF");
  OpenMenu();
  harness.StepSeconds(1);
  EXPECT_FALSE(MusicPlays());
  EXPECT_EQ(Played("ludo_music"), 0);

  TapNamed("SettingsButton");
  EXPECT_EQ(Played("ludo_button_click_cute"), 1);
  TapNamed("MusicButton");
  EXPECT_TRUE(MusicPlays()) << "on at once";
  EXPECT_EQ(Played("ludo_music"), 1);
  // The settings button has the cute click and the music switch the plain one. A count of 1 for
  // both shows that the two similar names are counted apart.
  EXPECT_EQ(Played("ludo_button_click"), 1);
  // Into a game and back: the loop plays on, never started twice.
  TapNamed("SettingsCloseButton");
  TapNamed("LocalButton");
  TapNamed("PlayButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  EXPECT_TRUE(MusicPlays());
  PressEscape();
  Settle();
  // Still 1 from the switch above; a restart in the game or on the return to the menu would make
  // it 2.
  EXPECT_EQ(Played("ludo_music"), 1);
  // Back to the hub stops it; the hub's own music is not Ludo's to stop.
  PressEscape();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_FALSE(MusicPlays());

  // Sound effects off: the buttons are silent, the music is not.
  Open(hub::CoreScene::MainMenu_Ludo);
  Ludo_LocalStorage::getInstance().setSoundStatus(Ludo_SOUND_TYPE::SFX, "OFF");
  // Opening the menu has just started the music again, and that play would stand in the list.
  // Clearing the list does not stop the loop, so MusicPlays() can still be true below while no new
  // clip is recorded.
  platform::AudioSystem::Find()->ClearPlayed();
  TapNamed("SettingsButton");
  TapNamed("AboutButton");
  TapNamed("AboutCloseButton");
  EXPECT_TRUE(platform::AudioSystem::Find()->PlayedClips().empty());
  EXPECT_TRUE(MusicPlays());
}

TEST_F(LudoShellTest, TheFirstShowOfThePanelSelectsTwoPlayersAndRed) {
  Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  // Four players and green differ from the panel's first selection, so the change to two and red
  // can be seen; the check after OpenMenu shows that the menu alone does not make it.
  store.playerNumber = Players::FOUR_PLAYER;
  store.playerColor = Ludo_PEG_COLOR::GREEN;
  OpenMenu();
  EXPECT_EQ(store.playerNumber, Players::FOUR_PLAYER) << "nothing before the first show";
  TapNamed("LocalButton");
  // A frame passes before the store is read, so that the panel's first-show work has run.
  harness.Step();
  EXPECT_EQ(store.playerNumber, Players::TWO_PLAYER);
  EXPECT_EQ(store.playerColor, Ludo_PEG_COLOR::RED);
  Ludo_GameMenu& menu = GameMenu();
  EXPECT_TRUE(menu.tick2P->activeSelf());
  EXPECT_FALSE(menu.tick3P->activeSelf() || menu.tick4P->activeSelf());
  // The chosen colour is marked twice, by its check and by the enabled flag of its colour button,
  // and the two have to agree.
  EXPECT_TRUE(menu.checkRed->activeSelf() && menu.colorRedBtn->enabled());
  EXPECT_FALSE(menu.checkGreen->activeSelf() || menu.colorGreenBtn->enabled());
  Snapshot("pregame_panel.png");

  // A later show keeps what was chosen; the back key closes the panel.
  TapNamed("Players3");
  TapNamed("ColorYellow");
  PressEscape();
  EXPECT_FALSE(Shown("GameMenu"));
  EXPECT_EQ(ActiveScene(), "MainMenu_Ludo");
  TapNamed("ComputerButton");
  harness.Step();
  // Opening by the other button changes the mode but not the choice. If the first-show selection
  // ran again, this would read two players and red.
  EXPECT_EQ(store.playerNumber, Players::THREE_PLAYER);
  EXPECT_EQ(store.playerColor, Ludo_PEG_COLOR::YELLOW);
  EXPECT_EQ(menu.gameMode, Ludo_GAME_MODE::CPU);
  TapNamed("GameMenuBackButton");
  EXPECT_FALSE(Shown("GameMenu"));
}

TEST_F(LudoShellTest, ThePickersTakeTheirValuesAndLeaveTheChoiceForAnyOther) {
  OpenMenu();
  TapNamed("LocalButton");
  harness.Step();
  Ludo_GameMenu& menu = GameMenu();
  Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  struct PlayerCase {
    int value;
    Players expected;
  };
  // The rows depend on their order, because a value outside 2 to 4 must leave the choice before
  // it. So 1, 5 and -2 keep the three players of the first row, and 0 keeps the four set just
  // before it.
  for (const PlayerCase& c : {PlayerCase{3, Players::THREE_PLAYER},
                              {1, Players::THREE_PLAYER},
                              {5, Players::THREE_PLAYER},
                              {-2, Players::THREE_PLAYER},
                              {4, Players::FOUR_PLAYER},
                              {0, Players::FOUR_PLAYER},
                              {2, Players::TWO_PLAYER}}) {
    SCOPED_TRACE(c.value);
    // The action is called directly, since the panel has no button that would send values such as
    // -2 or 5.
    menu.playerSelectAction(c.value);
    EXPECT_EQ(store.playerNumber, c.expected);
    EXPECT_EQ(menu.tick2P->activeSelf(), c.expected == Players::TWO_PLAYER);
    EXPECT_EQ(menu.tick3P->activeSelf(), c.expected == Players::THREE_PLAYER);
    EXPECT_EQ(menu.tick4P->activeSelf(), c.expected == Players::FOUR_PLAYER);
  }
  struct ColourCase {
    int value;
    Ludo_PEG_COLOR expected;
  };
  // The values are 1 red, 2 blue, 3 yellow and 4 green. As with the players, the order of rows
  // matters: 0 and 5 keep the blue of the first row, and -1 keeps the green before it.
  for (const ColourCase& c : {ColourCase{2, Ludo_PEG_COLOR::BLUE},
                              {0, Ludo_PEG_COLOR::BLUE},
                              {5, Ludo_PEG_COLOR::BLUE},
                              {3, Ludo_PEG_COLOR::YELLOW},
                              {4, Ludo_PEG_COLOR::GREEN},
                              {-1, Ludo_PEG_COLOR::GREEN},
                              {1, Ludo_PEG_COLOR::RED}}) {
    SCOPED_TRACE(c.value);
    menu.colorSelectAction(c.value);
    EXPECT_EQ(store.playerColor, c.expected);
    EXPECT_EQ(menu.checkRed->activeSelf(), c.expected == Ludo_PEG_COLOR::RED);
    EXPECT_EQ(menu.checkBlue->activeSelf(), c.expected == Ludo_PEG_COLOR::BLUE);
    EXPECT_EQ(menu.checkYellow->activeSelf(), c.expected == Ludo_PEG_COLOR::YELLOW);
    EXPECT_EQ(menu.checkGreen->activeSelf(), c.expected == Ludo_PEG_COLOR::GREEN);
    EXPECT_EQ(menu.colorBlueBtn->enabled(), c.expected == Ludo_PEG_COLOR::BLUE);
    EXPECT_EQ(menu.colorYellowBtn->enabled(), c.expected == Ludo_PEG_COLOR::YELLOW);
  }
  // The buttons in the panel's order: red, green, yellow, blue.
  TapNamed("ColorGreen");
  // Green is second in the panel but has the value 4. A button that sent its position would choose
  // 2, which is blue.
  EXPECT_EQ(store.playerColor, Ludo_PEG_COLOR::GREEN);
  TapNamed("ColorBlue");
  EXPECT_EQ(store.playerColor, Ludo_PEG_COLOR::BLUE);
}

TEST_F(LudoShellTest, TheSpeedTickSitsByTheButtonOfItsSpeedAndNoneForAnotherValue) {
  OpenMenu();
  TapNamed("SettingsButton");
  EXPECT_EQ(ShownTicks(),
            (std::vector<std::string>{"seatingOpposite", "diceSeperate", "speedFast"}));
  Snapshot("settings_panel.png");
  struct Case {
    float scale;
    const char* tick;  // nullptr: none
  };
  // The tick names sit one step away from the button names: speedNormal marks 0.5, speedFast marks
  // 1 and speedFastest marks 2, while SpeedSlowButton sets 0.5 and SpeedFastButton sets 2. A scale
  // of 1.5 equals none of them, so just the seating and dice ticks remain.
  for (const Case& c :
       {Case{0.5f, "speedNormal"}, {1, "speedFast"}, {2, "speedFastest"}, {1.5f, nullptr}}) {
    SCOPED_TRACE(c.scale);
    hub::FrameRateManager::instance->TIME_SCALE = c.scale;
    // Writing the scale directly goes past the buttons, so the ticks have to be refreshed by hand.
    Settings().updateUI();
    std::vector<std::string> expected{"seatingOpposite", "diceSeperate"};
    if (c.tick != nullptr) expected.emplace_back(c.tick);
    EXPECT_EQ(ShownTicks(), expected);
  }
  // The buttons: each tick by its button.
  TapNamed("SpeedSlowButton");
  EXPECT_EQ(TimeScale(), 0.5f);
  EXPECT_TRUE(Settings().speedNormalTick->activeSelf());
  TapNamed("SpeedFastButton");
  EXPECT_EQ(TimeScale(), 2.0f);
  EXPECT_TRUE(Settings().speedFastestTick->activeSelf());
  TapNamed("SeatingSameButton");
  TapNamed("DiceSingleButton");
  EXPECT_EQ(Ludo_LocalStorage::getInstance().sittingSides, Ludo_SITTING_TYPE::SAME_SIDE);
  EXPECT_EQ(Ludo_LocalStorage::getInstance().diceType, Ludo_DICE_TYPE::SAME_DICE);
  EXPECT_EQ(ShownTicks(), (std::vector<std::string>{"seatingSame", "diceSame", "speedFastest"}));

  // The about box over the panel: the back key closes the box, then the panel.
  TapNamed("AboutButton");
  EXPECT_TRUE(Shown("AboutUSMenu"));
  Snapshot("about_box.png");
  PressEscape();
  EXPECT_FALSE(Shown("AboutUSMenu"));
  EXPECT_TRUE(Shown("SettingsPanel"));
  EXPECT_EQ(Played("ludo_button_close"), 1);
  PressEscape();
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_EQ(ActiveScene(), "MainMenu_Ludo");
}

TEST_F(LudoShellTest, TheSpeedLastsBetweenMenuAndGameIsNormalInTheHubAndReturnsWithLudo) {
  OpenMenu();
  TapNamed("SettingsButton");
  TapNamed("SpeedFastButton");
  TapNamed("SettingsCloseButton");
  TapNamed("LocalButton");
  TapNamed("PlayButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  // Checks the clock itself and not just the manager's TIME_SCALE, so a speed that was stored but
  // not applied would fail.
  EXPECT_EQ(platform::Time::timeScale(), 2.0f);
  PressEscape();
  Settle();
  EXPECT_EQ(platform::Time::timeScale(), 2.0f);
  PressEscape();
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
  // The hub runs at 1 while the store still holds 2. After the card below is tapped the clock
  // reads 2 again, without a visit to the settings.
  EXPECT_EQ(Ludo_LocalStorage::getInstance().gameSpeed, 2.0f);
  ASSERT_TRUE(harness.Tap("LudoCard"));
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");
  EXPECT_EQ(platform::Time::timeScale(), 2.0f);
  TapNamed("SettingsButton");
  EXPECT_TRUE(Settings().speedFastestTick->activeSelf());
}

TEST_F(LudoShellTest, SwitchingTheDiceWhileAPegIsAwaitedShowsItAtOnceAndGivesNoSecondRoll) {
  StartGame(Players::TWO_PLAYER);
  // Two pegs that can both move make the game wait for a choice. With one movable peg the roll of
  // 3 would be played at once, and the phase asserted below would not be reached.
  LayPeg("blue1", 10);
  LayPeg("blue2", 20);
  TapManualDice(3);
  ASSERT_TRUE(StepUntilSettled());
  ASSERT_EQ(Phase(), TurnPhase::AWAITING_PEG);
  // Taken before the dice are switched, so a turn that was passed on, even one that had come back
  // to this seat, would show as a higher count.
  const int handOvers = HandOvers();
  TapNamed("SettingsButton");
  ASSERT_TRUE(Shown("SettingsPanel"));
  TapNamed("DiceSingleButton");
  const platform::GameObject* shared = platform::GameObject::Find("diceObject");
  ASSERT_NE(shared, nullptr);
  EXPECT_TRUE(shared->activeInHierarchy()) << "the shared dice shows at once";
  // The dice is visible but cannot be pressed, since this turn's roll has already been made.
  EXPECT_FALSE(shared->GetComponent<platform::Button>()->interactable());
  const Ludo_DiceHolder& own = *Engine().diceHolderOf(Ludo_TURN::PLAYER_4);
  EXPECT_FALSE(own.gameObject().activeInHierarchy());
  TapNamed("DiceSeparateButton");
  EXPECT_FALSE(Shown("diceObject"));
  EXPECT_TRUE(own.gameObject().activeInHierarchy());
  EXPECT_FALSE(own.diceButton->interactable());
  // The back key closes the panel first; the game stays.
  PressEscape();
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_EQ(ActiveScene(), "Game_Ludo");
  // Neither dice rolls again: the turn still awaits its peg, with the roll it had.
  Engine().diceThrown();
  // The engine call above goes past the button, and this tap goes through it. Both ways must leave
  // the phase, the value 3 and the hand-over count as they were.
  Tap(platform::GameObject::Find("diceP4"));
  EXPECT_EQ(Phase(), TurnPhase::AWAITING_PEG);
  EXPECT_EQ(Ludo_LocalStorage::getInstance().diceValue, 3);
  EXPECT_EQ(HandOvers(), handOvers);
  TapPeg("blue2");
  ASSERT_TRUE(StepUntilSettled());
  // 20 + 3 = 23: the peg moves by the roll made before the dice were switched.
  EXPECT_EQ(Peg("blue2").pegCurrentValue, 23);
  EXPECT_EQ(SeatInTurn(), Ludo_TURN::PLAYER_2);
}

TEST_F(LudoShellTest, TheRunObjectsAreMadeOnceAndTheirCopiesRemoveThemselves) {
  OpenMenu();
  // The pointers are kept to compare identity after the scene changes below. That works because
  // these objects are meant to last for the run and are not rebuilt with a scene.
  LoadingManager* overlay = LoadingManager::Instance();
  ThemeManager* theme = ThemeManager::Instance();
  Ludo_AudioController* audio = Ludo_AudioController::instance.Get();
  ASSERT_TRUE(overlay != nullptr && theme != nullptr && audio != nullptr);
  StartGame(Players::TWO_PLAYER);
  Open(hub::CoreScene::MainMenu_Ludo);
  Open(hub::CoreScene::MainMenu);
  Open(hub::CoreScene::MainMenu_Ludo);
  EXPECT_EQ(LoadingManager::Instance(), overlay);
  EXPECT_EQ(ThemeManager::Instance(), theme);
  EXPECT_EQ(Ludo_AudioController::instance.Get(), audio);
  // An unchanged instance would not reveal a leftover copy beside it, so the objects of each type
  // are counted too.
  EXPECT_EQ(platform::FindObjectsOfType<LoadingManager>(true).size(), 1u);
  EXPECT_EQ(platform::FindObjectsOfType<ThemeManager>(true).size(), 1u);
  EXPECT_EQ(platform::FindObjectsOfType<Ludo_AudioController>(true).size(), 1u);

  // The backdrop shows in Ludo only, and its button walks the theme colours round.
  EXPECT_TRUE(theme->gameObject().activeSelf());
  const platform::Color first = theme->backdrop->color();
  // With n colours, n taps lead from index 0 through n - 1 and back to 0, whatever the size of the
  // list.
  for (std::size_t i = 0; i < theme->bgColors.size(); ++i)
    TapNamed("ThemeButton");
  EXPECT_EQ(theme->themeIndex, 0);
  EXPECT_EQ(theme->backdrop->color(), first);
  TapNamed("ThemeButton");
  // One tap past the full round gives index 1, so the list needs at least two colours.
  EXPECT_EQ(theme->backdrop->color(), theme->bgColors[1]);
  PressEscape();
  Settle();
  EXPECT_FALSE(theme->gameObject().activeSelf());
}

TEST_F(LudoShellTest, TheOverlayCoversFromPlayUntilTheGameHasStartedAndTheMenuClearsIt) {
  OpenMenu();
  LoadingManager& overlay = *LoadingManager::Instance();
  TapNamed("ComputerButton");
  TapNamed("PlayButton");
  // Read before Settle(), because the cover has to be up from the tap itself and not just once the
  // new scene is open.
  EXPECT_TRUE(overlay.fullLoading->activeSelf() && overlay.loading->activeSelf());
  EXPECT_FALSE(overlay.dimLoading->activeSelf());
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  EXPECT_TRUE(overlay.fullLoading->activeSelf()) << "until the game's start";
  ASSERT_TRUE(StepUntil([] { return !LudoTest::Engine().isGameStarting; }));
  EXPECT_FALSE(overlay.fullLoading->activeSelf() || overlay.loading->activeSelf());

  // The menu's start clears whatever shows; the dim and spinner forms come and go alike.
  overlay.Loading(true, false);
  // This form puts the dim shade behind the spinner, where the play button brought the full cover.
  // One must not bring the other with it.
  EXPECT_TRUE(overlay.dimLoading->activeSelf() && overlay.loading->activeSelf());
  EXPECT_FALSE(overlay.fullLoading->activeSelf());
  Open(hub::CoreScene::MainMenu_Ludo);
  EXPECT_FALSE(overlay.dimLoading->activeSelf() || overlay.loading->activeSelf());
  overlay.SpinLoading(true);
  EXPECT_TRUE(overlay.loading->activeSelf());
  EXPECT_FALSE(overlay.dimLoading->activeSelf() || overlay.fullLoading->activeSelf());
  overlay.SpinLoading(false);
  EXPECT_FALSE(overlay.loading->activeSelf());
}

// Every control of the Ludo screens, on every panel, above the banner and a lower inset.
TEST_F(LudoShellTest, EveryLudoControlKeepsClearOfTheBannerAndTheLowerInset) {
  constexpr float kInset = 60;
  // The fields are x, y, width and height, with y counted from the bottom: starting at 60 with a
  // height of 1860, the area ends at the top edge, 1920.
  harness.engine().screen().safeAreaPixels = {0, kInset, 1080, 1920 - kInset};
  // Raised before the first screen opens, so that the screens are laid out with the banner already
  // there.
  hub::Ads_Wrapper::IsBannerLoaded = true;
  const auto expectClear = [](const std::string& screen) {
    SCOPED_TRACE(screen);
    // Looked up on each call, as a SafeArea found in the menu must not be used after the game has
    // opened. The lowest allowed edge is the inset of 60 plus the banner's height.
    const float bannerTop = kInset + platform::FindObjectOfType<hub::SafeArea>()->adBannerHeight;
    int checked = 0;
    for (const platform::Button* button : platform::FindObjectsOfType<platform::Button>()) {
      const std::string root = button->transform().root()->gameObject().name();
      // The check is by the name of the topmost parent: buttons under other roots, and those of
      // the loading overlay, are passed over.
      if (!root.starts_with("Ludo") || root == "LudoLoading") continue;
      const platform::Rect box = platform::RectTransformUtility::ScreenRect(
          button->gameObject().transformAs<platform::RectTransform>());
      // Half a pixel of slack, here and at the other three edges, absorbs rounding in the layout.
      EXPECT_GE(box.yMin(), bannerTop - 0.5f) << button->gameObject().name();
      EXPECT_LE(box.yMax(), 1920 + 0.5f) << button->gameObject().name();
      EXPECT_GE(box.xMin(), -0.5f) << button->gameObject().name();
      EXPECT_LE(box.xMax(), 1080 + 0.5f) << button->gameObject().name();
      ++checked;
    }
    // Without this the loop could pass by finding nothing, for example after a root was renamed.
    EXPECT_GT(checked, 3);
  };
  OpenMenu();
  expectClear("menu");
  TapNamed("ComputerButton");
  expectClear("pre-game panel");
  PressEscape();
  TapNamed("SettingsButton");
  TapNamed("AboutButton");
  expectClear("settings and about box");

  StartGame(Players::FOUR_PLAYER);
  expectClear("game");
  // The board is not a button and so is not covered by expectClear; its lower edge is compared
  // separately.
  const platform::Rect board = platform::RectTransformUtility::ScreenRect(
      platform::GameObject::Find("BoardRoot")->transformAs<platform::RectTransform>());
  EXPECT_GE(board.yMin(), kInset + platform::FindObjectOfType<hub::SafeArea>()->adBannerHeight);
  LD_InGame::instance->Click_AddRemovePlayer();
  expectClear("seat panel");
  LD_InGame::instance->_AddRemovePlayer->hideView();
  LD_InGame::instance->Click_GameOver();
  expectClear("game-over panel");
}

TEST_F(LudoShellTest, TheToastsSlideInHoldInRealTimeAndACutShortOneSnapsAway) {
  OpenMenu();
  LoadingManager& overlay = *LoadingManager::Instance();
  hub::FrameRateManager::instance->TIME_SCALE = 0.5f;  // real time: the speed changes nothing
  overlay.SetToast("Saved", 1);
  EXPECT_EQ(overlay.textToast->text(), "Saved");
  // 0.25 s is past the 0.2 s entry. Counted in game time at half speed it would be 0.125 s, and
  // the toast would still be on its way in.
  harness.StepSeconds(0.25);
  EXPECT_NEAR(overlay.toast->anchoredPosition().y, LoadingManager::kToastShownY, 0.01);
  harness.StepSeconds(0.85);  // 1.1 s: held for 1 s after its 0.2 s entry
  EXPECT_NEAR(overlay.toast->anchoredPosition().y, LoadingManager::kToastShownY, 0.01);
  // 1.5 s in all: entry and hold take 1.2 s, which leaves 0.3 s for the way out.
  harness.StepSeconds(0.4);
  EXPECT_NEAR(overlay.toast->anchoredPosition().y, LoadingManager::kToastHiddenY, 0.01);

  overlay.SetBlockingToast("Please wait", 1.5f);
  harness.StepSeconds(0.5);
  EXPECT_NEAR(overlay.blockingToast->anchoredPosition().y, 0, 0.01);
  const auto* shade = overlay.blockingToast->gameObject().GetComponent<platform::Image>();
  EXPECT_NEAR(shade->color().a, LoadingManager::kBlockingToastAlpha, 0.01);
  // A new one cuts it short: snapped away and clear first, then in again.
  overlay.SetBlockingToast("Again", 1.5f);
  // No frame is stepped after the second call, so the snap has to happen inside SetBlockingToast
  // itself; the slide in starts with the frames that follow.
  EXPECT_NEAR(overlay.blockingToast->anchoredPosition().y, LoadingManager::kBlockingToastHiddenY,
              0.01);
  EXPECT_EQ(shade->color().a, 0);
  // Also shows that the first toast's run has ended. It began 0.5 s earlier and, being just as
  // long, would have been gone by 1.5 s after the second began; at 1.6 s the second must still be
  // in place.
  harness.StepSeconds(1.6);
  EXPECT_NEAR(overlay.blockingToast->anchoredPosition().y, 0, 0.01);
  harness.StepSeconds(0.4);
  EXPECT_NEAR(overlay.blockingToast->anchoredPosition().y, LoadingManager::kBlockingToastHiddenY,
              0.01);
  EXPECT_NEAR(shade->color().a, 0, 0.01);
}

TEST_F(LudoShellTest, TheDecorationTurnsBySpeedTimesGameTimeAndItsFlagsAddUp) {
  OpenMenu();
  Ludo_Rotator& rotator = *platform::GameObject::Find("Decoration")->GetComponent<Ludo_Rotator>();
  rotator.speed = 30;
  const auto angle = [&rotator] { return rotator.transform().localEulerAngles().z; };
  const float start = angle();
  harness.StepSeconds(1);
  // Adding 360 before the remainder keeps the difference positive when the angle wraps: from 350
  // to 20 gives 20 - 350 + 360 = 30. The slack of 0.6 degrees is 0.02 s of turning at this speed.
  EXPECT_NEAR(std::fmod(angle() - start + 360, 360), 30, 0.6);
  // At double speed the same second of real time turns it twice as far.
  hub::FrameRateManager::instance->TIME_SCALE = 2;
  // One frame runs at the new scale before the starting angle is read, so that the measured second
  // is wholly at double speed.
  harness.Step();
  const float fast = angle();
  harness.StepSeconds(1);
  EXPECT_NEAR(std::fmod(angle() - fast + 360, 360), 60, 1.2);
  // Forward and reverse about one axis cancel.
  rotator.ReverseZ = true;
  const float held = angle();
  harness.StepSeconds(1);
  EXPECT_NEAR(angle(), held, 0.01);
}

class LudoLinkTest : public LudoShellTest {
 protected:
  // The roots are reset while the temporary folder still exists; it is a member and goes when the
  // fixture is destroyed, after TearDown.
  void TearDown() override {
    platform::Resources::ResetSearchRoots();
    LudoShellTest::TearDown();
  }
  // May be called more than once in a test: the file is overwritten, and the list starts from the
  // default roots each time, so the folder is not added twice. The unnamed stream closes at the
  // end of its statement, so the text is on disk before the roots are set.
  void UseAsset(const std::string& text) {
    std::filesystem::create_directories(assets.File("ludo"));
    std::ofstream(assets.File(kLudoLinksAsset)) << text;
    std::vector<std::string> roots = platform::Resources::DefaultSearchRoots();
    roots.insert(roots.begin(), assets.path());
    platform::Resources::SetSearchRoots(roots);
  }
  // The link is in the about box, which is opened from the settings panel, so the taps have to
  // come in this order.
  void OpenLink() {
    OpenMenu();
    TapNamed("SettingsButton");
    TapNamed("AboutButton");
    TapNamed("LinkButton");
  }
  // The last link the game handed to the system (the tests' runs open nothing themselves).
  static std::string Opened() { return platform::Device::Current().lastOpenedURL(); }
  kvtest::TempDir assets;
};

TEST_F(LudoLinkTest, WithoutAnAddressOfItsOwnTheLinkOpensTheDefaultPage) {
  OpenLink();
  EXPECT_EQ(Opened(), "https://kivanta.app/ludo");
  // The settings button is not among the two, because it plays the cute click.
  EXPECT_EQ(Played("ludo_button_click"), 2);  // the about button and the link
  // One with an address keeps it.
  Ludo_OpenUrl* link = platform::GameObject::Find("LinkButton")->GetComponent<Ludo_OpenUrl>();
  link->url = "https://example.org/own";
  TapNamed("LinkButton");
  EXPECT_EQ(Opened(), "https://example.org/own");
}

TEST_F(LudoLinkTest, TheDefaultPageIsASettingAndABrokenOneOpensNothing) {
  UseAsset(R"({"defaultUrl": "https://other.example/ludo-page"})");
  EXPECT_EQ(Ludo_Constants::DEFAULT_URL(), "https://other.example/ludo-page");
  // The first address has been read by now, so a default that was remembered from that read would
  // be opened below instead of nothing.
  UseAsset(R"({"defaultUrl": "file:///etc/passwd"})");
  OpenLink();
  EXPECT_EQ(Opened(), "");
  EXPECT_EQ(harness.logs().Count("ludo/ludo_links.json: the address is not an http or https link"),
            1)
      << harness.logs().Dump();
  // Two messages are expected: the reader's, which says why the address was refused, and the
  // link's own, which says that the tap had nothing to open.
  EXPECT_EQ(harness.logs().Count("The Ludo link has no address to open"), 1);
}

// Needs no fixture, because ReadDefaultUrl works on the text alone and opens neither a scene nor
// an asset.
TEST(LudoDefaultUrlTest, TheReaderTakesOnlyABoundedWebAddress) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // The j delimiter is needed because the script case contains a bracket followed by a quote,
  // which would end a plain raw string. In raw text the \n stays a JSON escape, so that address
  // gets its line break when the JSON is decoded, and the check must look at the decoded value.
  // The last row adds kMaxUrlLength letters to the 8 characters of the scheme, which makes it 8
  // too long.
  const Case cases[] = {
      {R"j({"defaultUrl": "https://kivanta.app/ludo"})j", true},
      {R"j({"defaultUrl": "http://kivanta.app"})j", true},
      {R"j({"defaultUrl": "javascript:alert(1)"})j", false},
      {R"j({"defaultUrl": "https://kivanta.app/a b"})j", false},
      {R"j({"defaultUrl": "https://kivanta.app/\n"})j", false},
      {R"j({"defaultUrl": 7})j", false},
      {R"j({"other": "https://kivanta.app"})j", false},
      {R"j(["https://kivanta.app"])j", false},
      {"not json", false},
      {R"j({"defaultUrl": "https://)j" + std::string(kMaxUrlLength, 'a') + R"j("})j", false},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters, so that the overlong address does not fill the trace.
    SCOPED_TRACE(c.text.substr(0, 60));
    std::string error;
    const auto url = ReadDefaultUrl(c.text, &error);
    EXPECT_EQ(url.has_value(), c.accepted);
    // The error text and the result must agree: an accepted address leaves the text empty, and a
    // refused one fills it.
    EXPECT_EQ(error.empty(), c.accepted);
  }
}

}  // namespace
}  // namespace ludo::ludotest
