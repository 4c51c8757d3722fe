/*
 * Measures a label for the layout system and draws it, both through LayoutText. A layout pass
 * records the drawing scale, the preferred sizes are measured at that scale, and Populate lays the
 * text out in its final rectangle and turns the segments into quads. Layouts are in pixels with y
 * running down from the top, while results and quads are in canvas units with y running up, hence
 * the divisions by the scale.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout_pass.h"
#include "platform/ui/ui_tree.h"

namespace platform {
namespace {

// Only the space character counts, and empty text is blank too.
bool Blank(const std::string& text) {
  for (char c : text) {
    if (c != ' ') return false;
  }
  return true;
}

}  // namespace

TextLayoutSettings Text::Settings(Vector2 size, float pixelsPerUnit) const {
  TextLayoutSettings settings;
  settings.text = text_;
  settings.richText = rich_text_;
  settings.fontSize = font_size_;
  settings.style = font_style_;
  settings.alignment = alignment_;
  settings.horizontalOverflow = horizontal_overflow_;
  settings.verticalOverflow = vertical_overflow_;
  settings.lineSpacing = line_spacing_;
  settings.size = size;
  settings.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  settings.bestFit = best_fit_;
  settings.bestFitMinSize = best_fit_min_;
  settings.bestFitMaxSize = best_fit_max_;
  return settings;
}

// Comparing the whole settings is what notices a change, so the setters need not invalidate
// anything. A miss overwrites the layout in place, so a returned reference shows the new content
// after the next call with other settings on the same cache.
const TextLayout& Text::Cached(Cache& cache, const TextLayoutSettings& settings) const {
  if (!cache.valid || !(cache.settings == settings)) {
    cache.settings = settings;
    cache.layout = LayoutText(settings);
    cache.valid = true;
  }
  return cache.layout;
}

const TextLayout& Text::Layout(Vector2 size, float pixelsPerUnit) const {
  return Cached(draw_cache_, Settings(size, pixelsPerUnit));
}

float Text::CanvasScale() const {
  // Until a layout pass has recorded a scale, the parent canvas supplies it, or 1 without a
  // canvas.
  if (layout_ppu_ > 0) return layout_ppu_;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

float Text::preferredWidth() const {
  const float ppu = CanvasScale();
  // The size can be zero because neither direction limits the text: wrapping would break it at
  // zero width, and truncating would drop all lines but the first. A fixed alignment keeps an
  // alignment change from causing a new measurement.
  TextLayoutSettings settings = Settings({0, 0}, ppu);
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  settings.bestFit = false;
  settings.alignment = TextAnchor::UpperLeft;
  return Cached(width_cache_, settings).width / ppu;
}

float Text::preferredHeight() const {
  const float ppu = CanvasScale();
  const RectTransform* rect = rectTransform();
  const float width = rect != nullptr ? rect->rect().width : 0;
  // Wrapping depends on the rect's width now, so the width must be settled first. At scale 2, a
  // width of 300 units wraps at 600 pixels, and a result 120 pixels high is returned as 60.
  TextLayoutSettings settings = Settings({width, 0}, ppu);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  settings.bestFit = false;
  settings.alignment = TextAnchor::UpperLeft;
  return Cached(height_cache_, settings).height / ppu;
}

// The text is measured at the scale it is drawn at: a parent scaled below its canvas (a frame
// fitted around a banner, say) draws it at other pixel sizes, which wrap it elsewhere.
void Text::CalculateLayoutInputHorizontal(LayoutPass& pass) {
  layout_ppu_ =
      DrawPixelsPerUnit(pass.pixelsPerUnit(), pass.pixelsPerUnit() * pass.scaleInCanvas());
}
// Recorded again here so that preferredHeight uses the scale of the vertical pass.
void Text::CalculateLayoutInputVertical(LayoutPass& pass) {
  layout_ppu_ =
      DrawPixelsPerUnit(pass.pixelsPerUnit(), pass.pixelsPerUnit() * pass.scaleInCanvas());
}

void Text::CollectUiParts(UiParts& parts) {
  Graphic::CollectUiParts(parts);
  parts.AddSource(this);
}

void Text::SetCaret(int index, Color color, float width) {
  caret_index_ = index;
  caret_color_ = color;
  caret_width_ = width;
}

void Text::Populate(DrawContext& context, const Rect& rect) {
  const float ppu = context.pixelsPerUnit();
  const TextLayout& layout = Layout(rect.size(), ppu);
  std::vector<Rect> locals;
  std::vector<TextureSource> sources;
  std::vector<Color> colors;
  for (const TextSegment& segment : layout.segments) {
    if (segment.text.empty() || Blank(segment.text)) continue;
    Color base = color();
    if (segment.color.has_value()) {
      // A rich text colour replaces the label's red, green and blue, but its alpha is multiplied:
      // 0.5 in a label at 0.5 gives 0.25. Fading the label thus fades its coloured parts too.
      base = {segment.color->r, segment.color->g, segment.color->b, segment.color->a * base.a};
    }
    const Color tinted = DrawColor(base, context);
    if (tinted.a <= 0) continue;
    TextureSource source;
    source.kind = TextureSource::Kind::Text;
    // This points into the cached layout, so draw_cache_ must not be laid out anew while the
    // sources are in use.
    source.text = &segment.text;
    source.face = static_cast<int>(segment.style);
    source.pixelSize = segment.pixelSize;
    // The quad's y is its bottom edge: a segment at y 10 and 40 pixels high, at scale 2, starts 25
    // units below the top of the rect. The three vectors grow together, so one index fits them
    // all.
    locals.push_back({rect.x + segment.x / ppu - scroll_offset_,
                      rect.yMax() - (segment.y + static_cast<float>(segment.height)) / ppu,
                      static_cast<float>(segment.width) / ppu,
                      static_cast<float>(segment.height) / ppu});
    sources.push_back(source);
    colors.push_back(tinted);
  }
  // Lines and runs of one colour draw as one texture; colours of their own, one by one.
  if (!colors.empty() && std::all_of(colors.begin(), colors.end(),
                                     [&](const Color& c) { return c == colors.front(); })) {
    context.TextRuns(locals, sources, colors.front());
  } else {
    for (std::size_t i = 0; i < locals.size(); ++i)
      context.Quad(locals[i], {0, 0, 1, 1}, colors[i], sources[i]);
  }
  // Empty text still has one line in its layout, so an empty field can show its caret.
  if (caret_index_ >= 0 && !layout.lines.empty()) {
    int line_index = 0;
    const float x = layout.CaretX(caret_index_, &line_index);
    const TextLine& line =
        layout.lines[std::clamp(line_index, 0, static_cast<int>(layout.lines.size()) - 1)];
    // The caret is at least one pixel wide: at scale 0.25 a width of 3 units would be 0.75 pixels,
    // so 4 units are used.
    const float width = std::max(caret_width_, 1.0f / ppu);
    const Rect caret{rect.x + x / ppu - scroll_offset_ - width / 2,
                     rect.yMax() - (line.top + line.height) / ppu, width, line.height / ppu};
    context.Quad(caret, {0, 0, 1, 1}, DrawColor(caret_color_, context), TextureSource::None());
  }
}

}  // namespace platform
