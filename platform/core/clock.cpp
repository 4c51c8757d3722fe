/*
 * Reads the system's clocks and turns Unix milliseconds into calendar dates and back with integer
 * arithmetic alone. DaysFromCivil and CivilFromDays are inverses and carry both conversions. Local
 * time is the instant shifted by its offset and then split as if it were UTC.
 */
#include "platform/core/clock.h"

#include <ctime>

namespace platform {

double SystemClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemWallClock::UnixMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::LocalOffsetSeconds(std::int64_t unixMilliseconds) const {
  const std::time_t seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int>(local.tm_gmtoff);
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1 to 12 gives 0 before the table is indexed.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Howard Hinnant's days-from-civil algorithm.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end; January and February belong
  // to the year before.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  // Day of that March-based year: March 1 gives 0 and April 1 gives (153 + 2) / 5 = 31.
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years, and 719468 the days from March 1 of year 0 to
  // 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months since March: day 31 gives 157 / 153 = 1, which is April.
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

DateTime WallClock::FromUnixMilliseconds(std::int64_t unixMilliseconds) {
  std::int64_t days = unixMilliseconds / 86400000;
  std::int64_t rest = unixMilliseconds % 86400000;
  // Division rounds toward zero, so times before 1970 need a step back: -1 becomes day -1 with
  // 86399999 left, the last millisecond of 1969-12-31.
  if (rest < 0) {
    rest += 86400000;
    --days;
  }
  DateTime value;
  CivilFromDays(days, value.year, value.month, value.day);
  value.hour = static_cast<int>(rest / 3600000);
  value.minute = static_cast<int>(rest / 60000 % 60);
  value.second = static_cast<int>(rest / 1000 % 60);
  value.millisecond = static_cast<int>(rest % 1000);
  // Adding 11 keeps the sum positive for days before 1970: day 0 gives 4, and day -1 gives 10 % 7
  // = 3, a Wednesday.
  value.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  value.dayOfYear = static_cast<int>(days - DaysFromCivil(value.year, 1, 1)) + 1;
  return value;
}

std::int64_t WallClock::ToUnixMilliseconds(const DateTime& value) {
  // dayOfWeek and dayOfYear are not read. The time fields are simply added up, so hour 24 means
  // midnight of the next day.
  const std::int64_t days = DaysFromCivil(value.year, value.month, value.day);
  return days * 86400000 + value.hour * 3600000LL + value.minute * 60000LL + value.second * 1000LL +
         value.millisecond;
}

DateTime WallClock::UtcNow() const {
  return FromUnixMilliseconds(UnixMilliseconds());
}

DateTime WallClock::LocalNow() const {
  const std::int64_t now = UnixMilliseconds();
  return FromUnixMilliseconds(now + LocalOffsetSeconds(now) * 1000LL);
}

void ManualWallClock::SetUtc(int year, int month, int day, int hour, int minute, int second) {
  DateTime value;
  value.year = year;
  value.month = month;
  value.day = day;
  value.hour = hour;
  value.minute = minute;
  value.second = second;
  now_ = ToUnixMilliseconds(value);
}

}  // namespace platform
