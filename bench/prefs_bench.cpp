// The preference store's hot paths: the profile reads keys on every access and writes them
// often, so a read must cost a hash lookup and a write plus flush one small transaction.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace {

// A fresh folder for one benchmark's store, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kivanta-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void BM_PrefWriteAndSave(benchmark::State& state) {
  platform::Log::SetStderrEnabled(false);
  BenchFolder folder;
  platform::PrefStore store(folder.File("prefs.db"));
  int value = 0;
  for (auto _ : state) {
    store.SetInt("_Coins", ++value);
    store.Save();
  }
}
BENCHMARK(BM_PrefWriteAndSave);

// A frame that changed many keys: one transaction for all of them.
void BM_PrefManyWritesOneSave(benchmark::State& state) {
  platform::Log::SetStderrEnabled(false);
  BenchFolder folder;
  platform::PrefStore store(folder.File("prefs.db"));
  std::vector<std::string> keys;
  for (int i = 0; i < state.range(0); ++i)
    keys.push_back(fmt::format("key_{}", i));
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (const std::string& key : keys)
      store.SetInt(key, value);
    store.Save();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrefManyWritesOneSave)->Arg(10)->Arg(100);

void BM_PrefRead(benchmark::State& state) {
  platform::Log::SetStderrEnabled(false);
  BenchFolder folder;
  platform::PrefStore store(folder.File("prefs.db"));
  for (int i = 0; i < 200; ++i)
    store.SetInt(fmt::format("key_{}", i), i);
  store.SetString("GuestName", "Player");
  int sum = 0;
  for (auto _ : state) {
    sum += store.GetInt("key_150");
    benchmark::DoNotOptimize(store.GetString("GuestName"));
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PrefRead);

}  // namespace

BENCHMARK_MAIN();
