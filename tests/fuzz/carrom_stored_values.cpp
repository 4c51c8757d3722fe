// The carrom values the preference store holds, which a damaged store or a player can change:
// the statistics, the games played, the equipped striker, puck set and board, the sound and
// music settings, the rating and age flags and the bonus-card flags. Each input line stores one
// value, "<i|f|s><key>=<value>" (an int, a float or a text; an int or float that does not read
// is stored as text, as a foreign writer might). Then a match is opened as the menu opens it,
// played to its first shot, left, and a win is added, as the game would do with those values.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_stats.h"
#include "carrom/looks/color_manager.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/saturating.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using carrom::Constants;
using carrom::PlayerStats;
using platform::PlayerPrefs;
using Stored = std::variant<int, float, std::string>;

// The lines of the input as stored values, the last line of a key winning.
std::map<std::string, Stored> ReadLines(std::string_view text) {
  std::map<std::string, Stored> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (line.size() < 2 || equals == std::string_view::npos || equals < 2) continue;
    const std::string key(line.substr(1, equals - 1));
    const std::string_view value = line.substr(equals + 1);
    const char* first = value.data();
    const char* last = value.data() + value.size();
    if (line[0] == 'i') {
      int number = 0;
      const auto read = std::from_chars(first, last, number);
      if (read.ec == std::errc() && read.ptr == last) {
        values[key] = number;
        continue;
      }
    } else if (line[0] == 'f') {
      float number = 0;
      const auto read = std::from_chars(first, last, number);
      if (read.ec == std::errc() && read.ptr == last) {
        values[key] = number;
        continue;
      }
    }
    values[key] = std::string(value);
  }
  return values;
}

void Store(const std::map<std::string, Stored>& values) {
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      PlayerPrefs::SetInt(key, *number);
    } else if (const float* decimal = std::get_if<float>(&value)) {
      PlayerPrefs::SetFloat(key, *decimal);
    } else {
      PlayerPrefs::SetString(key, std::get<std::string>(value));
    }
  }
}

// What the game reads for an int key: the stored int, or 0 for anything else.
int IntOf(const std::map<std::string, Stored>& values, std::string_view key) {
  const auto found = values.find(std::string(key));
  if (found == values.end()) return 0;
  const int* number = std::get_if<int>(&found->second);
  return number != nullptr ? *number : 0;
}

// An equipped index as a match shows it: one outside its list shows item 0.
int ShownIndex(int stored, std::size_t count) {
  return stored >= 0 && static_cast<std::size_t>(stored) < count ? stored : 0;
}

// The mode of the match comes from the input too: the sum of its bytes picks one of the modes
// the menu starts.
carrom::GAME_MODE ModeOf(std::string_view text) {
  unsigned sum = 0;
  for (const char c : text)
    sum += static_cast<unsigned char>(c);
  return sum % 2 == 0 ? carrom::GAME_MODE::LOCAL : carrom::GAME_MODE::PRACTICE;
}

