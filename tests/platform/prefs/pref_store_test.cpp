/*
 * Checks that a preference store keeps typed values across reopen and writes them to its database
 * file neither too late nor too often. The reopen tests change one store, let it go out of scope
 * so that its destructor writes, then look again through a new store or through StoredRow, which
 * reads the file over a separate connection. The frame tests hand the store to an engine on a
 * manual clock, so flush timing follows simulated steps and not real time. The last test goes
 * through the static PlayerPrefs calls, which work on the engine's store.
 */
#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/prefs/player_prefs.h"
#include "tests/platform/prefs/stored_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::PrefStore;

// Each test gets an empty file in a temporary folder of its own. Before reopening, a test has to
// destroy the earlier store if it relies on that store's unsaved writes.
class PrefStoreTest : public ::testing::Test {
 protected:
  PrefStoreTest() { platform::Log::SetStderrEnabled(false); }
  std::unique_ptr<PrefStore> Open() { return std::make_unique<PrefStore>(path); }

  kvtest::TempDir dir;
  kvtest::LogCapture logs;
  std::string path = dir.File("prefs.db");
};

TEST_F(PrefStoreTest, EveryTypeKeepsItsValueAcrossReopen) {
  // The length is given because a plain literal would end at the NUL and test only "a".
  const std::string with_nul("a\0b", 3);
  const std::vector<int> ints = {0, -1, 42, std::numeric_limits<int>::max(),
                                 std::numeric_limits<int>::min()};
  // Values that a detour through rounded text would spoil: fractions with no exact binary form,
  // the sign of zero, infinity and the smallest denormal.
  const std::vector<float> floats = {0.1f,
                                     -3.5e-20f,
                                     1.0f / 3.0f,
                                     -0.0f,
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::denorm_min()};
  const std::vector<std::string> strings = {
      "", "plain", "ünïcödé 数独 🎲", with_nul, "'; DROP TABLE prefs; --", "not UTF-8: \xff\xfe"};
  {
    // Nothing calls Save here, so the values reach the file only if destroying the store writes
    // them.
    auto store = Open();
    for (std::size_t i = 0; i < ints.size(); ++i)
      store->SetInt(fmt::format("int{}", i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
      store->SetFloat(fmt::format("float{}", i), floats[i]);
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
      store->SetString(fmt::format("string{}", i), strings[i]);
    }
    // Keys are data too.
    store->SetInt("", 7);
    store->SetInt("key with 'quotes' and \"more\"", 8);
    store->SetInt("ключ", 9);
  }
  auto store = Open();
  for (std::size_t i = 0; i < ints.size(); ++i) {
    // 99 is in none of the stored lists, so a lost key can't pass for a stored value.
    EXPECT_EQ(store->GetInt(fmt::format("int{}", i), 99), ints[i]) << i;
  }
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const float read = store->GetFloat(fmt::format("float{}", i), 99.0f);
    EXPECT_EQ(read, floats[i]) << i;
    // -0.0f == 0.0f holds, so the comparison above would miss a lost sign.
    EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(store->GetString(fmt::format("string{}", i), "none"), strings[i]) << i;
  }
  EXPECT_EQ(store->GetInt("", 0), 7);
  EXPECT_EQ(store->GetInt("key with 'quotes' and \"more\""), 8);
  EXPECT_EQ(store->GetInt("ключ"), 9);
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 0) << logs.Dump();
}

TEST_F(PrefStoreTest, ValuesAreStoredWithTheirOwnStorageClass) {
  {
    auto store = Open();
    store->SetInt("whole", 5);
    store->SetFloat("decimal", 1.5f);
    store->SetString("text", "5");
  }
  EXPECT_EQ(kvtest::StoredRow(path, "whole"), "integer:5");
  EXPECT_EQ(kvtest::StoredRow(path, "decimal"), "real:1.5");
  EXPECT_EQ(kvtest::StoredRow(path, "text"), "text:5");
}

TEST_F(PrefStoreTest, NotANumberSurvivesReopen) {
  // The temporary store is destroyed at the end of this statement, which writes the value before
  // the next store opens the file.
  Open()->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  auto store = Open();
  // NaN equals nothing, itself included, hence isnan. A lost key would give 1.0f and fail.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
  EXPECT_EQ(store->GetInt("nan", 3), 3);
}

