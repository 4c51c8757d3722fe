/*
 * Turns marked-up text into runs in one left-to-right scan. Plain characters gather in a pending
 * buffer, and a recognised tag closes that buffer into a run before it changes the style state, so
 * text takes the style in force where it stood. Bold and italic are depth counts, colours and
 * sizes are stacks, and each kind is tracked on its own, so tags of different kinds may cross. A
 * refused tag leaves state and buffer untouched and is copied through as characters.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/hex_digit.h"

namespace platform {
namespace {

// Counts the characters between the brackets: 64 may still be a tag, 65 is text.
constexpr std::size_t kLongestTag = 64;

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", Color::FromBytes(0, 255, 255)},        {"black", Color::FromBytes(0, 0, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},          {"brown", Color::FromBytes(165, 42, 42)},
    {"cyan", Color::FromBytes(0, 255, 255)},        {"darkblue", Color::FromBytes(0, 0, 160)},
    {"fuchsia", Color::FromBytes(255, 0, 255)},     {"green", Color::FromBytes(0, 128, 0)},
    {"grey", Color::FromBytes(128, 128, 128)},      {"gray", Color::FromBytes(128, 128, 128)},
    {"lightblue", Color::FromBytes(173, 216, 230)}, {"lime", Color::FromBytes(0, 255, 0)},
    {"magenta", Color::FromBytes(255, 0, 255)},     {"maroon", Color::FromBytes(128, 0, 0)},
    {"navy", Color::FromBytes(0, 0, 128)},          {"olive", Color::FromBytes(128, 128, 0)},
    {"orange", Color::FromBytes(255, 165, 0)},      {"purple", Color::FromBytes(128, 0, 128)},
    {"red", Color::FromBytes(255, 0, 0)},           {"silver", Color::FromBytes(192, 192, 192)},
    {"teal", Color::FromBytes(0, 128, 128)},        {"white", Color::FromBytes(255, 255, 255)},
    {"yellow", Color::FromBytes(255, 255, 0)},
};

// Takes off one pair of matching quotes; a lone quote or a mismatched pair stays, and the value
// then fails to parse.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "N" or "N%" of the current size; nullopt when not a positive number.
std::optional<float> ParseSize(std::string_view value, float current) {
  // Quotes come off before the percent sign is looked for, so a quoted 150% is still a percentage.
  value = Unquote(value);
  bool percent = false;
  if (!value.empty() && value.back() == '%') {
    percent = true;
    value.remove_suffix(1);
  }
  if (value.empty()) return std::nullopt;
  float number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole value must be used up, so 12px is refused; isfinite is needed because from_chars
  // also reads inf and nan.
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number) ||
      number <= 0) {
    return std::nullopt;
  }
  // With 20 in force, 150% gives 30.
  return percent ? current * number / 100.0f : number;
}

struct StyleState {
  int bold = 0;
  int italic = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
};

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') {
    const std::string_view hex = value.substr(1);
    // Digits are all checked first because pair and single do arithmetic on HexDigit's result
    // without looking for a negative one.
    for (char c : hex) {
      if (HexDigit(c) < 0) return std::nullopt;
    }
    auto pair = [&](std::size_t i) { return HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]); };
    // Repeats the digit, d * 16 + d: F gives 255 and 8 gives 136.
    auto single = [&](std::size_t i) { return HexDigit(hex[i]) * 17; };
    switch (hex.size()) {
      case 3:
        return Color::FromBytes(single(0), single(1), single(2));
      case 4:
        return Color::FromBytes(single(0), single(1), single(2), single(3));
      case 6:
        return Color::FromBytes(pair(0), pair(2), pair(4));
      case 8:
        return Color::FromBytes(pair(0), pair(2), pair(4), pair(6));
      default:
        return std::nullopt;
    }
  }
  const std::string name = Lower(value);
  for (const NamedColor& named : kNamedColors) {
    if (named.name == name) return named.color;
  }
  return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view text, float baseSize, bool baseBold,
                                       bool baseItalic) {
  std::vector<RichTextRun> runs;
  StyleState state;
  std::string pending;

  auto current = [&] {
    RichTextRun run;
    // The base flags are or-ed in, so no closing tag can switch them off.
    run.bold = baseBold || state.bold > 0;
    run.italic = baseItalic || state.italic > 0;
    if (!state.colors.empty()) run.color = state.colors.back();
    run.size = state.sizes.empty() ? baseSize : state.sizes.back();
    return run;
  };
  // Has to run before a state change, since the run's style is read from state here; afterwards
  // the gathered text would get the new style.
  auto flush = [&] {
    if (pending.empty()) return;
    RichTextRun run = current();
    run.text = std::move(pending);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    pending.clear();
    // Neighbours of equal style merge: an empty bold pair between a and c leaves one run, ac.
    if (!runs.empty()) {
      RichTextRun& last = runs.back();
      if (last.bold == run.bold && last.italic == run.italic && last.color == run.color &&
          last.size == run.size) {
        last.text += run.text;
        return;
      }
    }
    runs.push_back(std::move(run));
  };
  // Applies a tag's body (between '<' and '>'); false when it is no tag we know.
  auto apply = [&](std::string_view body) -> bool {
    if (body.empty()) return false;
    if (body.front() == '/') {
      const std::string name = Lower(body.substr(1));
      if (name == "b" && state.bold > 0) {
        flush();
        --state.bold;
        return true;
      }
      if (name == "i" && state.italic > 0) {
        flush();
        --state.italic;
        return true;
      }
      if (name == "color" && !state.colors.empty()) {
        flush();
        state.colors.pop_back();
        return true;
      }
      if (name == "size" && !state.sizes.empty()) {
        flush();
        state.sizes.pop_back();
        return true;
      }
      return false;
    }
    const std::size_t equals = body.find('=');
    const std::string name = Lower(body.substr(0, equals));
    if (equals == std::string_view::npos) {
      if (name == "b") {
        flush();
        ++state.bold;
        return true;
      }
      if (name == "i") {
        flush();
        ++state.italic;
        return true;
      }
      return false;
    }
    const std::string_view value = body.substr(equals + 1);
    if (name == "color") {
      const std::optional<Color> color = ParseTagColor(value);
      // The value is checked before flush, so a bad one neither splits the text nor changes the
      // style.
      if (!color) return false;
      flush();
      state.colors.push_back(*color);
      return true;
    }
    if (name == "size") {
      // A percentage is of the innermost open size: from base 20, 50% inside 50% gives 5.
      const float size_now = state.sizes.empty() ? baseSize : state.sizes.back();
      const std::optional<float> size = ParseSize(value, size_now);
      if (!size) return false;
      flush();
      state.sizes.push_back(*size);
      return true;
    }
    return false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '<') {
      const std::size_t close = text.find('>', i + 1);
      const std::size_t next_open = text.find('<', i + 1);
      // Another '<' before the '>' makes this one plain text, so in "1 < 2" followed by a bold tag
      // the tag is still found. apply comes last because it changes state.
      if (close != std::string_view::npos && close - i - 1 <= kLongestTag &&
          (next_open == std::string_view::npos || next_open > close) &&
          apply(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // Only this character is kept, and the scan goes on right after it, so the rest of a refused
    // tag follows as ordinary text.
    pending.push_back(c);
    ++i;
  }
  // Text after the last tag has not been turned into a run yet; empty input gives no runs.
  flush();
  return runs;
}

}  // namespace platform
