// An app killed between a profile write and its save: the write reached the snapshot, and the
// next start sends it. The killed app is a child process (tests/sdk/killed_game_main.cpp)
// running the game's engine with the SDK on the real clocks against the loopback backend.

#include <gtest/gtest.h>

#include <string>

#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/killed_child.h"

namespace sdktest {
namespace {

class PlayerDataKillTest : public SdkTest {};

TEST_F(PlayerDataKillTest, AWriteKilledBeforeItsSaveIsSentByTheNextStart) {
  const kvtest::KilledChild child =
      kvtest::RunUntilReportThenKill(KV_KILLED_GAME_PATH, {data_dir_.path(), backend_.BaseUrl()});
  ASSERT_TRUE(child.reported) << "the child never reported";
  ASSERT_EQ(child.report, 'w') << "the child's SDK did not reach ready";
  EXPECT_TRUE(child.killedBySigkill);

  ASSERT_EQ(backend_.Players().size(), 1u);
  const std::string playerId = backend_.Players()[0].playerId;
  EXPECT_EQ(backend_.RequestCount("setdata"), 0) << "killed before the save went out";
  EXPECT_FALSE(backend_.Players()[0].data.contains("_LevelWon"));

  StartGame([](PlovanSDK::PlovanSDKManager& host) { host.autoSaveInterval = 0; });
  EXPECT_EQ(PlovanSDK::PlayerModule::Instance().PlayerId(), playerId) << "the stored session";
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1);
  ASSERT_EQ(backend_.RequestCount("setdata"), 1);
  EXPECT_EQ(backend_.Player(playerId)->data["_LevelWon"], 7);
  EXPECT_FALSE(PlovanSDK::PlayerDataModule::Instance().IsDirty());
}

}  // namespace
}  // namespace sdktest
