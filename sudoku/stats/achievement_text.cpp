/*
 * Makes a readable title from an achievement id's enum name by scanning it once from left to right
 * and copying out words and numbers.
 */
#include "sudoku/stats/achievement_text.h"

#include <string_view>

#include "platform/core/enum_name.h"

namespace hub {
namespace {

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatAchievement(AchievementID id) {
  const std::string name = platform::EnumName(id);
  std::string text;
  std::size_t at = 0;
  while (at < name.size()) {
    std::size_t end = at;
    if (IsUpper(name[at])) {
      // Each capital starts its own word, so "ABTest" would read "A B Test".
      end = at + 1;
      while (end < name.size() && IsLower(name[end]))
        ++end;
    } else if (IsDigit(name[at])) {
      while (end < name.size() && IsDigit(name[end]))
        ++end;
    } else {
      // Also drops lower-case letters that follow no capital: "10th" would give just "10".
      ++at;  // not part of any word
      continue;
    }
    if (!text.empty()) text += ' ';
    text.append(name, at, end - at);
    at = end;
  }
  return text;
}

}  // namespace hub
