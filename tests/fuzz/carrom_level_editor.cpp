// The basic level list as the developer's level editor reads it at its start (a damaged install
// can change it): every level the editor lays out and saves again comes back from its line with
// the same pieces in the same places and colours.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "carrom/devtools/developer_file.h"
#include "carrom/devtools/level_editor_manager.h"
#include "carrom/levels/level_list.h"
#include "platform/core/game_object.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

// The editor lays out at most this many levels per input: enough to meet every kind of line.
constexpr int kLevelsChecked = 24;

std::string ReadBack(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kvfuzz::AsText(data, size);
  kvfuzz::WriteFile(kvfuzz::AssetFolder() + "/carrom/D11AUG2019_CARROM.txt", text);
  kvfuzz::FuzzRun run;
  auto* editor =
      platform::CreateGameObject("LevelEditorManager")->AddComponent<carrom::LevelEditorManager>();
  const auto piece = [] {
    platform::GameObject* made = platform::CreateGameObject("piece");
    made->transform().SetPosition({0, 0.15f, 0});
    return made;
  };
  editor->coinBlack_prefab = editor->coinWhite_prefab = editor->coinQueen_prefab = piece;
  editor->osp1_prefab = editor->osp2_prefab = editor->osp3_prefab = piece;
  editor->osq1_prefab = editor->osq2_prefab = editor->osq3_prefab = piece;
  run.Step();
  const carrom::LevelLayouts& lists = carrom::LevelEditorManager::Lists();
  kvfuzz::Check(lists.Count() == carrom::ReadLevelList(text).Count(),
                "the editor read another list than the reader");

  const std::string path = carrom::DeveloperFilePath(carrom::LevelEditorManager::FILE_NAME_TO_SAVE);
  const int levels = std::min(lists.Count(), kLevelsChecked);
  std::vector<int> saved;
  for (int level = 0; level < levels; ++level) {
    editor->clearLayout();
    editor->selectedLevel = level;
    editor->setCoinsForChallege();
    if (editor->coinSpawnList.empty() && editor->obstacleSpawnList.empty()) continue;
    editor->saveLevelToFile();
    saved.push_back(level);
  }
  const carrom::LevelLayouts again = carrom::ReadLevelList(ReadBack(path));
  kvfuzz::Check(again.Count() == static_cast<int>(saved.size()), "a saved line did not read back");
  for (int i = 0; i < again.Count() && i < static_cast<int>(saved.size()); ++i) {
    const std::size_t from = static_cast<std::size_t>(saved[static_cast<std::size_t>(i)]);
    const std::size_t to = static_cast<std::size_t>(i);
    kvfuzz::Check(again.blackCoins[to] == lists.blackCoins[from], "black coins changed");
    kvfuzz::Check(again.whiteCoins[to] == lists.whiteCoins[from], "white coins changed");
    const std::vector<const carrom::LevelLayouts::PerLevel*> before = lists.Obstacles();
    const std::vector<const carrom::LevelLayouts::PerLevel*> after = again.Obstacles();
    for (std::size_t kind = 0; kind < before.size(); ++kind)
      kvfuzz::Check((*after[kind])[to] == (*before[kind])[from], "obstacles changed");
  }
  return 0;
}
