// The whole process of `kivanta --headless --run-for 0`, from its start to its exit: start-up,
// the first frame and the quit, as a script or a CI check runs it. Each repetition is one run;
// read the median (and the mean: a wait on a thread shows in some runs only). On a machine
// without a sound device this includes finding that out (the goal is under 50 ms). A first run
// makes its data folder; the others find it there.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kivanta-startup-XXXXXX");
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// Runs the program to its end, its output discarded; false when it failed.
bool RunOnce(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartAndQuitHeadless(benchmark::State& state) {
  const std::string folder = ScratchFolder();
  const std::vector<std::string> arguments = {KV_KIVANTA_PATH, "--headless", "--run-for", "0",
                                              "--data-dir",    folder};
  RunOnce(arguments);  // makes the data folder's files
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool ran = RunOnce(arguments);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (!ran) {
      state.SkipWithError("kivanta did not run to its end");
      break;
    }
    state.SetIterationTime(spent.count());
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_StartAndQuitHeadless)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(25)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
