/*
 * Parses a level list into eight parallel lists of places, and writes single entries back as text.
 * The work goes down in steps: ReadLevelList cuts lines, ReadLine cuts at commas, ReadEntry cuts
 * at colons and checks the numbers. A failure at the bottom travels back up and ends the reading.
 * Each line is first gathered in its own LineLevel, so a line that fails half way leaves nothing
 * in the result.
 */
#include "carrom/levels/level_list.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "carrom/coins/coin_kinds.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"

namespace carrom {
namespace {

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// An optional minus, digits, and an optional point followed by digits: nothing else (no
// exponent, no plus, no spaces, no local decimal comma).
std::optional<float> DecimalNumber(std::string_view text) {
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  const std::size_t point = rest.find('.');
  // The form is checked by hand because from_chars alone would also take exponents and words such
  // as "inf". "-1.25" passes, while ".5", "5." and "1e3" are refused. Without a point, the substr
  // takes the whole rest.
  if (!IsDigits(rest.substr(0, point))) return std::nullopt;
  if (point != std::string_view::npos && !IsDigits(rest.substr(point + 1))) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> WholeNumber(std::string_view text) {
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (!IsDigits(digits)) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone do not make an int: 99999999999 passes the check above and is refused here as out
  // of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The pieces of one line, or none when an entry in it is not readable.
struct LineLevel {
  LevelLayouts::Places black, white, sp1, sp2, sp3, sq1, sq2, sq3;

  // The list that a type's places go to, or null for a type without one, which makes the caller
  // skip the entry and keep the line. The pointer leads into this object.
  LevelLayouts::Places* ListFor(int type) {
    switch (type) {
      case 0:  // the white coins' list: the codes 0 and 1 read crosswise
        return &white;
      case 1:
        return &black;
      case CoinKind::TYPE_OBSTACLE_SP1:
        return &sp1;
      case CoinKind::TYPE_OBSTACLE_SP2:
        return &sp2;
      case CoinKind::TYPE_OBSTACLE_SP3:
        return &sp3;
      case CoinKind::TYPE_OBSTACLE_SQ1:
        return &sq1;
      case CoinKind::TYPE_OBSTACLE_SQ2:
        return &sq2;
      case CoinKind::TYPE_OBSTACLE_SQ3:
        return &sq3;
      default:
        return nullptr;
    }
  }
};

// Reads one entry into the line's lists; false when it ends the reading.
bool ReadEntry(std::string_view entry, LineLevel& level) {
  std::string_view fields[4];
  std::string_view rest = entry;
  // Running out of colons is an error before the fourth field and the normal end at it. For
  // "0.5:0:0.2:3:9" the fields are 0.5, 0, 0.2 and 3, and the 9 is never looked at.
  for (int i = 0; i < 4; ++i) {
    const std::size_t colon = rest.find(':');
    fields[i] = rest.substr(0, colon);
    if (colon == std::string_view::npos) {
      if (i < 3) return false;
      break;
    }
    rest.remove_prefix(colon + 1);
  }
  const std::optional<int> type = WholeNumber(fields[3]);
  const std::optional<float> x = DecimalNumber(fields[0]);
  const std::optional<float> z = DecimalNumber(fields[2]);
  // Checked before the type is looked up, so a bad x or z refuses the line even when its type has
  // no list.
  if (!type || !x || !z) return false;
  if (LevelLayouts::Places* list = level.ListFor(*type)) list->push_back({*x, *z});
  return true;
}

// A line of nothing but commas gives a level without pieces, not a failure.
std::optional<LineLevel> ReadLine(std::string_view line) {
  LineLevel level;
  while (!line.empty()) {
    const std::size_t comma = line.find(',');
    const std::string_view entry = line.substr(0, comma);
    if (!entry.empty() && !ReadEntry(entry, level)) return std::nullopt;
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return level;
}

}  // namespace

// The pointers lead to this object's own members, so they must not outlive it.
std::vector<const LevelLayouts::PerLevel*> LevelLayouts::Obstacles() const {
  return {&osp1, &osp2, &osp3, &osq1, &osq2, &osq3};
}

LevelLayouts ReadLevelList(std::string_view text) {
  LevelLayouts layouts;
  // Counted over the whole text before any line is read, so an early end does not change it. Two
  // level lines that both end in a line feed give 3.
  layouts.totalLevels = 1;
  for (char c : text)
    layouts.totalLevels += c == '\n' ? 1 : 0;
  int lineNumber = 0;
  while (true) {
    const std::size_t feed = text.find('\n');
    std::string_view line = text.substr(0, feed);
    ++lineNumber;
    // Without this, the carriage return would stay on the type of the line's last entry and make
    // the line unreadable.
    if (feed != std::string_view::npos && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    // An empty line adds no level but has already been counted in lineNumber, so the warning gives
    // the line's true position in the text.
    if (!line.empty()) {
      std::optional<LineLevel> level = ReadLine(line);
      if (!level) {
        platform::Log::Warningf("Level list: line {} is not readable, the reading ends there: {}",
                                lineNumber, platform::LogValue(line, 200));
        break;
      }
      // All eight lists grow together, also by empty entries, so one index means the same level in
      // each of them and Count can ask blackCoins alone.
      layouts.blackCoins.push_back(std::move(level->black));
      layouts.whiteCoins.push_back(std::move(level->white));
      layouts.osp1.push_back(std::move(level->sp1));
      layouts.osp2.push_back(std::move(level->sp2));
      layouts.osp3.push_back(std::move(level->sp3));
      layouts.osq1.push_back(std::move(level->sq1));
      layouts.osq2.push_back(std::move(level->sq2));
      layouts.osq3.push_back(std::move(level->sq3));
    }
    if (feed == std::string_view::npos) break;
    text.remove_prefix(feed + 1);
  }
  return layouts;
}

// The second field is a fixed 0, as the reader skips it. The place {1.256, -0.4} with type 3
// becomes "1.26:0:-0.40:3".
std::string LevelEntryText(LevelPlace place, int type) {
  return fmt::format("{:.2f}:0:{:.2f}:{}", place.x, place.z, type);
}

}  // namespace carrom