void CheckKept(const std::map<std::string, Stored>& values, std::string_view key) {
  const auto found = values.find(std::string(key));
  if (found == values.end()) return;
  if (const std::string* text = std::get_if<std::string>(&found->second)) {
    kvfuzz::Check(PlayerPrefs::GetString(key) == *text, "a stored text was changed");
  } else if (const int* number = std::get_if<int>(&found->second)) {
    kvfuzz::Check(PlayerPrefs::GetInt(key, *number == 0 ? 1 : 0) == *number,
                  "a stored int was changed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kvfuzz::AsText(data, size);
  const std::map<std::string, Stored> values = ReadLines(text);
  {
    kvfuzz::FuzzRun run({.audio = true, .ui = true});
    PlovanSDK::Core::Reset();
    hub::TQ_StatsData::ResetSessionState();
    Store(values);

    // The menu's buttons, then the match as the navigator builds it.
    carrom::LocalStorage& storage = carrom::LocalStorage::getInstance();
    storage.resetLocalStorage();
    storage.game_Mode = ModeOf(text);
    (void)storage.isRatePending();
    (void)storage.getGDPR_AgeShown();
    (void)storage.getAge();
    for (int card = -1; card <= 5; ++card)
      (void)storage.getRewardItemClaimed(card);
    carrom::BuildGameCarromScene();
    kvfuzz::Check(run.StepUntil(
                      [] {
                        const carrom::GameManager* referee = carrom::GameManager::instance.Get();
                        if (referee != nullptr && referee->isGameStarting) {
                          carrom::GameManager::instance->setOppositeSide();
                        }
                        return referee != nullptr && referee->IsWaitingForShot();
                      },
                      300),
                  "the match never waited for its first shot");

    kvfuzz::Check(PlayerPrefs::GetInt(PlayerStats::KEY_PLAYED) ==
                      platform::SaturatingAdd(IntOf(values, PlayerStats::KEY_PLAYED), 1),
                  "the match start did not count one game played");
    kvfuzz::Check(PlayerPrefs::GetInt("totalPlayed") ==
                      platform::SaturatingAdd(IntOf(values, "totalPlayed"), 1),
                  "the match start did not count one game in total");
    const carrom::ColorManager& looks = *carrom::GameManager::instance->colorManager;
    kvfuzz::Check(
        looks.shownStriker1() == ShownIndex(IntOf(values, Constants::ITEM_STRIKER_EQUIPED_KEY),
                                            carrom::looks::Strikers().size()),
        "the striker shown is not the equipped one or the first");
    kvfuzz::Check(
        looks.shownPuckSet() == ShownIndex(IntOf(values, Constants::ITEM_PUCK_EQUIPED_KEY),
                                           carrom::looks::PuckSets().size()),
        "the puck set shown is not the equipped one or the first");
    kvfuzz::Check(looks.shownBoard() == ShownIndex(IntOf(values, Constants::ITEM_BOARD_EQUIPED_KEY),
                                                   carrom::looks::BoardSet1().size()),
                  "the board shown is not the equipped one or the first");
    for (std::string_view kept :
         {Constants::ITEM_STRIKER_EQUIPED_KEY, Constants::ITEM_PUCK_EQUIPED_KEY,
          Constants::ITEM_BOARD_EQUIPED_KEY, Constants::SETTING_MUSIC, Constants::SETTING_SFX,
          Constants::SETTING_VIBRATE, std::string_view("RatePending"), Constants::USER_AGE_KEY,
          Constants::GDPR_AGE_SHOWN_KEY, PlayerStats::KEY_WINNINGS, PlayerStats::KEY_LOSSES}) {
      CheckKept(values, kept);
    }

    // Leaving counts a loss; a later win on the same statistics counts on from there.
    carrom::GameManager::instance->matchLost();
    run.Step();
    const int lost = IntOf(values, PlayerStats::KEY_LOST);
    kvfuzz::Check(PlayerPrefs::GetInt(PlayerStats::KEY_LOST) == platform::SaturatingAdd(lost, 1),
                  "leaving did not count one loss");
    kvfuzz::Check(PlayerPrefs::GetInt(PlayerStats::KEY_STREAKS) == 0, "a loss kept the streak");
    PlayerStats& stats = carrom::DataManager::instance->Stats();
    const int bestBefore = stats.bestStreak;
    stats.addGamesWon();
    kvfuzz::Check(stats.streaks == 1, "a win after a loss does not start the streak at 1");
    kvfuzz::Check(stats.bestStreak >= bestBefore && stats.bestStreak >= 1,
                  "the best streak fell or missed the new streak");
    kvfuzz::Check(PlayerStats().won == stats.won, "the wins read back differently");
    stats.addWinnings(IntOf(values, "#winnings"));
    stats.addLosses(IntOf(values, "#losses"));
    stats.addRewardCollected(IntOf(values, "#reward"));
    stats.addTimePlayed(1);
    run.Step();
  }
  hub::TQ_StatsData::ResetSessionState();
  PlovanSDK::Core::Reset();
  return 0;
}
