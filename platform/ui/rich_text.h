#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// A stretch of text in one style.
struct RichTextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // none: the Text's colour
  float size = 0;              // canvas units
  bool operator==(const RichTextRun&) const = default;
};

// Splits text at its style tags: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>,
// <color=name>, <size=N> (canvas units) and <size=N%>, each closed by its </...>. A closing tag
// ends the latest open tag of its kind; a tag left open runs to the end. Anything else that
// looks like a tag (an unknown name, a bad value, a closing tag with nothing open, a '<' with
// no '>') is kept as text.
std::vector<RichTextRun> ParseRichText(std::string_view text, float baseSize, bool baseBold,
                                       bool baseItalic);

// A colour from "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or one of the named colours (red,
// green, blue, white, black, yellow, cyan, magenta, grey/gray, orange, purple, brown, lime,
// maroon, navy, olive, silver, teal, aqua, fuchsia, darkblue, lightblue).
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace platform
