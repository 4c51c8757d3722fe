/*
 * Checks how platform::Resources finds and loads files by searching a list of root folders. The
 * fixture makes two temporary folders the roots; a test writes small files into them and compares
 * what FindFile or LoadText returns. The search roots and the KIVANTA_ASSETS_DIR variable are
 * shared by the whole process, so the fixture resets both after each test. The last two tests drop
 * the temporary roots to look at the list built from the variable and the compiled-in folders.
 */
#include "platform/assets/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Binary mode keeps line ends and nul bytes as given. The unnamed stream closes at the end of its
// statement, so the content is on disk before the caller reads it.
void WriteFile(const std::string& file, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Resources::SetSearchRoots({first_.path(), second_.path()}); }
  void TearDown() override {
    // The variable has to go first: ResetSearchRoots builds its list from it, so the other order
    // would leave this test's folders as roots for whatever runs next.
    unsetenv("KIVANTA_ASSETS_DIR");
    platform::Resources::ResetSearchRoots();
  }

  kvtest::TempDir first_;
  kvtest::TempDir second_;
};

TEST_F(ResourcesTest, EarlierRootWinsAndLaterRootsFillIn) {
  WriteFile(first_.File("Sounds/tap.wav"), "first");
  WriteFile(second_.File("Sounds/tap.wav"), "second");
  WriteFile(second_.File("Sounds/only_second.wav"), "second");

  EXPECT_EQ(platform::Resources::FindFile("Sounds/tap", {".wav"}), first_.File("Sounds/tap.wav"));
  EXPECT_EQ(platform::Resources::FindFile("Sounds/only_second", {".wav"}),
            second_.File("Sounds/only_second.wav"));
  EXPECT_FALSE(platform::Resources::FindFile("Sounds/none", {".wav", ".ogg"}).has_value());
}

TEST_F(ResourcesTest, RootOrderComesBeforeExtensionOrder) {
  // An override folder must win even when it holds the file under a later extension.
  WriteFile(first_.File("Sounds/tap.ogg"), "override");
  WriteFile(second_.File("Sounds/tap.wav"), "packaged");
  // A search that tried .wav in all roots before .ogg would return the packaged file. The order
  // needed is first_ with .wav, first_ with .ogg, then second_.
  EXPECT_EQ(platform::Resources::FindFile("Sounds/tap", {".wav", ".ogg"}),
            first_.File("Sounds/tap.ogg"));
}

TEST_F(ResourcesTest, LoadTextProbesExtensionsInOrder) {
  struct Case {
    std::vector<std::string> files;  // in the first root, under levels/
    std::string expected;            // the file whose content LoadText("levels/list") gives
  };
  // Each row leaves out the winner of the row above, which pins the order: bare name, .txt, .json,
  // .bytes. A file's content is its own name, so the loaded text tells which one was picked.
  const std::vector<Case> cases = {
      {{"list", "list.txt", "list.json"}, "list"},
      {{"list.txt", "list.json", "list.bytes"}, "list.txt"},
      {{"list.json", "list.bytes"}, "list.json"},
      {{"list.bytes"}, "list.bytes"},
  };
  for (const Case& test : cases) {
    // A folder per case, since a leftover "list" from the first row would win in the later ones.
    kvtest::TempDir root;
    for (const std::string& file : test.files)
      WriteFile(root.File("levels/" + file), file);
    platform::Resources::SetSearchRoots({root.path()});
    EXPECT_EQ(platform::Resources::LoadText("levels/list"), test.expected) << test.expected;
  }
}

TEST_F(ResourcesTest, LoadTextKeepsBytesAndTellsMissingFromEmpty) {
  // The length is passed because a plain C string would end at the nul, after 13 of the 19 bytes.
  const std::string content("line one\r\nnul\0byte\n", 19);
  WriteFile(first_.File("OBS_LIST.txt"), content);
  WriteFile(first_.File("empty.txt"), "");
  EXPECT_EQ(platform::Resources::LoadText("OBS_LIST"), content);
  EXPECT_EQ(platform::Resources::LoadText("empty"), std::string());
  EXPECT_FALSE(platform::Resources::LoadText("missing").has_value());
}

