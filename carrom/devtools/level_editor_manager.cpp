/*
 * Loads saved layouts onto the board, lets pieces be added, and appends the result to a developer
 * file as one line of text. Start reads the level list; a tapped card picks a layout, and the
 * pieces it makes join the same two lists as those from the spawn buttons. Saving walks these
 * lists, turning each piece's name into a code and its current position into text. A successful
 * save clears the board and moves the stored progress on, which also decides the page shown next.
 */
#include "carrom/devtools/level_editor_manager.h"

#include <algorithm>
#include <string>

#include "carrom/devtools/developer_file.h"
#include "carrom/menu/campaign_map.h"
#include "carrom/menu/level_cards.h"
#include "platform/assets/resources.h"
#include "platform/core/engine_local.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

constexpr const char* kBasicList = "carrom/D11AUG2019_CARROM";

// The codes the level lists' reader gives the colours: 0 places a white coin, 1 a black one.
// The tool's constants say the opposite; writing them would turn a level's colours round each
// time it is read and saved again.
constexpr int kListWhiteCoin = 0;
constexpr int kListBlackCoin = 1;

// Any name other than the two coin names is written as a queen, so pieces in the coin list must
// carry the right name.
int CodeOfCoin(const std::string& name) {
  if (name == "C_W") return kListWhiteCoin;
  if (name == "C_B") return kListBlackCoin;
  return LevelEditorManager::TYPE_QUEEN_COIN;
}

// Relies on the six obstacle codes being consecutive and in this order: osq1 is entry 3 and gets
// TYPE_OBSTACLE_SP1 + 3. An unknown name gives -1.
int CodeOfObstacle(const std::string& name) {
  static constexpr const char* kNames[] = {"osp1", "osp2", "osp3", "osq1", "osq2", "osq3"};
  for (int i = 0; i < 6; ++i) {
    if (name == kNames[i]) return LevelEditorManager::TYPE_OBSTACLE_SP1 + i;
  }
  return -1;
}

}  // namespace

// The lists are static and outlive a single manager, which is why Start empties them before
// reading.
LevelLayouts& LevelEditorManager::Lists() {
  static platform::EngineLocal<LevelLayouts> lists;
  return lists.Get();
}

void LevelEditorManager::Start() {
  checkCreateFile();
  // Read afresh at every entry: a second visit never doubles the lists.
  Lists() = {};
  if (const std::optional<std::string> text = platform::Resources::LoadText(kBasicList)) {
    Lists() = ReadLevelList(*text);
  } else {
    platform::Log::Errorf("The basic level list {} is missing", kBasicList);
  }
  // Drops a drawing that is still waiting, so that only the one set up next will run.
  CancelInvoke("showCurrentLevelUI");
  Invoke("showCurrentLevelUI", 1, [this] { showCurrentLevelUI(); });
}

std::string LevelEditorManager::getPath() const {
  return DeveloperFilePath(FILE_NAME_TO_SAVE);
}

void LevelEditorManager::checkCreateFile() {
  EnsureDeveloperFile(getPath());
}

int LevelEditorManager::getCurrentLevelOn() {
  return platform::PlayerPrefs::GetInt(LEVEL_CREATED, 0);
}

// Progress counts from 0; this is the same value counted from 1.
int LevelEditorManager::getCurrentLevelOnUI() {
  return getCurrentLevelOn() + 1;
}

void LevelEditorManager::setCurrentLevelOn(int value) {
  platform::PlayerPrefs::SetInt(LEVEL_CREATED, value);
}

void LevelEditorManager::incrementCurrentLevelOn() {
  setCurrentLevelOn(getCurrentLevelOn() + 1);
}

// Hides all cards first, because the holder may then show fewer than twelve. Its fields must be
// set before setLevelsUI is called. Page 2 starts at index 24.
void LevelEditorManager::DrawPage(int cards) {
  const int progress = std::max(0, getCurrentLevelOn());
  if (LevelCardHolder* holder = levelCardHolder.Get()) {
    holder->hideLevelBtns();
    holder->levelOn_Global = progress;
    holder->levelsStartIndex = currentSetSelected * kCardsPerPage;
    holder->totalLevelsToDraw = cards;
    holder->setLevelsUI(LEVEL_FROM::ORIGINAL);
  }
  if (platform::Text* text = currentSetOnTxt.Get()) text->SetText(LastPageText(progress));
  if (platform::Text* text = currentSetSelectedTxt.Get())
    text->SetText(CurrentPageText(currentSetSelected));
}

void LevelEditorManager::setLevelsUICall() {
  DrawPage(kCardsPerPage);
}

void LevelEditorManager::showCurrentLevelUI() {
  // Integer division finds the page that holds the progress: 25 / 12 gives page 2. A negative
  // stored value counts as 0.
  currentSetSelected = std::max(0, getCurrentLevelOn()) / kCardsPerPage;
  DrawPage(kCardsPerPage);
}

// Cancelling first means that quick repeated skips end in a single drawing.
void LevelEditorManager::showCurrentLevelUIDelay() {
  CancelInvoke("showCurrentLevelUI");
  Invoke("showCurrentLevelUI", 0.2, [this] { showCurrentLevelUI(); });
}

void LevelEditorManager::previousLevelAction() {
  if (currentSetSelected > 0) --currentSetSelected;
  DrawPage(kCardsPerPage);
}

void LevelEditorManager::nextLevelAction() {
  const int count = Lists().Count();
  // Stops at the last page that has levels. With 30 levels, page 2 is reached because 24 < 30 and
  // shows min(12, 30 - 24) = 6 cards; the next tap finds 36 >= 30 and changes nothing.
  if ((currentSetSelected + 1) * kCardsPerPage >= count) return;
  ++currentSetSelected;
  DrawPage(std::min(kCardsPerPage, count - currentSetSelected * kCardsPerPage));
}

