#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/ui/rich_text.h"
#include "platform/ui/utf8.h"

namespace platform {
namespace {

FontStyle FaceOf(bool bold, bool italic) {
  if (bold && italic) return FontStyle::BoldAndItalic;
  if (bold) return FontStyle::Bold;
  if (italic) return FontStyle::Italic;
  return FontStyle::Normal;
}

struct Run {
  FontStyle face;
  int pixelSize;
  std::optional<Color> color;
  FontMetrics metrics;
};

// The width of the rest of a word cut at a line's end, measured only if it is needed.
constexpr int kUnmeasured = -1;

// A stretch of one style is measured whole up to this many bytes, then a new one starts where it
// ends: past a few hundred glyphs the whole and its parts agree to a pixel or so, and a line of
// thousands of tiny glyphs would otherwise measure all of them again for every word.
constexpr std::size_t kLongestMeasuredStretch = 128;

struct Atom {
  int run = 0;
  std::string text;
  int chars = 0;
  int firstChar = 0;
  int width = 0;  // or kUnmeasured
  enum class Kind { Word, Space, Newline } kind = Kind::Word;
};

// `x` is the line's end just before the atom was added, in pixels from the line's start; alignment
// is added only at the end.
struct Placed {
  int atom;
  float x;
};

struct LineDraft {
  std::vector<Placed> placed;
  int run = 0;             // for the metrics of an empty line
  float contentWidth = 0;  // up to the end of the last word
};

int Measure(const Run& run, std::string_view text) {
  return FontLibrary::Instance().MeasureWidth(run.face, run.pixelSize, text);
}

// Splits an atom after `chars` code points; the first part stays in `atom`. The rest is left
// unmeasured: a long word is cut a line at a time, and measuring each rest would measure the word
// again for every line.
Atom SplitAtom(Atom& atom, int chars, const Run& run) {
  const std::size_t offset = utf8::OffsetOf(atom.text, static_cast<std::size_t>(chars));
  Atom rest = atom;
  rest.text = atom.text.substr(offset);
  rest.chars = atom.chars - chars;
  rest.firstChar = atom.firstChar + chars;
  rest.width = kUnmeasured;
  atom.text.resize(offset);
  atom.chars = chars;
  atom.width = Measure(run, atom.text);
  return rest;
}

// The most code points of the atom that fit in `space` pixels (at least one). The prefixes tried
// first double in length, so the cost follows the part that fits, not the whole atom.
int FittingChars(const Atom& atom, const Run& run, float space) {
  auto fits = [&](int chars) {
    const std::size_t offset = utf8::OffsetOf(atom.text, static_cast<std::size_t>(chars));
    return Measure(run, std::string_view(atom.text).substr(0, offset)) <= space + 0.5f;
  };
  int best = 1;
  int beyond = 2;  // the shortest prefix not known to fit
  while (beyond <= atom.chars && fits(beyond)) {
    best = beyond;
    beyond *= 2;
  }
  int low = best + 1;
  int high = std::min(beyond - 1, atom.chars);
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    if (fits(middle)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return best;
}

struct Attempt {
  TextLayout layout;
  // Set when a word was cut across lines; best fit with wrapping takes that as a sign that the
  // size is too large.
  bool brokeWord = false;
};

Attempt LayoutAt(const TextLayoutSettings& settings, float fontSize) {
  Attempt attempt;
  TextLayout& layout = attempt.layout;
  layout.fontSize = fontSize;
  FontLibrary& fonts = FontLibrary::Instance();
  const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
  const bool base_bold =
      settings.style == FontStyle::Bold || settings.style == FontStyle::BoldAndItalic;
  const bool base_italic =
      settings.style == FontStyle::Italic || settings.style == FontStyle::BoldAndItalic;

  std::vector<RichTextRun> rich;
  if (settings.richText) {
    rich = ParseRichText(settings.text, fontSize, base_bold, base_italic);
  } else if (!settings.text.empty()) {
    rich.push_back({settings.text, base_bold, base_italic, std::nullopt, fontSize});
  }

  std::vector<Run> runs;
  std::vector<Atom> atoms;
  int next_char = 0;
  auto make_run = [&](bool bold, bool italic, std::optional<Color> color, float size) {
    Run run;
    run.face = FaceOf(bold, italic);
    run.pixelSize = std::max(1, static_cast<int>(std::lround(size * ppu)));
    run.color = color;
    run.metrics = fonts.Metrics(run.face, run.pixelSize);
    runs.push_back(run);
  };
  make_run(base_bold, base_italic, std::nullopt, fontSize);  // run 0: the text's own style
  for (const RichTextRun& part : rich) {
    make_run(part.bold, part.italic, part.color, part.size);
    const int run_index = static_cast<int>(runs.size()) - 1;
    const std::string clean = fonts.Sanitize(runs.back().face, part.text);
    std::size_t offset = 0;
    while (offset < clean.size()) {
      const char c = clean[offset];
      Atom atom;
      atom.run = run_index;
      atom.firstChar = next_char;
      if (c == '\n') {
        atom.kind = Atom::Kind::Newline;
        atom.chars = 1;
        ++offset;
      } else {
        atom.kind = c == ' ' ? Atom::Kind::Space : Atom::Kind::Word;
        const std::size_t start = offset;
        while (offset < clean.size() && clean[offset] != '\n' &&
               (clean[offset] == ' ') == (atom.kind == Atom::Kind::Space)) {
          utf8::Next(clean, offset);
          ++atom.chars;
        }
        atom.text = clean.substr(start, offset - start);
        atom.width = Measure(runs[run_index], atom.text);
      }
      next_char += atom.chars;
      atoms.push_back(std::move(atom));
    }
  }

  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  const float max_width = std::max(0.0f, settings.size.x * ppu);
  std::vector<LineDraft> drafts(1);
  // Where the line ends so far. A stretch of one style is measured as a whole, as it is drawn,
  // so that the next stretch starts where the drawn one ends (hinting makes a whole differ from
  // the sum of its words).
  struct Cursor {
    float end = 0;
    float segmentStart = 0;
    int segmentRun = -1;
    std::string segmentText;
  };
  Cursor cursor;
  auto advance = [&](Cursor& c, const Atom& atom) {
    if (atom.run != c.segmentRun ||
        c.segmentText.size() + atom.text.size() > kLongestMeasuredStretch) {
      c.segmentStart = c.end;
      c.segmentRun = atom.run;
      c.segmentText.clear();
    }
    c.segmentText += atom.text;
    c.end = c.segmentStart + static_cast<float>(Measure(runs[atom.run], c.segmentText));
  };
  float x = 0;  // kept equal to cursor.end
  std::vector<int> pending_spaces;
  auto new_line = [&](int run) {
    drafts.push_back({});
    drafts.back().run = run;
    cursor = Cursor{};
    x = 0;
  };
  auto place = [&](int index) {
    drafts.back().placed.push_back({index, cursor.end});
    advance(cursor, atoms[index]);
    x = cursor.end;
    if (atoms[index].kind == Atom::Kind::Word) drafts.back().contentWidth = x;
  };
  auto place_pending = [&] {
    for (int space : pending_spaces)
      place(space);
    pending_spaces.clear();
  };
  // The pending spaces and the word [from, to) placed on a copy of the line, to keep if it fits.
  struct Trial {
    Cursor cursor;
    std::vector<Placed> placed;
  };
  auto try_word = [&](std::size_t from, std::size_t to) {
    Trial trial{cursor, {}};
    auto add = [&](std::size_t index) {
      trial.placed.push_back({static_cast<int>(index), trial.cursor.end});
      advance(trial.cursor, atoms[index]);
    };
    for (int space : pending_spaces)
      add(static_cast<std::size_t>(space));
    for (std::size_t k = from; k < to; ++k)
      add(k);
    return trial;
  };

  for (std::size_t i = 0; i < atoms.size();) {
    Atom& atom = atoms[i];
    if (atom.kind == Atom::Kind::Newline) {
      place_pending();
      drafts.back().run = drafts.back().placed.empty() ? atom.run : drafts.back().run;
      new_line(atom.run);
      ++i;
      continue;
    }
    if (atom.kind == Atom::Kind::Space) {
      pending_spaces.push_back(static_cast<int>(i));
      ++i;
      continue;
    }
    // A word: the atoms up to the next space or line break, whatever their style.
    std::size_t end = i;
    float word_width = 0;
    while (end < atoms.size() && atoms[end].kind == Atom::Kind::Word) {
      word_width += static_cast<float>(atoms[end].width);
      ++end;
    }
    const bool longer_than_a_line = wrap && word_width > max_width + 0.5f;
    if (wrap && !drafts.back().placed.empty()) {
      Trial trial = try_word(i, end);
      if (trial.cursor.end > max_width + 0.5f) {
        pending_spaces.clear();  // a break swallows the spaces before it
        new_line(atom.run);
      } else if (!longer_than_a_line) {
        // It fits as measured: keep the trial rather than measure the line again.
        LineDraft& line = drafts.back();
        line.placed.insert(line.placed.end(), trial.placed.begin(), trial.placed.end());
        pending_spaces.clear();
        cursor = std::move(trial.cursor);
        x = cursor.end;
        line.contentWidth = x;
        i = end;
        continue;
      } else {
        place_pending();
      }
    } else {
      place_pending();
    }
    if (longer_than_a_line) {
      // Longer than a whole line: cut it where the line ends.
      for (std::size_t k = i; k < end;) {
        Atom& piece = atoms[k];
        const float room = max_width - x;
        if (piece.width != kUnmeasured && static_cast<float>(piece.width) <= room + 0.5f) {
          place(static_cast<int>(k));
          ++k;
          continue;
        }
        if (x > 0 && room < 1) {
          new_line(piece.run);
          continue;
        }
        const int fitting = FittingChars(piece, runs[piece.run], room);
        if (fitting >= piece.chars) {
          place(static_cast<int>(k));
          ++k;
          continue;
        }
        attempt.brokeWord = true;
        Atom rest = SplitAtom(piece, fitting, runs[piece.run]);
        place(static_cast<int>(k));
        atoms.insert(atoms.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(rest));
        ++end;
        ++k;
        new_line(atoms[k].run);
      }
      i = end;
      continue;
    }
    for (std::size_t k = i; k < end; ++k)
      place(static_cast<int>(k));
    i = end;
  }
  place_pending();

  // Lines and their pieces.
  float top = 0;
  float last_height = 0;
  for (std::size_t line_index = 0; line_index < drafts.size(); ++line_index) {
    const LineDraft& draft = drafts[line_index];
    FontMetrics metrics = runs[std::min<std::size_t>(draft.run, runs.size() - 1)].metrics;
    if (!draft.placed.empty()) metrics = {};
    for (const Placed& placed : draft.placed) {
      const FontMetrics& m = runs[atoms[placed.atom].run].metrics;
      metrics.ascent = std::max(metrics.ascent, m.ascent);
      metrics.descent = std::max(metrics.descent, m.descent);
      metrics.lineSkip = std::max(metrics.lineSkip, m.lineSkip);
    }
    TextLine line;
    line.top = top;
    line.height = static_cast<float>(metrics.height());
    line.width = draft.contentWidth;
    if (!draft.placed.empty()) {
      line.firstChar = atoms[draft.placed.front().atom].firstChar;
      const Atom& last = atoms[draft.placed.back().atom];
      line.charCount = last.firstChar + last.chars - line.firstChar;
    } else {
      line.firstChar =
          line_index == 0 ? 0 : layout.lines.back().firstChar + layout.lines.back().charCount;
    }
    const int line_number = static_cast<int>(layout.lines.size());
    for (std::size_t p = 0; p < draft.placed.size();) {
      const Atom& first = atoms[draft.placed[p].atom];
      TextSegment segment;
      segment.style = runs[first.run].face;
      segment.pixelSize = runs[first.run].pixelSize;
      segment.color = runs[first.run].color;
      segment.x = draft.placed[p].x;
      segment.y = top + static_cast<float>(metrics.ascent - runs[first.run].metrics.ascent);
      segment.firstChar = first.firstChar;
      segment.line = line_number;
      std::size_t q = p;
      while (q < draft.placed.size() && atoms[draft.placed[q].atom].run == first.run) {
        const Atom& atom = atoms[draft.placed[q].atom];
        segment.text += atom.text;
        segment.charCount = atom.firstChar + atom.chars - segment.firstChar;
        ++q;
      }
      segment.width = Measure(runs[first.run], segment.text);
      segment.height = runs[first.run].metrics.height();
      layout.segments.push_back(std::move(segment));
      p = q;
    }
    layout.lines.push_back(line);
    last_height = line.height;
    top += static_cast<float>(metrics.lineSkip) * settings.lineSpacing;
    layout.width = std::max(layout.width, line.width);
  }
  layout.height = layout.lines.empty() ? 0 : layout.lines.back().top + last_height;

  // Lines below the rectangle go, but the first line always shows.
  const float max_height = settings.size.y * ppu;
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    std::size_t keep = layout.lines.size();
    for (std::size_t l = 1; l < layout.lines.size(); ++l) {
      if (layout.lines[l].top + layout.lines[l].height > max_height + 0.5f) {
        keep = l;
        break;
      }
    }
    if (keep < layout.lines.size()) {
      layout.fits = false;
      layout.lines.resize(keep);
      std::erase_if(layout.segments,
                    [keep](const TextSegment& s) { return s.line >= static_cast<int>(keep); });
      layout.height = layout.lines.back().top + layout.lines.back().height;
      layout.width = 0;
      for (const TextLine& line : layout.lines)
        layout.width = std::max(layout.width, line.width);
    }
  }
  if (layout.height > max_height + 0.5f) layout.fits = false;

  const int anchor = static_cast<int>(settings.alignment);
  const float h_align = static_cast<float>(anchor % 3) * 0.5f;
  const float v_align = static_cast<float>(anchor / 3) * 0.5f;
  const float v_offset = std::round((max_height - layout.height) * v_align);
  for (TextLine& line : layout.lines) {
    line.x = std::round((max_width - line.width) * h_align);
    line.top += v_offset;
  }
  for (TextSegment& segment : layout.segments) {
    segment.x = std::round(segment.x + layout.lines[segment.line].x);
    segment.y = std::round(segment.y + v_offset);
  }
  return attempt;
}

}  // namespace

TextLayout LayoutText(const TextLayoutSettings& settings) {
  if (!settings.bestFit) return LayoutAt(settings, settings.fontSize).layout;
  const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
  // Puts the range in order and at 1 or more, so swapped or zero limits still give a size to try.
  int low = std::max(1, std::min(settings.bestFitMinSize, settings.bestFitMaxSize));
  int high = std::max(low, settings.bestFitMaxSize);
  // Used when no size fits.
  int best = low;
  TextLayoutSettings probe = settings;
  // Truncating would drop the lines that do not fit and hide the true height from the search.
  probe.verticalOverflow = VerticalWrapMode::Overflow;
  while (low <= high) {
    // From 10 to 40 the first try is 25; if it fits, the next is 33, otherwise 17.
    const int middle = (low + high) / 2;
    const Attempt attempt = LayoutAt(probe, static_cast<float>(middle));
    const bool fits_height = attempt.layout.height <= settings.size.y * ppu + 0.5f;
    const bool fits_width = settings.horizontalOverflow == HorizontalWrapMode::Wrap
                                ? !attempt.brokeWord
                                : attempt.layout.width <= settings.size.x * ppu + 0.5f;
    if (fits_height && fits_width) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  // Laid out again with the caller's own settings, so truncation applies if even the smallest size
  // is too tall.
  return LayoutAt(settings, static_cast<float>(best)).layout;
}

float TextLayout::CaretX(int index, int* lineIndex) const {
  const TextSegment* previous = nullptr;
  for (const TextSegment& segment : segments) {
    if (index < segment.firstChar) {
      if (lineIndex != nullptr) *lineIndex = segment.line;
      return segment.x;
    }
    if (index < segment.firstChar + segment.charCount) {
      if (lineIndex != nullptr) *lineIndex = segment.line;
      const std::size_t offset =
          utf8::OffsetOf(segment.text, static_cast<std::size_t>(index - segment.firstChar));
      // Measures the text before the caret with the segment's own face and size, rather than
      // adding up single characters.
      return segment.x + static_cast<float>(FontLibrary::Instance().MeasureWidth(
                             segment.style, segment.pixelSize,
                             std::string_view(segment.text).substr(0, offset)));
    }
    previous = &segment;
  }
  if (previous != nullptr) {
    if (lineIndex != nullptr) *lineIndex = previous->line;
    return previous->x + static_cast<float>(previous->width);
  }
  // No segments, as with empty text: the caret takes the aligned start of the last line.
  if (lineIndex != nullptr) *lineIndex = lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
  return lines.empty() ? 0 : lines.back().x;
}

int TextLayout::IndexAt(int line, float x) const {
  int best_index = 0;
  float best_distance = 1e30f;
  bool any = false;
  for (const TextSegment& segment : segments) {
    if (segment.line != line) continue;
    for (int k = 0; k <= segment.charCount; ++k) {
      const float caret = CaretX(segment.firstChar + k);
      const float distance = std::fabs(caret - x);
      if (distance < best_distance) {
        best_distance = distance;
        best_index = segment.firstChar + k;
        any = true;
      }
    }
  }
  // A line without segments gives its own first index; a line number out of range gives 0.
  if (!any && line >= 0 && line < static_cast<int>(lines.size())) return lines[line].firstChar;
  return best_index;
}

}  // namespace platform
