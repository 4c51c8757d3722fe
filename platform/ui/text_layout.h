#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/font_library.h"

namespace platform {

// Where text sits in its rectangle, and where children sit in a layout group.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
  std::string text;
  bool richText = true;
  float fontSize = 36;  // canvas units
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  Vector2 size;  // the rectangle, canvas units
  float pixelsPerUnit = 1;
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  bool operator==(const TextLayoutSettings&) const = default;
};

// One piece of one line in one face and colour. Positions are pixels from the rectangle's
// upper-left corner, y down, of the piece's raster (as the font draws it).
struct TextSegment {
  std::string text;
  FontStyle style = FontStyle::Normal;
  int pixelSize = 0;
  std::optional<Color> color;
  float x = 0;
  float y = 0;
  int width = 0;
  int height = 0;
  int firstChar = 0;  // code point index in the text without its tags
  int charCount = 0;
  int line = 0;
};

struct TextLine {
  float top = 0;  // pixels from the rectangle's top
  float height = 0;
  float x = 0;  // where the line starts
  float width = 0;
  int firstChar = 0;
  int charCount = 0;
};

struct TextLayout {
  std::vector<TextSegment> segments;
  std::vector<TextLine> lines;
  float width = 0;     // the widest line, pixels
  float height = 0;    // every line, pixels
  float fontSize = 0;  // canvas units actually used (best fit may shrink it)
  bool fits = true;    // nothing was cut off vertically

  // The x (pixels from the rectangle's left) of the caret before code point `index`, on its
  // line; and the line's top and height. For an index past the end, after the last character.
  float CaretX(int index, int* lineIndex = nullptr) const;
  // The code point index nearest to x on a line.
  int IndexAt(int line, float x) const;
};

TextLayout LayoutText(const TextLayoutSettings& settings);

}  // namespace platform