// The old pieces are removed first, otherwise two layouts would lie on the board and be saved as
// one.
void LevelEditorManager::showLevelLayout(LevelCardBtn& card) {
  clearSpawnLists();
  selectedLevel = card.ShownNumber();
  setCoinsForChallege();
}

void LevelEditorManager::Place(const PieceMaker& maker, const char* name,
                               const LevelLayouts::PerLevel& lists, bool coin) {
  // A level outside the list, including a negative number, places nothing.
  if (selectedLevel < 0 || selectedLevel >= static_cast<int>(lists.size()) || !maker) return;
  for (const LevelPlace& place : lists[static_cast<std::size_t>(selectedLevel)]) {
    platform::GameObject* piece = maker();
    if (piece == nullptr) continue;
    // The list supplies x and z; the height stays as the maker set it.
    const float height = piece->transform().position().y;
    piece->transform().SetPosition({place.x, height, place.z});
    piece->SetActive(true);
    // The name matters beyond display, since saving derives the piece's code from it.
    piece->SetName(name);
    (coin ? coinSpawnList : obstacleSpawnList).emplace_back(piece);
  }
}

void LevelEditorManager::setCoinsForChallege() {
  const LevelLayouts& lists = Lists();
  Place(coinBlack_prefab, "C_B", lists.blackCoins, true);
  Place(coinWhite_prefab, "C_W", lists.whiteCoins, true);
  Place(osp1_prefab, "osp1", lists.osp1, false);
  Place(osp2_prefab, "osp2", lists.osp2, false);
  Place(osp3_prefab, "osp3", lists.osp3, false);
  Place(osq1_prefab, "osq1", lists.osq1, false);
  Place(osq2_prefab, "osq2", lists.osq2, false);
  Place(osq3_prefab, "osq3", lists.osq3, false);
}

// Unlike Place, this leaves the piece where its maker put it. It joins the same lists, so a
// spawned piece is saved just like a loaded one.
void LevelEditorManager::Spawn(const PieceMaker& maker, const char* name, bool coin) {
  platform::GameObject* piece = maker ? maker() : nullptr;
  if (piece == nullptr) return;
  piece->SetActive(true);
  piece->SetName(name);
  (coin ? coinSpawnList : obstacleSpawnList).emplace_back(piece);
}

void LevelEditorManager::spawnCoinBlack() {
  Spawn(coinBlack_prefab, "C_B", true);
}
void LevelEditorManager::spawnCoinWhite() {
  Spawn(coinWhite_prefab, "C_W", true);
}
void LevelEditorManager::spawnCoinQueen() {
  Spawn(coinQueen_prefab, "C_Q", true);
}
void LevelEditorManager::spawnOSP1() {
  Spawn(osp1_prefab, "osp1", false);
}
void LevelEditorManager::spawnOSP2() {
  Spawn(osp2_prefab, "osp2", false);
}
void LevelEditorManager::spawnOSP3() {
  Spawn(osp3_prefab, "osp3", false);
}
void LevelEditorManager::spawnOSQ1() {
  Spawn(osq1_prefab, "osq1", false);
}
void LevelEditorManager::spawnOSQ2() {
  Spawn(osq2_prefab, "osq2", false);
}
void LevelEditorManager::spawnOSQ3() {
  Spawn(osq3_prefab, "osq3", false);
}

// Also drops the pending text rows, so a line that has been written is not appended again by the
// next save.
void LevelEditorManager::clearSpawnLists() {
  for (const auto& piece : coinSpawnList)
    platform::Destroy(piece);
  for (const auto& piece : obstacleSpawnList)
    platform::Destroy(piece);
  coinSpawnList.clear();
  obstacleSpawnList.clear();
  mainQuadList.clear();
  obstacleList.clear();
  challengeRowData.clear();
}

void LevelEditorManager::clearLayout() {
  clearSpawnLists();
}

void LevelEditorManager::saveLevelToFile() {
  std::string line;
  // Positions are read at the moment of saving, so pieces that were dragged are written where they
  // now lie. Entries are joined by commas, with none at the start.
  auto add = [&line](const platform::GameObject& piece, int code) {
    if (!line.empty()) line += ',';
    line += vector3ToString(piece.transform().position(), code);
  };
  for (const auto& handle : coinSpawnList) {
    const platform::GameObject* piece = handle.Get();
    if (piece == nullptr) {
      platform::Log::Info("Coin Item is null");
      continue;
    }
    add(*piece, CodeOfCoin(piece->name()));
  }
  for (const auto& handle : obstacleSpawnList) {
    const platform::GameObject* piece = handle.Get();
    if (piece == nullptr) {
      platform::Log::Info("Obstacle Item is null");
      continue;
    }
    const int code = CodeOfObstacle(piece->name());
    if (code >= 0) add(*piece, code);
  }
  // With no pieces there is no text, and no blank row is added.
  if (!line.empty()) challengeRowData.push_back(line);
  Save();
}

void LevelEditorManager::Save() {
  if (!AppendDeveloperLines(getPath(), challengeRowData)) {
    // The layout stays on the board for another try, which builds its line again.
    challengeRowData.clear();
    return;
  }
  // Reached only after the lines were written, so a failed write neither clears the board nor
  // advances the progress.
  clearSpawnLists();
  skipLevel();
}

// Serves both the Skip button and a finished save; the redraw follows 0.2 seconds later.
void LevelEditorManager::skipLevel() {
  incrementCurrentLevelOn();
  showCurrentLevelUIDelay();
}

}  // namespace carrom
