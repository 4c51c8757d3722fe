#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Monotonic seconds for the frame loop. The engine reads it once a frame.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Now() const override;
};

// The clock every test runs on: time moves only when the test says so.
class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0.0;
};

// A calendar moment, split the way the game reads dates.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
  int dayOfYear = 1;
};

// Wall-clock time: UTC and the device's local time.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual std::int64_t UnixMilliseconds() const = 0;
  // Offset of local time from UTC, in seconds, at the given instant.
  virtual int LocalOffsetSeconds(std::int64_t unixMilliseconds) const = 0;

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  static DateTime FromUnixMilliseconds(std::int64_t unixMilliseconds);
  static std::int64_t ToUnixMilliseconds(const DateTime& value);
};

class SystemWallClock final : public WallClock {
 public:
  std::int64_t UnixMilliseconds() const override;
  int LocalOffsetSeconds(std::int64_t unixMilliseconds) const override;
};

class ManualWallClock final : public WallClock {
 public:
  std::int64_t UnixMilliseconds() const override { return now_; }
  int LocalOffsetSeconds(std::int64_t) const override { return offset_; }
  void SetUnixMilliseconds(std::int64_t value) { now_ = value; }
  void SetUtc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
  void SetLocalOffsetSeconds(int offset) { offset_ = offset; }
  void AdvanceSeconds(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1000.0); }

 private:
  std::int64_t now_ = 1767268800000;  // 2026-01-01 12:00 UTC
  int offset_ = 0;
};

// Days from 1970-01-01 for a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);

}  // namespace platform
