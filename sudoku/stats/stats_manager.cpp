/*
 * Counts what happens in a Sudoku game and folds it into lifetime and per-difficulty records that
 * are stored, together with the trophies, as one JSON text. The Register calls raise the session
 * and the lifetime counters and mark the record unsaved; EndSession then sets the outcome,
 * CommitSession adds the session to the totals, the streak and the achievements, and Save writes
 * everything. Stored values have to be loaded before anything is added to them, so methods that
 * change the record call EnsureLoaded first. Load and Save share loaded_ and dirty_, and both work
 * with the trophy book when one is present.
 */
#include "sudoku/stats/stats_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/profile/tq_stats_data.h"
#include "platform/core/engine.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/core/time.h"
#include "platform/json/json.h"
#include "platform/json/record.h"
#include "platform/prefs/corrupt_aside.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/stats/date_keys.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub {
namespace {

// One hook shared by all owners, created on first use, so it can be set before any StatsManager
// exists and outlives each of them.
StatsManager::SessionTimeTextHook& SessionTimeText() {
  static StatsManager::SessionTimeTextHook hook;
  return hook;
}

// Counters grow by saturating: a damaged record may hold any int.
void Add(int& counter, int amount) {
  // At the largest int a further +1 leaves the counter there, where plain signed addition would
  // overflow, which is undefined.
  counter = platform::SaturatingAdd(counter, amount);
}

// Three outcomes matter to Load: present false means nothing is stored, present without root means
// the value is unreadable, and a set root means it was parsed. Root is only filled from members,
// so whenever root is set members may be dereferenced too.
struct StoredText {
  std::optional<StatsSaveData> root;
  std::optional<platform::json::JsonValue> members;  // the parsed object, to tell missing blocks
  std::string text;
  bool present = false;
  // The kind of value stored when it is not a text at all.
  std::optional<std::string_view> wrongKind;
};

// The registered trophy book, or the one the scene holds; nullptr when there is none (a book
// made later fills itself from the stored text). Never makes one: saving runs at teardown too.
YV_TrophyManager* PresentBook() {
  if (YV_TrophyManager* book = YV_TrophyManager::instance.Get()) return book;
  if (platform::FindObjectOfType<YV_TrophyManager>() != nullptr)
    return YV_TrophyManager::Instance();
  return nullptr;
}

StoredText ReadStored() {
  StoredText stored;
  const std::optional<platform::PrefValue> value =
      platform::PlayerPrefs::Store().GetValue(StatsManager::SAVE_KEY);
  if (!value) return stored;
  stored.present = true;
  const std::string* text = std::get_if<std::string>(&*value);
  if (text == nullptr) {
    stored.wrongKind = platform::PrefValueKind(*value);
    return stored;
  }
  stored.text = *text;
  if (!platform::json::WithinLimit(stored.text.size(), platform::json::kStoredTextLimitBytes,
                                   "Statistics text SUDOKU_STATS_V1")) {
    return stored;  // read as damaged: kept aside
  }
  stored.members = platform::json::Parse(stored.text);
  // Valid JSON that is not an object, such as a bare number or an array, leaves root empty and so
  // counts as unreadable in Load.
  if (stored.members && stored.members->is_object()) {
    stored.root = platform::json::FromJsonValue<StatsSaveData>(*stored.members);
  }
  return stored;
}

}  // namespace

void StatsManager::SetSessionTimeTextHook(SessionTimeTextHook hook) {
  // Replaces the hook set before. An empty one stops the label updates, because Update tests the
  // hook before calling it.
  SessionTimeText() = std::move(hook);
}

void StatsManager::Awake() {
  InstanceOF<StatsManager>::Awake();
  EnsureLoaded();
  statDatabase = StatDatabase::LoadAsset();
}

void StatsManager::Update() {
  if (!session.isRunning) return;
  session.timeSpent += platform::Time::unscaledDeltaTime();
  if (SessionTimeText()) SessionTimeText()(FormatTime(session.timeSpent));
}

void StatsManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void StatsManager::OnApplicationQuit() {
  Save();
}

