/*
 * Formats each message as one line, sends it to stderr and the open log file, then hands the
 * message to the subscribers. Info, Warning, Error and Exception all end in Write, which works on
 * one shared LogState under its mutex, as do Subscribe, OpenFile and the other setters. The file's
 * size is counted in memory, so rotation is decided without asking the disk for each line.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace platform {
namespace {

struct LogState {
  // Recursive, since Write holds it while subscribers run, and a subscriber may log, subscribe or
  // unsubscribe on the same thread; a plain mutex would deadlock there.
  std::recursive_mutex mutex;
  std::vector<std::pair<std::uint64_t, Log::Subscriber>> subscribers;
  // Starts at 1 because LogSubscription uses 0 to mean it holds no subscription.
  std::uint64_t nextId = 1;
  std::FILE* file = nullptr;
  std::string filePath;
  std::size_t fileSize = 0;
  std::size_t rotateBytes = Log::kFileRotateBytes;
  bool stderrEnabled = true;
  int depth = 0;  // a subscriber that logs must not recurse forever
};

LogState& State() {
  static LogState state;
  return state;
}

// Called with the mutex held. A file that cannot be renamed or reopened is given up: the lines
// still reach stderr and the subscribers.
void RotateFile(LogState& state) {
  std::fclose(state.file);
  state.file = nullptr;
  const std::string previous = Log::PreviousFilePath(state.filePath);
  std::rename(state.filePath.c_str(), previous.c_str());
  state.file = std::fopen(state.filePath.c_str(), "w");
  state.fileSize = 0;
}

void WriteToFile(LogState& state, const std::string& line) {
  if (state.file == nullptr) return;
  // An empty file is never rotated, so a line longer than rotateBytes is still written whole. With
  // rotateBytes 100 and fileSize 90, a 10-byte line fits exactly, while an 11-byte one goes to a
  // fresh file.
  if (state.fileSize > 0 && state.fileSize + line.size() > state.rotateBytes) RotateFile(state);
  // RotateFile leaves the file null when reopening fails.
  if (state.file == nullptr) return;
  std::fputs(line.c_str(), state.file);
  std::fflush(state.file);
  state.fileSize += line.size();
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "info";
}

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}
void Log::Exception(std::string_view text, std::string_view stackTrace) {
  Write(LogLevel::Exception, text, stackTrace);
}

void Log::Write(LogLevel level, std::string_view text, std::string_view stackTrace) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const std::string line = fmt::format("[{}] {}\n", LevelName(level), text);
  if (state.stderrEnabled) std::fputs(line.c_str(), stderr);
  WriteToFile(state, line);
  // Messages are delivered at depth 0, 1 and 2, so if a subscriber logs on each message, the third
  // nested line reaches stderr and the file but no subscriber.
  if (state.depth > 2) return;
  ++state.depth;
  LogMessage message{level, std::string(text), std::string(stackTrace)};
  // Copy: a subscriber may unsubscribe itself or others while it runs.
  auto subscribers = state.subscribers;
  for (auto& [id, subscriber] : subscribers) {
    try {
      subscriber(message);
    } catch (const std::exception& error) {
      // Goes straight to stderr, as logging the failure through Write would call the same
      // subscriber again.
      std::fprintf(stderr, "[error] log subscriber threw: %s\n", error.what());
    } catch (...) {
      std::fprintf(stderr, "[error] log subscriber threw\n");
    }
  }
  --state.depth;
}

std::uint64_t Log::Subscribe(Subscriber subscriber) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const std::uint64_t id = state.nextId++;
  state.subscribers.emplace_back(id, std::move(subscriber));
  return id;
}

void Log::Unsubscribe(std::uint64_t id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.subscribers, [id](const auto& entry) { return entry.first == id; });
}

void Log::OpenFile(const std::string& path, std::size_t rotateBytes) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file != nullptr) std::fclose(state.file);
  state.file = nullptr;
  state.filePath = path;
  state.fileSize = 0;
  state.rotateBytes = rotateBytes;
  if (path.empty()) return;
  state.file = std::fopen(path.c_str(), "a");
  if (state.file == nullptr) return;
  std::error_code error;
  // The error_code overload does not throw; an unknown size counts as 0.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  state.fileSize = error ? 0 : static_cast<std::size_t>(size);
  if (state.fileSize >= rotateBytes) RotateFile(state);
}

std::string Log::PreviousFilePath(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string name = file.stem().string() + ".1" + file.extension().string();
  return (file.parent_path() / name).string();
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = enabled;
}

}  // namespace platform
