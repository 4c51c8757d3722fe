/*
 * Runs the whole program in process through hub::RunKivanta with command-line arguments, and
 * judges it by its exit code, its error output and the picture it writes. The fixture installs
 * both games before each test, so their scenes can be opened. The codes expected are 0 for a
 * finished run, 1 for an unregistered scene and 2 for arguments that do not fit together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch/app_main.h"
#include "app/navigation/scene_table.h"
#include "carrom/scenes/carrom_scenes.h"
#include "ludo/scenes/ludo_scenes.h"
#include "platform/assets/resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture.h"
#include "tests/support/temp_dir.h"

namespace {

// The program with every game installed, as main.cpp hands them to the hub.
class SnapshotCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hub::SetGameInstaller([] {
      carrom::InstallCarrom();
      ludo::InstallLudo();
    });
  }
  // The installer is set through a free function and outlives the fixture, so an empty one
  // replaces it.
  void TearDown() override { hub::SetGameInstaller({}); }
};

TEST_F(SnapshotCommandTest, EverySceneOfTheTableMakesAReadableNonBlankPicture) {
  kvtest::LogCapture logs;
  const hub::SceneTable table = hub::SceneTable::Load();
  std::vector<std::string> names;
  for (const auto& entry : table.coreScenes)
    names.push_back(entry.sceneName);
  for (const auto& entry : table.tabScenes)
    names.push_back(entry.sceneName);
  // Core and tab scenes together; adding a scene to the table means raising this number. It also
  // keeps the loop below from passing on an empty table.
  ASSERT_EQ(names.size(), 15u);
  kvtest::TempDir folder;
  for (const std::string& name : names) {
    const std::string out = folder.File(name + ".png");
    // A fresh data folder for each scene, so nothing one run stores reaches the next.
    kvtest::TempDir data;
    EXPECT_EQ(
        hub::RunKivanta({"--data-dir", data.path(), "--snapshot", name, out, "--after", "0.5"}), 0)
        << name;
    // A picture of a single colour counts as blank.
    EXPECT_GT(kvtest::DistinctColours(out, 7), 1) << name;
  }
}

TEST_F(SnapshotCommandTest, AnUnknownSceneIsRefused) {
  kvtest::TempDir folder;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(hub::RunKivanta({"--snapshot", "Nowhere", folder.File("x.png")}), 1);
  EXPECT_EQ(hub::RunKivanta({"--data-dir", folder.path(), "--scene", "Elsewhere", "--headless",
                             "--run-for", "0"}),
            1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("kivanta: Nowhere is no registered scene"), std::string::npos) << said;
  EXPECT_NE(said.find("kivanta: Elsewhere is no registered scene"), std::string::npos) << said;
  // A snapshot without its output file, and a scene together with a snapshot, are both argument
  // errors.
  EXPECT_EQ(hub::RunKivanta({"--snapshot", "Splash"}), 2);
  EXPECT_EQ(hub::RunKivanta({"--scene", "Splash_Carrom", "--snapshot", "Splash", "x.png"}), 2);
}

// A developer entry: the carrom splash opened alone, headless, on the data folder given; the
// hub's start-up does not run, so nothing of the SDK's first launch is stored.
TEST_F(SnapshotCommandTest, ASceneNoPlayerPathReachesOpensAloneHeadless) {
  kvtest::TempDir data;
  EXPECT_EQ(hub::RunKivanta({"--data-dir", data.path(), "--scene", "Splash_Carrom", "--headless",
                             "--run-for", "0.3"}),
            0);
  EXPECT_EQ(hub::RunKivanta({"--data-dir", data.path(), "--scene", "Settings", "--headless",
                             "--run-for", "0.1"}),
            0)
      << "a tab scene opens over the hub";
}

}  // namespace
