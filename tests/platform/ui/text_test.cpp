/*
 * Checks the text code from the bottom up: splitting markup into styled runs, decoding UTF-8, font
 * faces and metrics, laying out lines, and last the Text component on a canvas. Most expectations
 * about layout are derived from widths and metrics measured in the same test, so they don't depend
 * on exact glyph sizes. The font library is one shared instance, and a test that changes its
 * directory has to put it back before it ends. LayoutText takes its whole input from a settings
 * value, so those tests need no canvas.
 */
#include <gtest/gtest.h>

#include "platform/ui/font_library.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/utf8.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

struct Run {
  // Not explicit, so that the tables below can write a run as a braced list. The default size of
  // 40 matches the base size passed to ParseRichText, which lets untouched runs leave it out.
  Run(std::string t, bool b = false, bool i = false, std::string c = "", float s = 40)
      : text(std::move(t)), bold(b), italic(i), color(std::move(c)), size(s) {}
  std::string text;
  bool bold;
  bool italic;
  std::string color;  // "" for none, else "r,g,b,a" in bytes
  float size;
};

// Writes a colour in the form that Run::color uses, with "" for no colour. Rounding returns the
// byte that the tag held: 128 / 255 comes back as 128.
std::string Bytes(const std::optional<Color>& color) {
  if (!color) return "";
  auto b = [](float c) { return std::to_string(static_cast<int>(std::lround(c * 255))); };
  return b(color->r) + "," + b(color->g) + "," + b(color->b) + "," + b(color->a);
}

struct ParseCase {
  const char* input;
  std::vector<Run> runs;
};

TEST(RichText, TagsSplitTheTextIntoStyledRuns) {
  // Sizes in percent apply to the size around them, not to the base: 90% of 40 is 36, and 50%
  // inside 50% is 10. Eight hex digits carry alpha, so 80 at the end reads as 128. A tag that
  // isn't understood stays in the text together with its closing tag.
  const ParseCase cases[] = {
      {"plain", {{"plain"}}},
      {"a <b>bold</b> word", {{"a "}, {"bold", true}, {" word"}}},
      {"<b>b<i>bi</i></b><i>i</i>", {{"b", true}, {"bi", true, true}, {"i", false, true}}},
      {"<color=#ff0000>red</color>", {{"red", false, false, "255,0,0,255"}}},
      {"<color=#FFD16680>x</color>", {{"x", false, false, "255,209,102,128"}}},
      {"<color=red>r</color><color=\"#00f\">b</color>",
       {{"r", false, false, "255,0,0,255"}, {"b", false, false, "0,0,255,255"}}},
      {"<size=20>s</size>n", {{"s", false, false, "", 20}, {"n"}}},
      {"<size=90%>\xe2\x9c\x93 ok</size>", {{"\xe2\x9c\x93 ok", false, false, "", 36}}},
      {"<size=50%><size=50%>q</size></size>", {{"q", false, false, "", 10}}},
      // Left open: runs to the end.
      {"<b>open", {{"open", true}}},
      // Not ours: kept as text.
      {"<u>under</u>", {{"<u>under</u>"}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>"}}},
      {"<size=-3>x", {{"<size=-3>x"}}},
      {"a < b and c > d", {{"a < b and c > d"}}},
      {"</b>stray", {{"</b>stray"}}},
      {"<b", {{"<b"}}},
      {"<<b>x</b>", {{"<"}, {"x", true}}},
      {"", {}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.input);
    const auto runs = ParseRichText(c.input, 40, false, false);
    // Must stop here on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].bold, c.runs[i].bold);
      EXPECT_EQ(runs[i].italic, c.runs[i].italic);
      EXPECT_EQ(Bytes(runs[i].color), c.runs[i].color);
      EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size);
    }
  }
}

TEST(RichText, ColoursReadAsTheTagsWriteThem) {
  EXPECT_EQ(Bytes(ParseTagColor("#6a8aa0")), "106,138,160,255");
  EXPECT_EQ(Bytes(ParseTagColor("#ffd166")), "255,209,102,255");
  // Short forms double each digit: f008 becomes ff 00 00 88, and 0x88 is 136.
  EXPECT_EQ(Bytes(ParseTagColor("#f008")), "255,0,0,136");
  EXPECT_EQ(Bytes(ParseTagColor("White")), "255,255,255,255");
  // Five digits match none of the accepted lengths.
  EXPECT_FALSE(ParseTagColor("#12345").has_value());
  EXPECT_FALSE(ParseTagColor("#gg0000").has_value());
  EXPECT_FALSE(ParseTagColor("").has_value());
}

