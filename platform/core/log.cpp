/*
 * Formats each message into one line for stderr and the open file, then passes the message to the
 * subscribers. All sinks and settings live in one shared state guarded by a single mutex, which
 * stays locked while subscribers run. The stack trace reaches subscribers only, not the written
 * line.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <exception>

namespace platform {
namespace {

struct LogState {
  // Recursive, since a subscriber may log or unsubscribe on the thread that already holds the
  // lock.
  std::recursive_mutex mutex;
  std::vector<std::pair<std::uint64_t, Log::Subscriber>> subscribers;
  // Starts at 1 because LogSubscription uses 0 for "not subscribed".
  std::uint64_t nextId = 1;
  std::FILE* file = nullptr;
  bool stderrEnabled = true;
  int depth = 0;  // a subscriber that logs must not recurse forever
};

LogState& State() {
  static LogState state;
  return state;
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
  if (state.file != nullptr) {
    std::fputs(line.c_str(), state.file);
    // Flushed per line so that a crash does not lose buffered lines.
    std::fflush(state.file);
  }
  // Three nested levels are delivered, entering at depth 0, 1 and 2. A fourth finds depth 3 and
  // stops here, after its line was written.
  if (state.depth > 2) return;
  ++state.depth;
  LogMessage message{level, std::string(text), std::string(stackTrace)};
  // Copy: a subscriber may unsubscribe itself or others while it runs.
  auto subscribers = state.subscribers;
  // Runs over the copy, so a subscriber removed during this loop still gets this message.
  for (auto& [id, subscriber] : subscribers) {
    try {
      subscriber(message);
    } catch (const std::exception& error) {
      // Printed directly, since going through Write would call the throwing subscriber again.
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

void Log::OpenFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file != nullptr) std::fclose(state.file);
  // If fopen fails, the pointer is null and Write skips the file.
  state.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = enabled;
}

}  // namespace platform
