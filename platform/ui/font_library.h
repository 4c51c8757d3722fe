#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/renderer.h"

namespace platform {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct FontMetrics {
  int ascent = 0;    // pixels above the baseline
  int descent = 0;   // pixels below it (positive)
  int lineSkip = 0;  // baseline to baseline
  int height() const { return ascent + descent; }
};

// The UI's font, DejaVu Sans in four faces, opened at the pixel sizes text is drawn at. Found
// through the font setting (SetFontDirectory, else the KIVANTA_FONT_DIR environment variable)
// or else through fontconfig. Without a font every text measures zero and draws nothing; the
// error is logged once. Main thread only.
class FontLibrary {
 public:
  static FontLibrary& Instance();

  // A folder holding DejaVuSans.ttf (and -Bold, -Oblique, -BoldOblique); empty: back to the
  // environment variable or fontconfig. Takes effect at once (open fonts are closed).
  static void SetFontDirectory(std::string directory);

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool available();
  // The file each face was loaded from ("" when none); faces without a file of their own are
  // synthesised from the regular one.
  std::string FacePath(FontStyle style);

  FontMetrics Metrics(FontStyle style, int pixelSize);
  int MeasureWidth(FontStyle style, int pixelSize, std::string_view text);
  // The text with every character the font lacks replaced by U+FFFD (or '?'), tabs as spaces
  // and other control characters dropped. Line breaks are kept.
  std::string Sanitize(FontStyle style, std::string_view text);
  // White text with its coverage in alpha; false for empty text or without a font.
  bool Rasterize(FontStyle style, int pixelSize, const std::string& text, RgbaImage& image);

  // Closes every open font size (they reopen on demand).
  void CloseSizes();

 private:
  struct Face;
  struct OpenFont;
  void EnsureLoaded();
  void Reset();
  struct FontHandle;
  FontHandle* Open(FontStyle style, int pixelSize);
  bool Provides(FontStyle style, char32_t codepoint);

  bool loaded_ = false;
  bool ttf_ready_ = false;
  std::vector<std::unique_ptr<Face>> faces_;  // Regular, Bold, Italic, BoldItalic
  std::map<std::pair<int, int>, std::unique_ptr<FontHandle>> open_;
  std::uint64_t use_counter_ = 0;
  std::unordered_map<char32_t, bool> provided_[4];
  static std::string& DirectorySetting();
};

}  // namespace platform