// Without the loaded_ test nothing would be lost, but the dirty_ test skips a needless write.
// Notes and clock time do not set dirty_, so they alone cause no write here.
void StatsManager::OnDestroy() {
  // Leaving the game scene (Back, Home) must not lose the counters gathered since the last save.
  if (loaded_ && dirty_) Save();
}

// --- Session ---------------------------------------------------------------------------------

void StatsManager::StartSession() {
  session.Reset();
  session.isRunning = true;
}

void StatsManager::PauseSession() {
  session.isRunning = false;
}

void StatsManager::ResumeSession() {
  session.isRunning = true;
}

void StatsManager::RestoreSession(float timeSpent, const SudokuSessionCounters& counters) {
  session.Reset();
  session.timeSpent = timeSpent;
  session.SetCounters(counters);
}

void StatsManager::RegisterMove() {
  // Loading must come before counting: Load replaces global with the stored block, so a move added
  // earlier would vanish. With 500 moves stored, the load brings 500 and the next line but one
  // makes it 501.
  EnsureLoaded();
  Add(session.moves, 1);
  Add(global.totalMoves, 1);
  MarkChanged();
}

void StatsManager::RegisterCorrectMove() {
  EnsureLoaded();
  Add(session.correctMoves, 1);
  Add(global.totalCorrectMoves, 1);
  MarkChanged();
}

void StatsManager::RegisterMistake() {
  EnsureLoaded();
  Add(session.mistakes, 1);
  Add(global.totalMistakes, 1);
  MarkChanged();
}

void StatsManager::RegisterUndo() {
  EnsureLoaded();
  Add(session.undos, 1);
  Add(global.totalUndos, 1);
  MarkChanged();
}

void StatsManager::RegisterHint() {
  EnsureLoaded();
  Add(session.hints, 1);
  Add(global.totalHints, 1);
  MarkChanged();
}

void StatsManager::RegisterNote() {
  Add(session.notesUsed, 1);
}

void StatsManager::RegisterExpertAttempt() {
  EnsureLoaded();
  Add(expert.played, 1);
  Add(global.expertAttempts, 1);
  MarkChanged();
  CheckAchievement(AchievementID::FirstExpertAttempt);
}

void StatsManager::EndSession(bool hasWon) {
  EnsureLoaded();
  // The two outcome flags also mark the session as committed. EndSession(true) followed by
  // EndSession(false) leaves one win and no loss.
  if (session.completed || session.failed) {
    platform::Log::Warning("The statistics session has already ended; it is not counted again");
    session.isRunning = false;
    return;
  }
  // Both flags must be set before CommitSession, which chooses between the win and the loss branch
  // by them.
  session.completed = hasWon;
  session.failed = !hasWon;
  session.isRunning = false;
  CommitSession();
  Save();
}

// --- Commit ----------------------------------------------------------------------------------

DifficultyStats* StatsManager::GetDifficultyStats(Difficulty difficulty) {
  // There is no default case, so Daily and any number outside the enum, which SelectedRecord's
  // cast can produce, both end at the nullptr below.
  switch (difficulty) {
    case Difficulty::Easy:
      return &easy;
    case Difficulty::Medium:
      return &medium;
    case Difficulty::Hard:
      return &hard;
    case Difficulty::Expert:
      return &expert;
    case Difficulty::Fast:
      return &fast;
    case Difficulty::Starter:
      return &starter;
    case Difficulty::Daily:
      break;
  }
  return nullptr;
}

const DifficultyStats* StatsManager::GetDifficultyStats(Difficulty difficulty) const {
  // The non-const overload only picks an address and writes nothing, so casting const away here
  // changes no state and keeps the switch in one place.
  return const_cast<StatsManager*>(this)->GetDifficultyStats(difficulty);
}

// The selection is read at the moment of the call, so it must still be the finished game's
// difficulty when the session is committed.
DifficultyStats* StatsManager::SelectedRecord() {
  return GetDifficultyStats(static_cast<Difficulty>(TQ_StatsData::DifficultySelected()));
}