TEST(Utf8, MalformedBytesReadAsReplacementsAndNothingIsLost) {
  // The literal is split because a hex escape takes in as many hex digits as follow it: written
  // together, "\xff" and "c" would be read as one escape.
  const std::string text =
      "a\xc3\xa9\xe2\x9c\x93\xf0\x9f\x98\x80"
      "b\xff"
      "c\xe2\x9c";
  const std::u32string decoded = utf8::Decode(text);
  // The stray 0xFF gives one replacement. The cut-off sequence at the end gives two, one for each
  // of its bytes, so the decoder does not fold them together.
  EXPECT_EQ(decoded, (std::u32string{U'a', U'\u00e9', U'\u2713', U'\U0001F600', U'b', 0xFFFD, U'c',
                                     0xFFFD, 0xFFFD}));
  EXPECT_EQ(utf8::Length("h\xc3\xa9llo"), 5u);
  EXPECT_EQ(utf8::OffsetOf("h\xc3\xa9llo", 2), 3u);
  EXPECT_EQ(utf8::Encode(U"\u2715"), "\xe2\x9c\x95");
}

TEST(Font, DejaVuSansIsFoundWithItsFaces) {
  FontLibrary& fonts = FontLibrary::Instance();
  ASSERT_TRUE(fonts.available());
  EXPECT_NE(fonts.FacePath(FontStyle::Normal).find("DejaVuSans"), std::string::npos);
  EXPECT_NE(fonts.FacePath(FontStyle::Bold).find("Bold"), std::string::npos);
  const FontMetrics metrics = fonts.Metrics(FontStyle::Normal, 100);
  // Lines step by about 1.16 times the font size. The wrapping test below relies on the same ratio
  // when it expects about 47 at size 40.
  EXPECT_NEAR(metrics.lineSkip, 116, 2);
  EXPECT_GT(fonts.MeasureWidth(FontStyle::Bold, 40, "Sudoku"),
            fonts.MeasureWidth(FontStyle::Normal, 40, "Sudoku"));
}

TEST(Font, GlyphsTheFontLacksBecomeReplacementCharacters) {
  FontLibrary& fonts = FontLibrary::Instance();
  // The texts the screens use are all there.
  for (const char* kept : {"\xe2\x9c\x93", "\xe2\x9c\x95", "\xe2\x80\xa6", "\xe2\x80\xa2",
                           "\xe2\x80\x94", "\xc3\xa9"}) {
    EXPECT_EQ(fonts.Sanitize(FontStyle::Normal, kept), kept);
  }
  // One missing character becomes one U+FFFD, however many bytes it had.
  EXPECT_EQ(fonts.Sanitize(FontStyle::Normal, "a\xe4\xb8\xadz"), "a\xef\xbf\xbdz");  // CJK
  // A tab turns into a space and other control characters are dropped, but newlines stay because
  // the layout breaks lines at them.
  EXPECT_EQ(fonts.Sanitize(FontStyle::Normal, "tab\there\x01\n"), "tab here\n");
}

TEST(Font, WithoutAFontTextMeasuresNothingAndSaysSo) {
  kvtest::Harness harness;
  // The harness's data folder holds no fonts, so the lookup fails.
  FontLibrary::SetFontDirectory(harness.dataDir());
  FontLibrary& fonts = FontLibrary::Instance();
  EXPECT_FALSE(fonts.available());
  EXPECT_EQ(fonts.MeasureWidth(FontStyle::Normal, 40, "hello"), 0);
  TextLayoutSettings settings;
  settings.text = "hello";
  settings.size = {500, 100};
  const TextLayout layout = LayoutText(settings);
  EXPECT_FLOAT_EQ(layout.width, 0);
  EXPECT_TRUE(harness.logs().Has("UI text is off"));
  // The directory is shared by the whole process. Without this reset, later tests would find no
  // font. The same reference is checked again, so Instance must go on using one object across the
  // change.
  FontLibrary::SetFontDirectory("");
  EXPECT_TRUE(fonts.available());
}

TextLayoutSettings Settings(const std::string& text, Vector2 size, float fontSize = 40) {
  TextLayoutSettings settings;
  settings.text = text;
  settings.size = size;
  settings.fontSize = fontSize;
  return settings;
}

TEST(TextLayoutTest, WrapsAtTheWidthAndBreaksAtNewlines) {
  const TextLayout one = LayoutText(Settings("The quick brown fox", {2000, 500}));
  ASSERT_EQ(one.lines.size(), 1u);
  const float full = one.width;

  // The width is taken from the measured line, so two lines are expected whatever the exact glyph
  // widths are.
  TextLayoutSettings narrow = Settings("The quick brown fox", {full * 0.6f, 500});
  const TextLayout wrapped = LayoutText(narrow);
  EXPECT_EQ(wrapped.lines.size(), 2u);
  // Half a pixel of slack allows for rounding.
  EXPECT_LE(wrapped.width, full * 0.6f + 0.5f);
  EXPECT_NEAR(wrapped.lines[1].top, wrapped.lines[0].top + 47, 2);

  narrow.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(LayoutText(narrow).lines.size(), 1u);

  // The empty line between the two newlines counts: a, b, blank, c.
  EXPECT_EQ(LayoutText(Settings("a\nb\n\nc", {500, 500})).lines.size(), 4u);
  // A word longer than the line is cut where the line ends.
  const TextLayout cut = LayoutText(Settings("Incomprehensibilities", {150, 500}));
  EXPECT_GE(cut.lines.size(), 3u);
  EXPECT_LE(cut.width, 150.5f);
}

