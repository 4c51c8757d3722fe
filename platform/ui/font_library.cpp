/*
 * Finds the four font files, keeps their bytes in memory and opens them on demand at the pixel
 * sizes asked for. The first call that needs a font runs EnsureLoaded, which fills faces_ or
 * leaves it empty, and an empty faces_ is how the other methods know there is no font. Measuring,
 * metrics, glyph checks and drawing go through Open, which hands out handles from a bounded cache.
 * Open fonts read straight from the bytes in faces_, so open_ has to be emptied first wherever
 * both go. SetFontDirectory returns everything to the unloaded state.
 */
#include "platform/ui/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/ui/utf8.h"

namespace platform {
namespace {

// Counted over all styles together: regular and bold at 16 px take two of the 32 places.
constexpr std::size_t kMaxOpenSizes = 32;
constexpr int kMaxPixelSize = 1024;

struct TtfCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct ConfigFree {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// In FontStyle's order, which also indexes faces_ and provided_; the enum and this table have to
// change together.
constexpr const char* kFileNames[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                       "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

// An empty file fails like a missing one, because Open takes empty bytes as the sign of a
// synthesised face.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !data.empty();
}

// fontconfig's best file for DejaVu Sans in a weight and slant; "" when the best match is
// not of the asked style (a bold asked for and a regular given is no bold).
std::string MatchWithFontconfig(FcConfig* config, bool bold, bool italic, bool& isDejaVu) {
  isDejaVu = false;
  if (config == nullptr) return {};
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  // FcFontMatch expects a pattern that has been through both substitutions; without them the match
  // can be wrong.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return {};
  std::string path;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  // These stay when the match states no weight or slant, so such a font passes as upright regular
  // and fails as bold or oblique.
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr) {
    isDejaVu = std::string(reinterpret_cast<const char*>(family)) == "DejaVu Sans";
  }
  // A weight between regular and bold, such as semi-bold, passes for regular and not for bold.
  // Italic is accepted where oblique was asked for, since only upright is ruled out.
  const bool style_ok = (bold ? weight >= FC_WEIGHT_BOLD : weight < FC_WEIGHT_BOLD) &&
                        (italic ? slant != FC_SLANT_ROMAN : slant == FC_SLANT_ROMAN);
  if (style_ok && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      file != nullptr) {
    // file points into match, so it is copied before the pattern is destroyed.
    path = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(match);
  return path;
}

int StyleIndex(FontStyle style) {
  return static_cast<int>(style);
}

}  // namespace

// Fonts opened from a Face point into its data, so it must outlive them and its bytes mustn't
// change while they are open.
struct FontLibrary::Face {
  std::string path;
  std::vector<std::uint8_t> data;  // empty for a face synthesised from the regular one
  int synthesisedStyle = TTF_STYLE_NORMAL;
};

// lastUse is the value use_counter_ had at the latest Open, so the smallest one in the cache marks
// the least recently used font.
struct FontLibrary::FontHandle {
  std::unique_ptr<TTF_Font, TtfCloser> font;
  std::uint64_t lastUse = 0;
};

std::string& FontLibrary::DirectorySetting() {
  static std::string directory;
  return directory;
}

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

// The new folder is only read at the next call that needs a font, so a folder without fonts is
// reported then and not here.
void FontLibrary::SetFontDirectory(std::string directory) {
  DirectorySetting() = std::move(directory);
  Instance().Reset();
}

FontLibrary::FontLibrary() = default;

// Fonts close first, while SDL_ttf and the bytes they read are both still there. TTF_Quit pairs
// with the one TTF_Init that succeeded.
FontLibrary::~FontLibrary() {
  open_.clear();
  faces_.clear();
  if (ttf_ready_) TTF_Quit();
}

// ttf_ready_ is kept, so reloading doesn't call TTF_Init again and the single TTF_Quit still
// balances. The glyph answers go too, as the next font may cover other characters.
void FontLibrary::Reset() {
  open_.clear();
  faces_.clear();
  for (auto& cache : provided_)
    cache.clear();
  loaded_ = false;
}

// The file bytes and glyph answers stay, so reopening a size reads no file. Handles obtained from
// Open dangle after this.
void FontLibrary::CloseSizes() {
  open_.clear();
}

void FontLibrary::EnsureLoaded() {
  if (loaded_) return;
  // Set before the work, so a failure isn't retried and logged at each call; Reset is what allows
  // another try.
  loaded_ = true;
  if (!ttf_ready_) {
    // SDL_ttf counts its users: ours is released when the library goes.
    if (TTF_Init() != 0) {
      Log::Errorf("UI text is off: SDL_ttf couldn't start ({})", TTF_GetError());
      return;
    }
    ttf_ready_ = true;
  }
  std::string directory = DirectorySetting();
  if (directory.empty()) {
    if (const char* env = std::getenv("KIVANTA_FONT_DIR"); env != nullptr) directory = env;
  }
  std::string paths[4];
  if (!directory.empty()) {
    for (int i = 0; i < 4; ++i) {
      const std::filesystem::path candidate = std::filesystem::path(directory) / kFileNames[i];
      // With an error_code the check doesn't throw; a file that is absent or can't be examined
      // just leaves its path empty.
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error)) paths[i] = candidate.string();
    }
    // Only the regular face is required, since the other three can be synthesised from it.
    if (paths[0].empty()) {
      Log::Errorf("UI text is off: no {} in the font folder '{}'", kFileNames[0], directory);
      return;
    }
  } else {
    // A configuration of our own, freed after the look-up, so nothing of it stays behind.
    std::unique_ptr<FcConfig, ConfigFree> config(FcInitLoadConfigAndFonts());
    bool is_dejavu = false;
    paths[0] = MatchWithFontconfig(config.get(), false, false, is_dejavu);
    if (paths[0].empty()) {
      Log::Error(
          "UI text is off: fontconfig found no font for DejaVu Sans (install fonts-dejavu-core or "
          "set KIVANTA_FONT_DIR)");
      return;
    }
    if (!is_dejavu) Log::Warningf("DejaVu Sans is not installed; UI text uses {}", paths[0]);
    for (int i = 1; i < 4; ++i) {
      bool face_is_dejavu = false;
      // Index 1 is bold, 2 is oblique and 3 is both.
      std::string path =
          MatchWithFontconfig(config.get(), i == 1 || i == 3, i >= 2, face_is_dejavu);
      // A face counts only if it agrees with the regular one on being DejaVu Sans, so a real
      // DejaVu bold isn't mixed with a substitute regular, or the reverse. A face dropped here is
      // synthesised below.
      if (face_is_dejavu == is_dejavu) paths[i] = std::move(path);
    }
  }
  faces_.resize(4);
  for (int i = 0; i < 4; ++i) {
    faces_[i] = std::make_unique<Face>();
    if (!paths[i].empty() && ReadFile(paths[i], faces_[i]->data)) {
      faces_[i]->path = paths[i];
      continue;
    }
    if (i == 0) {
      Log::Errorf("UI text is off: couldn't read the font file '{}'", paths[0]);
      faces_.clear();
      return;
    }
    // Reached when a styled face has no path or its file couldn't be read. Its data is empty, so
    // Open uses the regular bytes and has SDL_ttf embolden or slant them.
    faces_[i]->synthesisedStyle = (i == 1 ? TTF_STYLE_BOLD : 0) | (i == 2 ? TTF_STYLE_ITALIC : 0) |
                                  (i == 3 ? TTF_STYLE_BOLD | TTF_STYLE_ITALIC : 0);
  }
}

