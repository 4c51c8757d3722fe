#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/prefs/pref_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::PrefStore;

// What the writer reports after each write: the index and when the write had returned.
struct WriteReport {
  int index;
  double monotonicSeconds;
};

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string KeyFor(int index) {
  return fmt::format("write{}", index);
}

// Writes one value of a changing type every 20 ms on a running engine, and reports each write,
// until it is killed. Runs in the forked child: it leaves only through _exit.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
  platform::Log::SetStderrEnabled(false);
  platform::Engine engine;  // the system clock: real seconds
  PrefStore& store = engine.AddService(std::make_unique<PrefStore>(path));
  store.SetInt("doomed", 1);
  store.Save();
  store.DeleteKey("doomed");
  const double start = MonotonicSeconds();
  double next_write = start;
  int index = 0;
  while (MonotonicSeconds() - start < 30.0) {
    engine.Step();
    if (MonotonicSeconds() >= next_write) {
      switch (index % 3) {
        case 0:
          store.SetInt(KeyFor(index), index);
          break;
        case 1:
          store.SetFloat(KeyFor(index), static_cast<float>(index) + 0.25f);
          break;
        default:
          store.SetString(KeyFor(index), fmt::format("value {}", index));
          break;
      }
      store.SetInt("latest", index);
      const WriteReport report{index, MonotonicSeconds()};
      if (write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(2);
      ++index;
      next_write += 0.02;
    }
    usleep(2000);
  }
  _exit(3);  // never killed: the parent is gone
}

bool ReadReport(int fd, WriteReport& report, int timeoutMilliseconds) {
  pollfd waiting{fd, POLLIN, 0};
  if (poll(&waiting, 1, timeoutMilliseconds) <= 0) return false;
  return read(fd, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
}

TEST(PrefStoreKillTest, AKilledProcessLosesNothingOlderThanTheFlushDelay) {
  kvtest::TempDir dir;
  const std::string path = dir.File("prefs.db");
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_fds[0]);
    RunWriter(path, pipe_fds[1]);
  }
  close(pipe_fds[1]);

  std::vector<WriteReport> reports;
  WriteReport report{};
  // Kill it 2.5 s into writing, wherever it is between two flushes.
  while (reports.empty() ||
         reports.back().monotonicSeconds - reports.front().monotonicSeconds < 2.5) {
    if (!ReadReport(pipe_fds[0], report, 10000)) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      FAIL() << "the writer stopped reporting";
    }
    reports.push_back(report);
  }
  const double killed_at = MonotonicSeconds();
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  while (ReadReport(pipe_fds[0], report, 0))
    reports.push_back(report);
  close(pipe_fds[0]);

  kvtest::LogCapture logs;
  PrefStore store(path);
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 0) << logs.Dump();
  EXPECT_FALSE(store.HasKey("doomed"));
  // A frame and the commit itself take a moment, more so on a loaded machine.
  const double margin = 0.25;
  int newest_safe = -1;
  for (const WriteReport& written : reports) {
    const bool must_be_there =
        written.monotonicSeconds < killed_at - PrefStore::kFlushDelaySeconds - margin;
    if (must_be_there) newest_safe = written.index;
    if (!must_be_there && !store.HasKey(KeyFor(written.index))) continue;
    SCOPED_TRACE(KeyFor(written.index));
    switch (written.index % 3) {
      case 0:
        EXPECT_EQ(store.GetInt(KeyFor(written.index), -1), written.index);
        break;
      case 1:
        EXPECT_EQ(store.GetFloat(KeyFor(written.index), -1.0f),
                  static_cast<float>(written.index) + 0.25f);
        break;
      default:
        EXPECT_EQ(store.GetString(KeyFor(written.index)), fmt::format("value {}", written.index));
        break;
    }
  }
  EXPECT_GT(newest_safe, 40);
  EXPECT_GE(store.GetInt("latest", -1), newest_safe);
}

}  // namespace
