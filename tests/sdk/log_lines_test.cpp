// What the SDK writes to the log file from outside values: a reply can neither forge a line of
// its own nor grow the file past its rotation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

// Feeds the SDK awkward values from the backend, a player id with a line break and a 1 MiB profile
// string, and checks what reaches the log. The fixture opens a log file in a fresh temporary
// folder before the game starts. The tests then compare two views of the same output: the messages
// captured in logs_, and the file on disk read through ReadFile and SizeOr0.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// On failure file_size returns the largest uintmax_t, which would wrap a sum. Returning 0 lets a
// rotated file that may not exist be added without a check.
std::uintmax_t SizeOr0(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

class LogLinesTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    log_folder_ = std::make_unique<kvtest::TempDir>();
    platform::Log::OpenFile(LogPath());
  }
  // The base stops first, while the log still points at the test's file, so lines written during
  // shutdown land there. The folder is a member and outlives both steps.
  void TearDown() override {
    SdkTest::TearDown();
    platform::Log::OpenFile("");
  }
  std::string LogPath() const { return log_folder_->File("log.txt"); }

  std::unique_ptr<kvtest::TempDir> log_folder_;
};

TEST_F(LogLinesTest, APlayerIdHoldingALineBreakStaysOnTheReadyLine) {
  // The part after the line break copies the start of a genuine ready line, so writing it raw
  // would give the file two lines with that prefix.
  const std::string forged = "100\n[info] [PlovanSDK] Ready \u2014 Player: admin";
  nlohmann::json reply = {
      {"ok", true},
      {"is_new", true},
      {"session_token", "token-1"},
      {"profile", {{"player_id", forged}, {"level", 1}, {"save_version", 0}, {"data", "{}"}}}};
  backend_.SetFault("register", kvtest::Fault::Status(200, reply.dump()).Times(1));
  StartGame();
  // The id itself keeps its real line break; only the logged form is escaped, as a backslash
  // followed by n.
  ASSERT_EQ(PlovanSDK::PlayerModule::Instance().PlayerId(), forged);
  EXPECT_EQ(logs_.CountExact("[PlovanSDK] Ready \u2014 Player: 100\\n[info] [PlovanSDK] Ready "
                             "\u2014 Player: admin | Coins: 0 | Level: 1"),
            1)
      << logs_.Dump();
  // In the file the forged text never starts a line.
  std::istringstream file(ReadFile(LogPath()));
  int readyLines = 0;
  for (std::string line; std::getline(file, line);) {
    // Comparing rfind from position 0 with 0 is a starts-with test, so the forged text inside the
    // genuine line is not counted.
    if (line.rfind("[info] [PlovanSDK] Ready", 0) == 0) ++readyLines;
  }
  EXPECT_EQ(readyLines, 1);
}

TEST_F(LogLinesTest, AHugeServerValueIsCutInTheLogAndTheFileStaysSmallOverThreeStarts) {
  StartGame();
  const std::string playerId = PlovanSDK::PlayerModule::Instance().PlayerId();
  // The stored profile is changed while no game runs, so the next start has to take the large
  // value from the backend.
  EndRun();
  ASSERT_TRUE(backend_.UpdatePlayer(playerId, [](kvtest::StoredPlayer& p) {
    p.saveVersion = 1;
    p.data = {{"notes", std::string(1 << 20, 'n')}, {"level", 3}};
  }));
  // Written whole, the value would add at least 1,048,576 bytes per start, over 3 MiB in all,
  // against the 262,144 bytes allowed below.
  for (int start = 0; start < 3; ++start) {
    StartGame();
    EXPECT_EQ(PlovanSDK::Core::PlayerData().GetString("notes", "").size(),
              static_cast<std::size_t>(1 << 20))
        << "the value itself is whole";
    EndRun();
  }
  EXPECT_TRUE(logs_.Has("[cut: ")) << "the p.data and server data lines note the full size";
  for (const platform::LogMessage& line : logs_.Lines()) {
    EXPECT_LT(line.text.size(), 16u * 1024u) << line.text.substr(0, 200);
  }
  // Both the current and the previous file count, so rotating the text out of the current one does
  // not hide it.
  const std::uintmax_t onDisk =
      SizeOr0(LogPath()) + SizeOr0(platform::Log::PreviousFilePath(LogPath()));
  EXPECT_LT(onDisk, 256u * 1024u);
}

}  // namespace
}  // namespace sdktest
