/*
 * Finds a packaged file by trying each search root in turn and, within a root, each extension, and
 * reads text assets whole. The list of roots is one process-wide value, filled with the defaults
 * on first use unless a caller has set it before. A lookup checks the path first, so a refused
 * path never reaches the disk. Reading text builds on the lookup and adds a size limit.
 */
#include "platform/assets/resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/json/json.h"

namespace platform {
namespace {

struct RootsState {
  bool initialised = false;
  std::vector<std::string> roots;
};

RootsState& State() {
  static RootsState state;
  return state;
}

bool IsRegularFile(const std::string& path) {
  // The error_code overload answers false for a missing or unreachable path instead of throwing,
  // so the lookup goes on to its next candidate.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // The operating system ends a path at its first NUL, so the file opened would differ from the
  // path checked here.
  if (path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Compares whole components: "a/../b" gives "a", then "..", and is refused, while "a..b" passes.
  // For the last component find gives npos, which min cuts to the size, so start becomes size + 1
  // and the loop ends.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::vector<std::string> Resources::DefaultSearchRoots() {
  std::vector<std::string> roots;
  if (const char* setting = std::getenv("KIVANTA_ASSETS_DIR"); setting != nullptr) {
    std::string_view rest = setting;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view folder = rest.substr(0, colon);
      // Empty entries are dropped: "a::b" gives the roots a and b.
      if (!folder.empty()) roots.emplace_back(folder);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  roots.emplace_back(KV_GENERATED_ASSETS);
  roots.emplace_back(KV_SOURCE_ASSETS);
  return roots;
}

void Resources::SetSearchRoots(std::vector<std::string> roots) {
  RootsState& state = State();
  state.roots = std::move(roots);
  // Even an empty list counts as set, so SearchRoots does not put the defaults in its place.
  state.initialised = true;
}

const std::vector<std::string>& Resources::SearchRoots() {
  RootsState& state = State();
  if (!state.initialised) {
    state.roots = DefaultSearchRoots();
    state.initialised = true;
  }
  return state.roots;
}

void Resources::ResetSearchRoots() {
  RootsState& state = State();
  state.roots = DefaultSearchRoots();
  state.initialised = true;
}

std::optional<std::string> Resources::FindFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
  if (!IsSafePath(path)) {
    Log::Warningf("Resources: refused the path \"{}\"", path);
    return std::nullopt;
  }
  // The root outranks the extension: "easy.json" in the first root wins over a plain "easy" in the
  // second.
  for (const std::string& root : SearchRoots()) {
    if (root.empty()) continue;
    for (const std::string_view extension : extensions) {
      std::string candidate = root;
      if (candidate.back() != '/') candidate += '/';
      candidate.append(path);
      candidate.append(extension);
      if (IsRegularFile(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = FindFile(path, {"", ".txt", ".json", ".bytes"});
  if (!file) return std::nullopt;
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(*file, unknown);
  // Checked before the content is loaded. A size that cannot be read is let through, and the read
  // below decides.
  if (!unknown && !json::WithinLimit(size, json::kAssetTextLimitBytes,
                                     fmt::format("The text asset \"{}\"", *file))) {
    return std::nullopt;
  }
  std::ifstream stream(*file, std::ios::binary);
  std::string text;
  if (stream.is_open()) text.assign(std::istreambuf_iterator<char>(stream), {});
  if (!stream.is_open() || stream.bad()) {
    Log::Warningf("Resources: could not read \"{}\"", *file);
    return std::nullopt;
  }
  return text;
}

}  // namespace platform
