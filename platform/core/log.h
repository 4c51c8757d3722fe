#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string stackTrace;
};

// The process-wide log. Every line goes to stderr (unless muted), to the log file once one is
// opened, and to every subscriber. Subscribers run on the thread that logs, which is the main
// thread for everything but the HTTP transport.
class Log {
 public:
  using Subscriber = std::function<void(const LogMessage&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(std::string_view text, std::string_view stackTrace = {});
  static void Write(LogLevel level, std::string_view text, std::string_view stackTrace = {});

  template <typename... Args>
  static void Infof(fmt::format_string<Args...> format, Args&&... args) {
    Info(fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
    Warning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
    Error(fmt::format(format, std::forward<Args>(args)...));
  }

  // Returns an id for Unsubscribe.
  static std::uint64_t Subscribe(Subscriber subscriber);
  static void Unsubscribe(std::uint64_t id);

  // The size at which the log file is rotated.
  static constexpr std::size_t kFileRotateBytes = 1 << 20;

  // Opens (appending) the log file; an empty path closes it. Before a line would take the file
  // past rotateBytes (and when it is already that large when opened), the file is renamed to
  // its previous-file name ("log.txt" becomes "log.1.txt", replacing an older one) and a fresh
  // file is begun, so the log never holds more than about twice rotateBytes on disk.
  static void OpenFile(const std::string& path, std::size_t rotateBytes = kFileRotateBytes);
  // "<folder>/<stem>.1<extension>" for "<folder>/<stem><extension>".
  static std::string PreviousFilePath(const std::string& path);
  static void SetStderrEnabled(bool enabled);

  static std::string_view LevelName(LogLevel level);
};

// Subscribes for its lifetime: the usual way for tests and services to watch the log.
class LogSubscription {
 public:
  LogSubscription() = default;
  explicit LogSubscription(Log::Subscriber subscriber)
      : id_(Log::Subscribe(std::move(subscriber))) {}
  ~LogSubscription() { Reset(); }
  LogSubscription(const LogSubscription&) = delete;
  LogSubscription& operator=(const LogSubscription&) = delete;
  LogSubscription(LogSubscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  LogSubscription& operator=(LogSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }
  void Reset() {
    if (id_ != 0) Log::Unsubscribe(id_);
    id_ = 0;
  }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace platform