TEST_F(ResourcesTest, ATextAssetLargerThanTheLimitIsRefusedUnread) {
  kvtest::LogCapture logs;
  WriteFile(first_.File("huge.json"),
            std::string(platform::json::kAssetTextLimitBytes + 1, ' ') + "[]");
  // Exactly the limit still loads; huge.json is three bytes over it, one space and the two
  // brackets.
  WriteFile(first_.File("just_fits.json"), std::string(platform::json::kAssetTextLimitBytes, ' '));
  EXPECT_FALSE(platform::Resources::LoadText("huge").has_value());
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 1) << logs.Dump();
  EXPECT_TRUE(logs.Has("huge.json")) << logs.Dump();
  EXPECT_EQ(platform::Resources::LoadText("just_fits")->size(),
            platform::json::kAssetTextLimitBytes);
}

TEST_F(ResourcesTest, FolderIsNotAFile) {
  // The folder sits in the earlier root under the wanted name; the search has to pass over it and
  // go on to the next root.
  std::filesystem::create_directories(first_.File("Sounds/tap"));
  WriteFile(second_.File("Sounds/tap"), "file");
  EXPECT_EQ(platform::Resources::FindFile("Sounds/tap", {""}), second_.File("Sounds/tap"));
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootsAreRefused) {
  // A file beside the roots that an escaping path would reach.
  WriteFile(first_.File("inside.txt"), "inside");
  // Climbing out of first_ and back in by its own name lands on the real inside.txt, so a refusal
  // of that path cannot be mistaken for a missing file.
  const std::string outside_name =
      std::filesystem::path(first_.path()).filename().string() + "/inside";
  const std::vector<std::string> refused = {
      "",
      "..",
      "../" + outside_name,
      "a/../../x",
      "a/..",
      "Sounds/../..",
      first_.File("inside"),
      "/etc/passwd",
      std::string("ins\0ide", 7),
  };
  for (const std::string& path : refused) {
    kvtest::LogCapture logs;
    EXPECT_FALSE(platform::Resources::LoadText(path).has_value()) << path;
    EXPECT_TRUE(logs.Has("Resources: refused the path")) << path;
  }
  // Two dots are refused only as a whole path component; inside a longer name they are ordinary
  // characters.
  for (const std::string path : {"inside", "./inside", "a..b", "..inside", "x/...", "x.."}) {
    EXPECT_TRUE(platform::Resources::IsSafePath(path)) << path;
  }
  EXPECT_EQ(platform::Resources::LoadText("./inside"), "inside");
}

TEST_F(ResourcesTest, SettingPutsItsFoldersFirst) {
  // The doubled and the trailing colon make empty entries, which must not turn into roots: four
  // are expected, not six.
  setenv("KIVANTA_ASSETS_DIR", (first_.path() + "::" + second_.path() + ":").c_str(), 1);
  platform::Resources::ResetSearchRoots();
  const std::vector<std::string> expected = {first_.path(), second_.path(), KV_GENERATED_ASSETS,
                                             KV_SOURCE_ASSETS};
  EXPECT_EQ(platform::Resources::SearchRoots(), expected);

  unsetenv("KIVANTA_ASSETS_DIR");
  platform::Resources::ResetSearchRoots();
  const std::vector<std::string> defaults = {KV_GENERATED_ASSETS, KV_SOURCE_ASSETS};
  EXPECT_EQ(platform::Resources::SearchRoots(), defaults);
}

TEST_F(ResourcesTest, DefaultRootsFindTheRepositoryAssets) {
  platform::Resources::ResetSearchRoots();
  const auto found = platform::Resources::FindFile("sounds", {".md"});
  ASSERT_TRUE(found.has_value());
  // The generated folder is searched before the source folder, so this holds only while it has no
  // sounds.md of its own.
  EXPECT_EQ(*found, std::string(KV_SOURCE_ASSETS) + "/sounds.md");
}

}  // namespace
