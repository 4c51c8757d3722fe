#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Packaged resources by path ("Sounds/tap", "levels/easy.json"), looked up under a list of
// search roots in order. The default roots are the folders of the environment variable
// KIVANTA_ASSETS_DIR (':'-separated, first), then the build's generated assets, then the
// repository's assets folder, so a setting can override any packaged file.
//
// A path comes from data, so it must stay inside the roots: empty paths, absolute paths and
// paths with a ".." component are refused (a logged warning, and nothing is found).
// Main thread only.
class Resources {
 public:
  // The first root holding path + one of the extensions (tried in order; "" means the path as
  // it is), as a file system path.
  static std::optional<std::string> FindFile(std::string_view path,
                                             std::initializer_list<std::string_view> extensions);
  // The whole content of a text asset; tries the extensions "", ".txt", ".json", ".bytes".
  static std::optional<std::string> LoadText(std::string_view path);

  static void SetSearchRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& SearchRoots();
  // Back to the default roots, reading KIVANTA_ASSETS_DIR again.
  static void ResetSearchRoots();
  static std::vector<std::string> DefaultSearchRoots();

  // True when a path may be looked up: relative, not empty, no ".." component.
  static bool IsSafePath(std::string_view path);
};

}  // namespace platform
