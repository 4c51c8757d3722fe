/*
 * Drives the mode chooser through the hub and checks which difficulties it leaves open. The ladder
 * test reads the unlock rules straight from ModeLadder; the rest write progress through
 * TQ_StatsData, open the chooser with taps and inspect the buttons on screen. Counters are written
 * before the chooser opens, because the buttons are judged on what they read at that point. Taps
 * on a mode are then followed through to the saved game, the selected difficulty and the active
 * scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/hub/mode_ladder.h"
#include "app/hub/yv_mode_button.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/tq_toast.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "sudoku/saved/yv_back_resume.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

class ModeChooserTest : public HubTest {
 protected:
  void OpenChooser() {
    OpenHub();
    Tap("PlayButton");
    ASSERT_TRUE(Shown("ModesPopup"));
  }
  // Looks the row up again on each call, so after the hub has been loaded again it yields the new
  // scene's button and not a stale one.
  static YV_ModeButton& Button(const std::string& mode) {
    platform::GameObject* row = platform::GameObject::Find("Mode_" + mode);
    EXPECT_NE(row, nullptr) << mode;
    return *row->GetComponent<YV_ModeButton>();
  }
  // True when the task flag, the lock picture and the description agree that the mode is locked. A
  // false result means that at least one of the three differs, which is why the tests check texts
  // and visibility separately as well.
  static bool Locked(const std::string& mode) {
    const YV_ModeButton& button = Button(mode);
    return !button._task.isUnlocked && button._lock->activeSelf() &&
           button._textDesc->gameObject().activeSelf();
  }
};

TEST(ModeLadderTest, TheDesignersLadderUnlocksEachModeFromTheOneBelow) {
  const ModeLadder ladder = ModeLadder::Load();
  ASSERT_EQ(ladder.modes.size(), 5u);
  const struct {
    Difficulty mode;
    bool open;
    Difficulty task;
    int levels;
  } expected[] = {
      {Difficulty::Starter, true, Difficulty::Starter, 0},
      {Difficulty::Easy, true, Difficulty::Easy, 0},
      {Difficulty::Medium, false, Difficulty::Easy, 3},
      {Difficulty::Hard, false, Difficulty::Medium, 5},
      {Difficulty::Expert, false, Difficulty::Hard, 5},
  };
  for (std::size_t i = 0; i < ladder.modes.size(); ++i) {
    const ModeButtonTask& task = ladder.modes[i].task;
    EXPECT_EQ(task.thisMode, expected[i].mode) << i;
    EXPECT_EQ(task.isUnlocked, expected[i].open) << i;
    EXPECT_EQ(task.taskMode, expected[i].task) << i;
    EXPECT_EQ(task.levelsToComplete, expected[i].levels) << i;
    // The line leads on to the next mode, so the last entry has none: with five modes, i = 3 gives
    // 4 < 5 and a line, i = 4 gives 5 < 5 and no line.
    EXPECT_EQ(ladder.modes[i].hasLine, i + 1 < ladder.modes.size()) << i;
  }
}

TEST_F(ModeChooserTest, AModeUnlocksOnceItsTaskCounterReachesTheLevelsToComplete) {
  const struct {
    int easyDone;
    bool locked;
    const char* desc;
  } cases[] = {
      {0, true, "Complete 3 Easy levels to unlock"},
      {2, true, "Complete 1 Easy levels to unlock"},
      {3, false, "UNLOCKED"},
      {7, false, "UNLOCKED"},
  };
  // Medium needs 3 Easy levels, so the text counts down what is left: 2 done leaves 3 - 2 = 1. A
  // counter past the goal, such as 7, must read as unlocked and not as a negative remainder.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.easyDone);
    TQ_StatsData::SetEasyLevelOn(c.easyDone);
    OpenChooser();
    YV_ModeButton& medium = Button("Medium");
    EXPECT_EQ(Locked("Medium"), c.locked);
    EXPECT_EQ(medium._textDesc->text(), c.desc);
    EXPECT_EQ(medium._textName->text(), "Medium");
    EXPECT_EQ(medium._textName->color(), c.locked ? medium._lockedColor : medium._activeColor);
    EXPECT_EQ(medium._line->activeSelf(), true);
    EXPECT_FALSE(Button("Expert")._line->activeSelf());
    // Unlocking is not stored: the next hub reads the counters again.
    YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu_Ludo);
    // The load runs over several frames and has to finish before the next case opens the chooser.
    Settle();
  }
}

TEST_F(ModeChooserTest, ModesUnlockedByTheDesignerAreOpenFromTheStart) {
  OpenChooser();
  for (const char* mode : {"Starter", "Easy"}) {
    SCOPED_TRACE(mode);
    EXPECT_FALSE(Locked(mode));
    EXPECT_FALSE(Button(mode)._textDesc->gameObject().activeSelf());
  }
  EXPECT_TRUE(Locked("Hard"));
  EXPECT_EQ(Button("Hard")._textDesc->text(), "Complete 5 Medium levels to unlock");
}

TEST_F(ModeChooserTest, ALockedModeAnswersWithTheLockedToastAndChangesNothing) {
  // The saved game and the selected difficulty are planted so that the checks below can show that
  // the refused tap left both alone.
  WriteSavedGame(Difficulty::Easy, 100);
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Easy));
  OpenChooser();
  Tap("Mode_Expert");
  harness.StepSeconds(0.5);
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"LOCKED!!", TOAST_COLOR::BLACK}}));
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(platform::PlayerPrefs::HasKey(YV_BackResume::SAVE_KEY));
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Easy));
}

TEST_F(ModeChooserTest, AnOpenModeStartsANewGameOfItsDifficulty) {
  WriteSavedGame(Difficulty::Easy, 100);
  // Easy at 3 meets Medium's task. Medium's own counter is given a different value, 4, so that the
  // LevelOn check below can tell which counter was read.
  TQ_StatsData::SetMediumLevelOn(4);
  TQ_StatsData::SetEasyLevelOn(3);
  OpenChooser();
  Tap("Mode_Medium");
  // Checked before any settling: the old save is gone as soon as the tap is handled, not once the
  // game scene has loaded.
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(YV_BackResume::SAVE_KEY));
  Settle();
  EXPECT_EQ(ActiveScene(), "Game");
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Medium));
  EXPECT_EQ(TQ_StatsData::LevelOn(), 4);
}

TEST_F(ModeChooserTest, AModeWhoseLevelsAreUsedUpHidesItsButton) {
  TQ_StatsData::SetStarterLevelOn(200);  // the packaged Starter list holds 200
  OpenChooser();
  EXPECT_FALSE(Shown("Mode_Starter"));
  EXPECT_TRUE(Shown("Mode_Easy"));
}

TEST_F(ModeChooserTest, TheCloseButtonAndTheScrimCloseTheChooser) {
  OpenChooser();
  Tap("ModesCloseButton");
  EXPECT_FALSE(Shown("ModesPopup"));
  Tap("PlayButton");
  ASSERT_TRUE(Shown("ModesPopup"));
  harness.TapAt({540, 1800});  // above the sheet, on the scrim
  EXPECT_FALSE(Shown("ModesPopup"));
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
}  // namespace hub::hubtest
