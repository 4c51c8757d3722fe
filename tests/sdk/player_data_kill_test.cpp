// An app killed between a profile write and its save: the write reached the snapshot, and the
// next start sends it. The killed app is a child process (tests/sdk/killed_game_main.cpp)
// running the game's engine with the SDK on the real clocks against the loopback backend.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

class PlayerDataKillTest : public SdkTest {};

TEST_F(PlayerDataKillTest, AWriteKilledBeforeItsSaveIsSentByTheNextStart) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const std::string origin = backend_.BaseUrl();
  const std::string reportFd = std::to_string(pipeFds[1]);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A fresh program: nothing of this process's threads and locks comes along.
    ::close(pipeFds[0]);
    ::execl(KV_KILLED_GAME_PATH, KV_KILLED_GAME_PATH, data_dir_.path().c_str(), origin.c_str(),
            reportFd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);

  pollfd wait{pipeFds[0], POLLIN, 0};
  char report = 0;
  const bool heard = ::poll(&wait, 1, 60000) == 1 && ::read(pipeFds[0], &report, 1) == 1;
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(pipeFds[0]);
  ASSERT_TRUE(heard) << "the child never reported";
  ASSERT_EQ(report, 'w') << "the child's SDK did not reach ready";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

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
