// The log file's rotation and the cut-and-escape of outside values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Log;
using platform::LogValue;

// Binary mode keeps the bytes as written, so the text can be compared with exact sizes and line
// ends.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogValue, EscapesEveryControlCharacterSoNoValueCanStartALine) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain id 123", "plain id 123"},
      {"two\nlines", "two\\nlines"},
      {"cr\rtab\t", "cr\\rtab\\t"},
      {std::string("nul\0end", 7), "nul\\u0000end"},
      {"esc\x1b[31m red", "esc\\u001B[31m red"},
      {"del\x7f", "del\\u007F"},
      {"next\xc2\x85line", "next\\u0085line"},                     // C1 NEL
      {"sep\xe2\x80\xa8par\xe2\x80\xa9", "sep\\u2028par\\u2029"},  // U+2028, U+2029
      {"bad\xff\xc3", "bad\\xFF\\xC3"},                            // not UTF-8, cut sequence
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                         // a surrogate
      {"\xc0\xaf", "\\xC0\\xAF"},                                  // an overlong slash
      {"caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xb2"},
      {"back\\slash \"quoted\"", "back\\slash \"quoted\""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogValue(c.in), c.out) << c.in;
  }
}

TEST(LogValue, CutsAtTheLimitOnACharacterBoundaryAndNotesTheFullSize) {
  // 6 << 20 is 6291456, the size the note must give: it counts the whole input, not the part that
  // was cut off.
  const std::string big(6 << 20, 'a');
  const std::string cut = LogValue(big);
  EXPECT_EQ(cut,
            std::string(platform::kLogValueLimitBytes, 'a') + "\u2026 [cut: 6291456 bytes in all]");

  // Exactly at the limit nothing is cut.
  const std::string exact(platform::kLogValueLimitBytes, 'b');
  EXPECT_EQ(LogValue(exact), exact);

  // An escape or a character is never split.
  EXPECT_EQ(LogValue("ab\n\xc3\xa9\n", 7), "ab\\n\xc3\xa9\u2026 [cut: 6 bytes in all]");
  // The limit counts output bytes and leaves out the note. Here one 3-byte character fits into 4
  // and a second would need 6. In the case above, "ab", the 2-byte escape and the 2-byte letter
  // make 6, and another escape would make 8, over the limit of 7.
  EXPECT_EQ(LogValue("\xe2\x9c\x93\xe2\x9c\x93", 4), "\xe2\x9c\x93\u2026 [cut: 6 bytes in all]");
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetStderrEnabled(false); }
  // The log is shared by the whole process, so its settings are put back for later tests. This
  // runs before the members are destroyed, while the temporary folder still exists.
  void TearDown() override {
    Log::OpenFile("");
    Log::SetStderrEnabled(true);
  }
  kvtest::TempDir dir;
  std::string Path() const { return dir.path() + "/log.txt"; }
  std::string Previous() const { return dir.path() + "/log.1.txt"; }
};

TEST_F(LogFileTest, TheFileIsRotatedBeforeItPassesTheLimitKeepingOnePreviousFile) {
  EXPECT_EQ(Log::PreviousFilePath(Path()), Previous());
  constexpr std::size_t kLimit = 1000;
  Log::OpenFile(Path(), kLimit);
  const std::string line(90, 'x');  // "[info] " + 90 + "\n" = 98 bytes
  for (int i = 0; i < 10; ++i)
    Log::Info(line);
  EXPECT_EQ(std::filesystem::file_size(Path()), 980u);
  EXPECT_FALSE(std::filesystem::exists(Previous()));

  // This line takes 7 + 21 + 1 = 29 bytes. 980 + 29 = 1009 would pass 1000, so the full file is
  // moved away first and the line opens a new one.
  Log::Info("first of the new file");
  EXPECT_EQ(std::filesystem::file_size(Previous()), 980u);
  EXPECT_EQ(ReadFile(Path()), "[info] first of the new file\n");

  // The next rotation replaces the older previous file.
  for (int i = 0; i < 20; ++i)
    Log::Info(line);
  // Nine long lines fit after the 29 bytes (911), and the tenth rotates. Ten lines then make 980,
  // and the twentieth rotates again, which pushes out the file holding the short line.
  EXPECT_LE(std::filesystem::file_size(Path()), kLimit);
  EXPECT_LE(std::filesystem::file_size(Previous()), kLimit);
  EXPECT_EQ(ReadFile(Previous()).find("first of the new file"), std::string::npos);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
    ++files;
  EXPECT_EQ(files, 2u);
}

TEST_F(LogFileTest, AFileAlreadyAtTheLimitWhenOpenedIsRotatedAtOnce) {
  {
    std::ofstream old(Path(), std::ios::binary);
    // The old file is filled to the default limit exactly, so there is no room for even one more
    // line.
    old << std::string(Log::kFileRotateBytes, 'o');
  }
  Log::OpenFile(Path());
  Log::Info("fresh start");
  EXPECT_EQ(ReadFile(Path()), "[info] fresh start\n");
  // The old content is moved whole, not shortened or mixed with the new line.
  EXPECT_EQ(std::filesystem::file_size(Previous()), Log::kFileRotateBytes);

  // A smaller file is appended to.
  Log::OpenFile("");
  Log::OpenFile(Path());
  Log::Info("appended");
  EXPECT_EQ(ReadFile(Path()), "[info] fresh start\n[info] appended\n");
}

}  // namespace
