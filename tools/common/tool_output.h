#pragma once

// What the asset tools share: their one argument, the output folder, and the writing of a file.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tools {

// The folder of `--out DIR`, made when missing; none (with a message, and the exit status in
// exitCode: 0 after --help, 2 for a wrong argument, 1 when the folder cannot be made).
inline std::optional<std::filesystem::path> OutputFolder(int argc, char** argv,
                                                         std::string_view tool, int& exitCode) {
  const std::string usage = fmt::format("usage: {} --out DIR\n", tool);
  std::filesystem::path outDir;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      fmt::print("{}", usage);
      exitCode = 0;
      return std::nullopt;
    } else {
      fmt::print(stderr, "{}: unknown argument \"{}\"\n{}", tool, arg, usage);
      exitCode = 2;
      return std::nullopt;
    }
  }
  if (outDir.empty()) {
    fmt::print(stderr, "{}: no output folder given\n{}", tool, usage);
    exitCode = 2;
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error) {
    fmt::print(stderr, "{}: cannot create {}: {}\n", tool, outDir.string(), error.message());
    exitCode = 1;
    return std::nullopt;
  }
  return outDir;
}

// The whole file, replaced; false when it could not be written.
inline bool WriteWholeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace tools