bool FontLibrary::available() {
  EnsureLoaded();
  return !faces_.empty();
}

std::string FontLibrary::FacePath(FontStyle style) {
  EnsureLoaded();
  if (faces_.empty()) return {};
  return faces_[StyleIndex(style)]->path;
}

// The cache owns the returned handle, which stays valid until CloseSizes, Reset or a later Open
// that evicts it, so use it at once and don't store it. Null means no font, a size of zero or
// less, or a failed open.
FontLibrary::FontHandle* FontLibrary::Open(FontStyle style, int pixelSize) {
  EnsureLoaded();
  if (faces_.empty() || pixelSize <= 0) return nullptr;
  // Clamped before the key is built, so 1500 and 1024 share one entry.
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  const auto key = std::make_pair(StyleIndex(style), pixelSize);
  auto found = open_.find(key);
  if (found != open_.end()) {
    found->second->lastUse = ++use_counter_;
    return found->second.get();
  }
  // Room is made before the new font goes in, so the handle returned below can't be the one
  // evicted.
  if (open_.size() >= kMaxOpenSizes) {
    auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
      return a.second->lastUse < b.second->lastUse;
    });
    open_.erase(oldest);
  }
  const Face& face = *faces_[StyleIndex(style)];
  const Face& source = face.data.empty() ? *faces_[0] : face;
  // The stream doesn't copy the bytes, and the font goes on reading through it when glyphs are
  // loaded. The 1 passed to TTF_OpenFontRW makes SDL_ttf close the stream, also when opening
  // fails.
  SDL_RWops* stream = SDL_RWFromConstMem(source.data.data(), static_cast<int>(source.data.size()));
  if (stream == nullptr) return nullptr;
  std::unique_ptr<TTF_Font, TtfCloser> font(TTF_OpenFontRW(stream, 1, pixelSize));
  if (font == nullptr) {
    Log::Errorf("Couldn't open the UI font at {} px: {}", pixelSize, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontStyle(font.get(), face.synthesisedStyle);
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font.get(), 1);
  auto handle = std::make_unique<FontHandle>();
  handle->font = std::move(font);
  handle->lastUse = ++use_counter_;
  FontHandle* raw = handle.get();
  open_.emplace(key, std::move(handle));
  return raw;
}

