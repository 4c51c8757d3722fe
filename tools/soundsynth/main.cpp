// Writes every clip of the games as a WAV file: kivanta_soundsynth --out DIR [--stamp FILE];
// --list prints the clip names.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/soundsynth/clips.h"
#include "tools/soundsynth/wav_writer.h"

namespace {

// Exit code 2 marks a bad command line, apart from the 1 returned when the work itself fails.
int Usage() {
  std::fprintf(stderr, "usage: kivanta_soundsynth --out DIR [--stamp FILE] | --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir;
  std::string stamp;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--list") {
      for (const auto& clip : soundsynth::AllClips())
        std::printf("%s\n", clip.name.c_str());
      return 0;
    }
    // An option without a value fails the i + 1 test and ends in Usage. The ++i consumes the value
    // so that it is not parsed as an option.
    if (argument == "--out" && i + 1 < argc) {
      out_dir = argv[++i];
    } else if (argument == "--stamp" && i + 1 < argc) {
      stamp = argv[++i];
    } else {
      return Usage();
    }
  }
  if (out_dir.empty()) return Usage();

  std::error_code error_code;
  // The error_code overload reports failure without throwing, and an existing directory is not an
  // error.
  std::filesystem::create_directories(out_dir, error_code);
  if (error_code) {
    std::fprintf(stderr, "kivanta_soundsynth: %s: %s\n", out_dir.c_str(),
                 error_code.message().c_str());
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  const auto& clips = soundsynth::AllClips();
  // The clips are independent: a few threads keep the build step short.
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  // One slot per clip, sized before the threads start, lets workers record errors without a lock:
  // no two write the same element, and the vector never reallocates.
  std::vector<std::string> failures(clips.size());
  std::vector<std::thread> threads;
  for (unsigned worker = 0; worker < workers; ++worker) {
    // worker is captured by value because the loop changes it while threads run; the rest is
    // shared by reference and outlives the joins.
    threads.emplace_back([&, worker] {
      // Striding gives each clip to exactly one worker: of four, worker 1 takes 1, 5, 9 and so on.
      for (std::size_t index = worker; index < clips.size(); index += workers) {
        const auto samples = soundsynth::Render(clips[index]);
        std::string error;
        if (!soundsynth::WriteWav(out_dir + "/" + clips[index].name + ".wav", samples, &error)) {
          failures[index] = error;
        }
      }
    });
  }
  // Joining must come before failures is read, and destroying a joinable thread would terminate
  // the program.
  for (auto& thread : threads)
    thread.join();

  int failed = 0;
  for (const auto& failure : failures) {
    if (failure.empty()) continue;
    std::fprintf(stderr, "kivanta_soundsynth: %s\n", failure.c_str());
    ++failed;
  }
  if (failed > 0) return 1;

  // Reached only when no clip reported an error, so a failed run never writes a new stamp.
  if (!stamp.empty()) {
    std::ofstream stamp_file(stamp, std::ios::trunc);
    for (const auto& clip : clips)
      stamp_file << clip.name << '\n';
    if (!stamp_file) {
      std::fprintf(stderr, "kivanta_soundsynth: cannot write %s\n", stamp.c_str());
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("kivanta_soundsynth: %zu clips in %.2f s\n", clips.size(), seconds);
  return 0;
}