// Has no guard of its own against a repeat: a second direct call would add the same session again.
// EndSession holds that guard and also does the saving.
void StatsManager::CommitSession() {
  EnsureLoaded();
  MarkChanged();
  global.totalPlayTime += session.timeSpent;
  Add(global.totalPuzzlesPlayed, 1);

  // A Daily game (or an unknown selection) has no record of its own: it counts in the lifetime
  // totals, the streak and the achievements only.
  DifficultyStats* record = SelectedRecord();
  if (record != nullptr) {
    Add(record->played, 1);
    record->totalTime += session.timeSpent;
    Add(record->totalMoves, session.moves);
    Add(record->totalUndos, session.undos);
    Add(record->totalHints, session.hints);
    Add(record->correctMoves, session.correctMoves);
    Add(record->mistakes, session.mistakes);
  }

  if (session.completed) {
    // The total is raised before the achievements are checked, since they compare it with exact
    // counts: the first win makes it 1 and unlocks FirstWin.
    Add(global.totalPuzzlesCompleted, 1);
    if (record != nullptr) Add(record->completed, 1);
    UpdateStreak();
    CheckCompletionAchievements();
  }

  if (session.failed) {
    Add(global.totalFailures, 1);
    if (record != nullptr) Add(record->failed, 1);
    // Comparing the address tells that the lost game was an Expert one. This loss is already in
    // the count, so four earlier losses plus this one reach 5 and unlock it.
    if (record == &expert && expert.failed >= kExpertFailsForAchievement) {
      CheckAchievement(AchievementID::FiveExpertFails);
    }
  }
}

// With a streak of 4, a win the day after the last one makes it 5, and a win two or more days
// later starts again at 1. A second win on the same UTC day returns early and changes nothing.
void StatsManager::UpdateStreak() {
  StreakStats& streak = global.streak;
  const std::string today = UtcDateKey();
  const std::string yesterday = UtcDateKey(1);
  if (streak.lastCompletedDate == today) return;
  streak.currentStreak =
      streak.lastCompletedDate == yesterday ? platform::SaturatingAdd(streak.currentStreak, 1) : 1;
  streak.lastCompletedDate = today;
  streak.bestStreak = std::max(streak.bestStreak, streak.currentStreak);
  MarkChanged();
  // Equality is enough because a streak grows by one at a time and cannot step over 3, 7 or 30.
  if (streak.currentStreak == 3) CheckAchievement(AchievementID::Streak3);
  if (streak.currentStreak == 7) CheckAchievement(AchievementID::Streak7);
  if (streak.currentStreak == 30) CheckAchievement(AchievementID::Streak30);
}

void StatsManager::CheckCompletionAchievements() {
  if (global.totalPuzzlesCompleted == 1) CheckAchievement(AchievementID::FirstWin);
  if (global.totalPuzzlesCompleted == 10) CheckAchievement(AchievementID::TenWins);
  if (session.hints == 0) CheckAchievement(AchievementID::NoHintSolve);
  if (session.mistakes == 0) CheckAchievement(AchievementID::NoMistakeSolve);
  // Undos count only here: a win with no hints, no mistakes and one undo unlocks the two
  // achievements above but not PerfectSolve.
  if (session.hints == 0 && session.mistakes == 0 && session.undos == 0) {
    CheckAchievement(AchievementID::PerfectSolve);
  }
}

// Unlocks the id without testing any condition; the callers do that first. Repeated calls are
// harmless, since an unlocked entry keeps its first date.
void StatsManager::CheckAchievement(AchievementID id) {
  EnsureLoaded();
  auto found = std::find_if(global.achievements.begin(), global.achievements.end(),
                            [id](const AchievementState& state) { return state.id == id; });
  if (found == global.achievements.end()) {
    global.achievements.push_back(AchievementState{id, false, ""});
    // push_back may move the vector's storage, which invalidates found, so the iterator is taken
    // again from the new end.
    found = std::prev(global.achievements.end());
  } else if (found->unlocked) {
    return;
  }
  found->unlocked = true;
  found->unlockedDate = UtcDateKey();
  MarkChanged();
  platform::Log::Infof("🏆 Achievement Unlocked: {0}", platform::EnumName(id));
}

