#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout_interfaces.h"
#include "platform/ui/text_layout.h"

namespace platform {

// A label in DejaVu Sans. fontSize is in canvas units; the text is rasterised at the pixel size
// it shows at, so it stays crisp at any window size. With richText the tags <b>, <i>,
// <color=...> and <size=...> style parts of it (see ParseRichText); text is UTF-8, and
// characters the font lacks show as U+FFFD.
class Text : public Graphic, public LayoutSource {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string value) { text_ = std::move(value); }
  float fontSize() const { return font_size_; }
  void SetFontSize(float value) { font_size_ = std::max(1.0f, value); }
  FontStyle fontStyle() const { return font_style_; }
  void SetFontStyle(FontStyle value) { font_style_ = value; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor value) { alignment_ = value; }
  HorizontalWrapMode horizontalOverflow() const { return horizontal_overflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode value) { horizontal_overflow_ = value; }
  VerticalWrapMode verticalOverflow() const { return vertical_overflow_; }
  void SetVerticalOverflow(VerticalWrapMode value) { vertical_overflow_ = value; }
  float lineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float value) { line_spacing_ = value; }
  bool richText() const { return rich_text_; }
  void SetRichText(bool value) { rich_text_ = value; }
  bool resizeTextForBestFit() const { return best_fit_; }
  void SetResizeTextForBestFit(bool value) { best_fit_ = value; }
  int resizeTextMinSize() const { return best_fit_min_; }
  void SetResizeTextMinSize(int value) { best_fit_min_ = std::max(1, value); }
  int resizeTextMaxSize() const { return best_fit_max_; }
  void SetResizeTextMaxSize(int value) { best_fit_max_ = std::max(1, value); }

  // The width of the widest line unwrapped, and the height wrapped at the current width, in
  // canvas units.
  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  void CalculateLayoutInputHorizontal(LayoutPass& pass) override;
  void CalculateLayoutInputVertical(LayoutPass& pass) override;

  // The text laid out in this rectangle size at this scale (cached until something changes).
  const TextLayout& Layout(Vector2 size, float pixelsPerUnit) const;

  // For an input field: a caret before code point `index` (-1: none), and a horizontal
  // scroll of the text in canvas units.
  void SetCaret(int index, Color color, float width);
  int caretIndex() const { return caret_index_; }
  void SetScrollOffset(float offset) { scroll_offset_ = offset; }
  float scrollOffset() const { return scroll_offset_; }

  void Populate(DrawContext& context, const Rect& rect) override;
  void CollectUiParts(UiParts& parts) override;

 private:
  TextLayoutSettings Settings(Vector2 size, float pixelsPerUnit) const;
  float CanvasScale() const;

  std::string text_;
  float font_size_ = 36;
  FontStyle font_style_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal_overflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_overflow_ = VerticalWrapMode::Truncate;
  float line_spacing_ = 1;
  bool rich_text_ = true;
  bool best_fit_ = false;
  int best_fit_min_ = 10;
  int best_fit_max_ = 40;

  int caret_index_ = -1;
  Color caret_color_ = Color::Black();
  float caret_width_ = 3;
  float scroll_offset_ = 0;

  // Layouts: for drawing, and for the two preferred sizes.
  struct Cache {
    TextLayoutSettings settings;
    TextLayout layout;
    bool valid = false;
  };
  mutable Cache draw_cache_;
  mutable Cache width_cache_;
  mutable Cache height_cache_;
  const TextLayout& Cached(Cache& cache, const TextLayoutSettings& settings) const;
  float layout_ppu_ = 0;  // the scale the last layout pass used
};

}  // namespace platform