TEST(TextLayoutTest, LinesBelowTheRectangleAreCutUnlessItOverflows) {
  // At size 40 a line takes about 47, so two lines need about 94 of the 100 and a third would need
  // about 141.
  TextLayoutSettings settings = Settings("one\ntwo\nthree", {500, 100});
  const TextLayout truncated = LayoutText(settings);
  EXPECT_EQ(truncated.lines.size(), 2u);
  EXPECT_FALSE(truncated.fits);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(LayoutText(settings).lines.size(), 3u);
  // The first line shows even in a rectangle too small for it.
  settings.verticalOverflow = VerticalWrapMode::Truncate;
  settings.size = {500, 5};
  EXPECT_EQ(LayoutText(settings).lines.size(), 1u);
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
  TextLayoutSettings settings = Settings("Hi", {400, 200});
  // Measured first, so the expected positions follow from the real size of the text. If it were 40
  // wide, the centred case would expect x = (400 - 40) / 2 = 180.
  const float width = LayoutText(settings).width;
  const float height = LayoutText(settings).height;
  struct Case {
    TextAnchor anchor;
    float x, top;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},
      {TextAnchor::MiddleCenter, std::round((400 - width) / 2), std::round((200 - height) / 2)},
      {TextAnchor::LowerRight, 400 - width, 200 - height},
  };
  for (const Case& c : cases) {
    settings.alignment = c.anchor;
    const TextLayout layout = LayoutText(settings);
    EXPECT_NEAR(layout.segments[0].x, c.x, 1) << static_cast<int>(c.anchor);
    EXPECT_NEAR(layout.lines[0].top, c.top, 1) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayoutTest, StylesMeasureAsTheyDraw) {
  const TextLayout layout =
      LayoutText(Settings("earn a <color=red>trophy</color> today", {2000, 100}));
  ASSERT_EQ(layout.segments.size(), 3u);
  for (std::size_t i = 1; i < layout.segments.size(); ++i) {
    // A segment must start exactly where the one before it ends, or a change of colour would open
    // a gap or an overlap in the line.
    EXPECT_FLOAT_EQ(layout.segments[i].x,
                    layout.segments[i - 1].x + static_cast<float>(layout.segments[i - 1].width));
  }
  const TextLayout sized = LayoutText(Settings("A<size=80>B</size>", {2000, 300}));
  ASSERT_EQ(sized.segments.size(), 2u);
  // Different sizes share the baseline.
  const FontMetrics small = FontLibrary::Instance().Metrics(FontStyle::Normal, 40);
  const FontMetrics big = FontLibrary::Instance().Metrics(FontStyle::Normal, 80);
  // A segment's y is its top, so y plus the ascent is the baseline. The smaller run has to start
  // lower for the two sums to agree.
  EXPECT_NEAR(sized.segments[0].y + small.ascent, sized.segments[1].y + big.ascent, 1);
}

TEST(TextLayoutTest, BestFitShrinksToFitAndCaretsFollowCharacters) {
  // The size of 40 set here is not what limits the result: with bestFit on, the search runs
  // between the two sizes below.
  TextLayoutSettings settings = Settings("A long title that must fit", {300, 60});
  settings.bestFit = true;
  settings.bestFitMinSize = 10;
  settings.bestFitMaxSize = 80;
  const TextLayout fitted = LayoutText(settings);
  EXPECT_LT(fitted.fontSize, 40);
  EXPECT_GE(fitted.fontSize, 10);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LE(fitted.height, 60.5f);

  const TextLayout line = LayoutText(Settings("abc", {500, 100}));
  EXPECT_FLOAT_EQ(line.CaretX(0), 0);
  EXPECT_GT(line.CaretX(1), 0);
  EXPECT_FLOAT_EQ(line.CaretX(3), static_cast<float>(line.segments[0].width));
  // One pixel to the right of the caret before c is still nearer to that caret than to the next,
  // so the index is 2.
  EXPECT_EQ(line.IndexAt(0, line.CaretX(2) + 1), 2);
}

TEST(TextComponent, PreferredSizesFollowTheTextAndScale) {
  kvtest::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
  Text* text = MakeText(canvas, "Label", "Statistics", 48);
  const float at_reference = text->preferredWidth();
  EXPECT_GT(at_reference, 150);
  uitest::SetScreen(harness, 540, 960);
  // Half the pixels, about the same canvas units (hinting moves it a little).
  EXPECT_NEAR(text->preferredWidth(), at_reference, at_reference * 0.05f);
  text->SetText("Statistics and more");
  // Fails if the component goes on using the width it measured for the old text.
  EXPECT_GT(text->preferredWidth(), at_reference * 1.5f);
}

}  // namespace
