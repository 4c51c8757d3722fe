#include <gtest/gtest.h>

#include <SDL_image.h>

#include <set>
#include <string>

#include "app/launch/app_main.h"
#include "app/navigation/scene_table.h"
#include "carrom/scenes/carrom_scenes.h"
#include "ludo/scenes/ludo_scenes.h"
#include "platform/assets/resources.h"
#include "tests/support/log_capture.h"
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
  void TearDown() override { hub::SetGameInstaller({}); }
};

// Distinct colours among a grid of sample points: a blank picture has one.
int DistinctColours(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return 0;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (surface == nullptr) return 0;
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  const int stride = surface->pitch / 4;
  for (int y = 0; y < surface->h; y += 7) {
    for (int x = 0; x < surface->w; x += 7)
      colours.insert(pixels[y * stride + x]);
  }
  SDL_FreeSurface(surface);
  return static_cast<int>(colours.size());
}

TEST_F(SnapshotCommandTest, EverySceneOfTheTableMakesAReadableNonBlankPicture) {
  kvtest::LogCapture logs;
  const hub::SceneTable table = hub::SceneTable::Load();
  std::vector<std::string> names;
  for (const auto& entry : table.coreScenes)
    names.push_back(entry.sceneName);
  for (const auto& entry : table.tabScenes)
    names.push_back(entry.sceneName);
  ASSERT_EQ(names.size(), 15u);
  kvtest::TempDir folder;
  for (const std::string& name : names) {
    const std::string out = folder.File(name + ".png");
    kvtest::TempDir data;
    EXPECT_EQ(
        hub::RunKivanta({"--data-dir", data.path(), "--snapshot", name, out, "--after", "0.5"}), 0)
        << name;
    EXPECT_GT(DistinctColours(out), 1) << name;
  }
}

TEST_F(SnapshotCommandTest, AnUnknownSceneIsRefused) {
  kvtest::TempDir folder;
  EXPECT_EQ(hub::RunKivanta({"--snapshot", "Nowhere", folder.File("x.png")}), 1);
  EXPECT_EQ(hub::RunKivanta({"--snapshot", "Splash"}), 2);
}

}  // namespace