FontMetrics FontLibrary::Metrics(FontStyle style, int pixelSize) {
  FontHandle* handle = Open(style, pixelSize);
  if (handle == nullptr) return {};
  TTF_Font* font = handle->font.get();
  // SDL_ttf gives the descent as a negative number, so -4 becomes 4 here and height() can add the
  // two.
  return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int FontLibrary::MeasureWidth(FontStyle style, int pixelSize, std::string_view text) {
  if (text.empty()) return 0;
  FontHandle* handle = Open(style, pixelSize);
  if (handle == nullptr) return 0;
  // A string_view need not end in a zero byte, which TTF_SizeUTF8 relies on.
  const std::string copy(text);
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(handle->font.get(), copy.c_str(), &width, &height) != 0) return 0;
  return width;
}

bool FontLibrary::Provides(FontStyle style, char32_t codepoint) {
  auto& cache = provided_[StyleIndex(style)];
  const auto found = cache.find(codepoint);
  if (found != cache.end()) return found->second;
  // Which characters a font covers doesn't depend on its size, so one look-up at 16 px serves all
  // sizes.
  FontHandle* handle = Open(style, 16);
  const bool provided =
      handle != nullptr && TTF_GlyphIsProvided32(handle->font.get(), codepoint) != 0;
  cache.emplace(codepoint, provided);
  return provided;
}

std::string FontLibrary::Sanitize(FontStyle style, std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Without a font each character would count as lacking and the text would turn into question
  // marks, so it goes back untouched.
  if (!available()) return std::string(text);
  std::size_t offset = 0;
  while (offset < text.size()) {
    char32_t c = utf8::Next(text, offset);
    if (c == '\n' || c == ' ') {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (c == '\t') {
      out.push_back(' ');
      continue;
    }
    // Newline and tab are dealt with by now, so this drops the rest, carriage returns included:
    // "a\r\nb" becomes "a\nb".
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
    if (!Provides(style, c)) c = Provides(style, utf8::kReplacement) ? utf8::kReplacement : U'?';
    utf8::Append(out, c);
  }
  return out;
}

bool FontLibrary::Rasterize(FontStyle style, int pixelSize, const std::string& text,
                            RgbaImage& image) {
  if (text.empty()) return false;
  FontHandle* handle = Open(style, pixelSize);
  if (handle == nullptr) return false;
  std::unique_ptr<SDL_Surface, SurfaceFree> rendered(
      TTF_RenderUTF8_Blended(handle->font.get(), text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (rendered == nullptr) return false;
  // RGBA32 has its bytes in the order R, G, B, A on any machine, which is what lets in[3] below be
  // the coverage.
  std::unique_ptr<SDL_Surface, SurfaceFree> converted(
      SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (converted == nullptr || converted->w <= 0 || converted->h <= 0) return false;
  // Assigned only after the checks, so a false return leaves the caller's image as it was.
  image = RgbaImage(converted->w, converted->h);
  if (SDL_MUSTLOCK(converted.get())) SDL_LockSurface(converted.get());
  const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
  for (int row = 0; row < converted->h; ++row) {
    // Rows can be padded, so each start comes from the pitch and not from width times four.
    const std::uint8_t* in = source + static_cast<std::size_t>(row) * converted->pitch;
    std::uint8_t* out = image.Row(row);
    for (int x = 0; x < converted->w; ++x) {
      // White everywhere keeps linear filtering from darkening the glyph edges.
      out[0] = out[1] = out[2] = 255;
      out[3] = in[3];
      in += 4;
      out += 4;
    }
  }
  if (SDL_MUSTLOCK(converted.get())) SDL_UnlockSurface(converted.get());
  return true;
}

}  // namespace platform