TEST_F(PrefStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
  // Run on the store that took the values and again on one that read them from the file. Each
  // value is some form of 5, so a conversion between types would show up in place of the default.
  // HasKey shows that the default came from the type and not from a missing key.
  const auto expect_typed = [](const PrefStore& store) {
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    for (const char* key : {"i", "f", "s"})
      EXPECT_TRUE(store.HasKey(key)) << key;
  };
  {
    SCOPED_TRACE("in memory");
    auto store = Open();
    store->SetInt("i", 5);
    store->SetFloat("f", 5.0f);
    store->SetString("s", "5");
    expect_typed(*store);
  }
  {
    SCOPED_TRACE("after reopen");
    expect_typed(*Open());
  }
  // A new type replaces the old one.
  auto store = Open();
  store->SetString("i", "now text");
  EXPECT_EQ(store->GetInt("i", -1), -1);
  EXPECT_EQ(store->GetString("i"), "now text");
}

TEST_F(PrefStoreTest, DeletesReachTheFile) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "three");
    // Puts the row in the file first, so that the delete has something to remove there and not
    // just a pending write to cancel.
    store->Save();
    store->DeleteKey("a");
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
  }
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    // Writes after DeleteAll survive it.
    store->SetInt("d", 4);
  }
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("d"), 4);
    store->DeleteAll();
  }
  EXPECT_EQ(kvtest::StoredRowCount(path), 0);
}

TEST_F(PrefStoreTest, WritingTheValueAKeyHoldsLeavesNothingToSave) {
  auto store = Open();
  store->SetInt("coins", 10);
  store->Save();
  store->SetInt("coins", 10);
  EXPECT_FALSE(store->HasUnsavedChanges());
  store->SetFloat("coins", 10.0f);  // another type is another value
  EXPECT_TRUE(store->HasUnsavedChanges());
  store->Save();
  store->SetFloat("coins", 10.0f);
  EXPECT_FALSE(store->HasUnsavedChanges());
  store->SetFloat("coins", -0.0f);
  store->Save();
  store->SetFloat("coins", 0.0f);  // the sign is part of the value
  EXPECT_TRUE(store->HasUnsavedChanges());
  store->Save();
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(kvtest::StoredRow(path, "coins"), "real:0.0");
}

// The engine's side: frames, pause, quit, and the half-second flush on a manual clock.
class PrefStoreFrameTest : public PrefStoreTest {
 protected:
  // Takes one step before the test body, so that the store has already seen a frame when the first
  // change is made.
  PrefStoreFrameTest() {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{.clock = &clock});
    store = &engine->AddService(std::make_unique<PrefStore>(path));
    engine->Step();
  }
  void Step(double dt = 1.0 / 60.0) {
    clock.Advance(dt);
    engine->Step();
  }
  // Repeated addition of 1/60 is inexact, so the end is set 1e-9 early; otherwise a clock a hair
  // short of the target would take an extra frame. At the default step, 0.4 s is 24 frames and 0.1
  // s is 6.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0) {
    const double end = clock.Now() + seconds - 1e-9;
    while (clock.Now() < end)
      Step(dt);
  }

  // Declared before engine, which is given a pointer to it, so that it is destroyed after it.
  platform::ManualClock clock;
  std::unique_ptr<platform::Engine> engine;
  // Owned by engine, so it dangles once engine is reset.
  PrefStore* store = nullptr;
};

TEST_F(PrefStoreFrameTest, AChangeReachesTheFileWithinHalfASecond) {
  EXPECT_EQ(PrefStore::kFlushDelaySeconds, 0.5);
  store->SetInt("coins", 10);
  StepSeconds(0.4);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_EQ(kvtest::StoredRow(path, "coins"), std::nullopt);
  StepSeconds(0.1);
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(kvtest::StoredRow(path, "coins"), "integer:10");

  store->DeleteKey("coins");
  StepSeconds(0.4);
  EXPECT_TRUE(kvtest::StoredRow(path, "coins").has_value());
  StepSeconds(0.1);
  EXPECT_EQ(kvtest::StoredRow(path, "coins"), std::nullopt);
}

TEST_F(PrefStoreFrameTest, SlowFramesStillFlushBeforeTheHalfSecondIsOver) {
  store->SetInt("coins", 10);
  Step(0.15);
  Step(0.15);
  // At 0.30 s the next frame, due at 0.45 s, is still in time, so the store waits.
  EXPECT_EQ(kvtest::StoredRow(path, "coins"), std::nullopt);
  // The next frame would come at 0.6 s: this one, at 0.45 s, is the last before the half second
  // is over.
  Step(0.15);
  EXPECT_EQ(kvtest::StoredRow(path, "coins"), "integer:10");
}