bool StatsManager::HasAchievement(AchievementID id) const {
  LoadIfNeeded();
  return std::any_of(
      global.achievements.begin(), global.achievements.end(),
      [id](const AchievementState& state) { return state.id == id && state.unlocked; });
}

// --- Save and load ---------------------------------------------------------------------------

void StatsManager::EnsureLoaded() {
  if (!loaded_) Load();
}

void StatsManager::Save() {
  // Saving before a load would write default records over the stored ones.
  EnsureLoaded();
  StatsSaveData saved;
  saved.global = global;
  saved.easy = easy;
  saved.medium = medium;
  saved.hard = hard;
  saved.expert = expert;
  // The whole text is replaced, so the trophies must be in it even when no book is present; they
  // are then read back from the stored text and written again unchanged.
  if (YV_TrophyManager* book = PresentBook()) {
    saved.trophies = book->GetSaveData();
  } else {
    saved.trophies = ReadStoredTrophies().value_or(TrophySaveData{});
  }
  saved.starter = starter;
  saved.fast = fast;
  platform::PlayerPrefs::SetString(SAVE_KEY, platform::json::ToJson(saved));
  platform::PlayerPrefs::Save();
  dirty_ = false;
}

void StatsManager::Load() {
  // Set before any other work because the unreadable branch calls Save, which calls EnsureLoaded;
  // with the flag still false that would enter Load again without end.
  loaded_ = true;
  dirty_ = false;
  const StoredText stored = ReadStored();
  YV_TrophyManager* book = PresentBook();

  if (stored.present && !stored.root) {
    // Tested before the empty text, because text is also empty when the stored value is of another
    // kind, and that value has to be kept aside.
    if (stored.wrongKind) {
      const std::string aside =
          platform::SetAsidePreference(platform::PlayerPrefs::Store(), SAVE_KEY);
      platform::Log::Errorf(
          "Statistics SUDOKU_STATS_V1 holds {}, not a text; kept it as {} and started fresh",
          *stored.wrongKind, aside);
    } else if (stored.text.empty()) {
      platform::Log::Warning("Statistics text SUDOKU_STATS_V1 is empty; starting fresh");
    } else {
      const std::string aside =
          platform::SetAsidePreference(platform::PlayerPrefs::Store(), SAVE_KEY);
      platform::Log::Errorf(
          "Statistics text SUDOKU_STATS_V1 cannot be read; kept it as {} and started fresh", aside);
    }
    // The book is filled before Save asks it for its data. The copy aside was made earlier still,
    // as Save replaces what is under SAVE_KEY.
    if (book != nullptr) book->EnsureLoaded();
    Save();
    return;
  }
  // Nothing is stored yet: the records keep their current values and nothing is written.
  if (!stored.root) {
    if (book != nullptr) book->EnsureLoaded();
    return;
  }

  const StatsSaveData& root = *stored.root;
  const platform::json::JsonValue& members = *stored.members;
  // The parsed root has a value for every block, present or not, so only members can show that one
  // is missing. A text without "fast" leaves the current fast record alone instead of replacing it
  // with defaults.
  auto take = [&members](std::string_view name, auto& target, const auto& parsed) {
    if (platform::json::Has(members, name)) target = parsed;
  };
  take("global", global, root.global);
  take("easy", easy, root.easy);
  take("medium", medium, root.medium);
  take("hard", hard, root.hard);
  take("expert", expert, root.expert);
  take("starter", starter, root.starter);
  take("fast", fast, root.fast);
  if (book != nullptr) {
    if (platform::json::Has(members, "trophies")) {
      book->Load(root.trophies);
    } else {
      book->EnsureLoaded();
    }
  }
}

// Goes straight to the stored text and never through Load, so it needs no owner. The result is
// nullopt for an absent or unreadable text and also for a readable one without a trophies block.
std::optional<TrophySaveData> StatsManager::ReadStoredTrophies() {
  const StoredText stored = ReadStored();
  if (!stored.root || !platform::json::Has(*stored.members, "trophies")) return std::nullopt;
  return stored.root->trophies;
}

}  // namespace hub