// 180 frames are 3 s, so a flush each half second gives 6 distinct rows, and the upper bound
// leaves room for one more. A delay that restarted at each change would never run out here.
TEST_F(PrefStoreFrameTest, ChangesEveryFrameAreFlushedTwicePerSecond) {
  std::set<std::string> stored_values;
  int frames = 0;
  for (int frame = 1; frame <= 180; ++frame) {
    store->SetInt("frame", frame);
    Step();
    ++frames;
    const auto row = kvtest::StoredRow(path, "frame");
    if (frame >= 30) {
      ASSERT_TRUE(row.has_value()) << frame;
      // Never more than half a second behind.
      EXPECT_GE(std::stoi(row->substr(row->find(':') + 1)), frame - 30) << frame;
    }
    if (row.has_value()) stored_values.insert(*row);
  }
  EXPECT_LE(stored_values.size(), 7u);
  EXPECT_GE(stored_values.size(), 6u);
}

TEST_F(PrefStoreFrameTest, PauseQuitSaveAndShutdownFlushAtOnce) {
  // Engine shutdown comes last because it destroys the store that the other triggers use. No frame
  // is stepped between change and check, so only the trigger can have written the row.
  const std::vector<std::pair<std::string, std::function<void()>>> triggers = {
      {"pause", [&] { engine->SetPaused(true); }},
      {"save", [&] { store->Save(); }},
      {"quit", [&] { engine->SendQuit(); }},
      {"engine shutdown", [&] { engine.reset(); }},
  };
  for (const auto& [name, trigger] : triggers) {
    SCOPED_TRACE(name);
    store->SetString("trigger", name);
    trigger();
    EXPECT_EQ(kvtest::StoredRow(path, "trigger"), "text:" + name);
  }
}

TEST_F(PrefStoreFrameTest, ResumingDoesNotFlush) {
  engine->SetPaused(true);
  // Set after the pause, whose own flush would otherwise have written it.
  store->SetInt("after pause", 1);
  engine->SetPaused(false);
  EXPECT_TRUE(store->HasUnsavedChanges());
}

// The change is made before the engine has the store, and the clock never advances, so the first
// step has to write it without waiting for the delay.
TEST_F(PrefStoreTest, ChangesMadeBeforeTheFirstFrameAreFlushedInIt) {
  platform::ManualClock clock;
  auto owned = std::make_unique<PrefStore>(path);
  owned->SetInt("early", 1);
  platform::Engine engine(platform::EngineOptions{.clock = &clock});
  engine.AddService(std::move(owned));
  engine.Step();
  EXPECT_EQ(kvtest::StoredRow(path, "early"), "integer:1");
}

TEST_F(PrefStoreTest, PlayerPrefsSpeaksToTheEnginesStore) {
  // No engine exists yet. The next case has an engine but no store, and there the message has to
  // name what is missing.
  EXPECT_THROW(platform::PlayerPrefs::GetInt("coins"), platform::MissingObjectError);
  platform::ManualClock clock;
  platform::Engine engine(platform::EngineOptions{.clock = &clock});
  try {
    platform::PlayerPrefs::SetInt("coins", 1);
    FAIL() << "no store, no throw";
  } catch (const platform::MissingObjectError& error) {
    EXPECT_NE(std::string(error.what()).find("PrefStore"), std::string::npos) << error.what();
  }
  PrefStore& store = engine.AddService(std::make_unique<PrefStore>(path));
  platform::PlayerPrefs::SetInt("coins", 5);
  platform::PlayerPrefs::SetFloat("volume", 0.5f);
  platform::PlayerPrefs::SetString("name", "Ada");
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("coins"), 5);
  EXPECT_EQ(platform::PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(platform::PlayerPrefs::GetString("name"), "Ada");
  EXPECT_TRUE(platform::PlayerPrefs::HasKey("name"));
  EXPECT_TRUE(platform::PlayerPrefs::HasUnsavedChanges());
  platform::PlayerPrefs::Save();
  EXPECT_FALSE(platform::PlayerPrefs::HasUnsavedChanges());
  platform::PlayerPrefs::DeleteKey("name");
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("name"));
  platform::PlayerPrefs::DeleteAll();
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(platform::PlayerPrefs::Path(), path);
}

}  // namespace
