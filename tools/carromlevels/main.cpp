// Writes the packaged carrom level lists. The seeds are fixed, so a run reproduces the shipped
// files byte for byte; a test holds it to that.
//
//   kivanta_carromlevels --out DIR

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "carrom/levels/level_list.h"
#include "tools/carromlevels/carrom_level_lists.h"
#include "tools/common/tool_output.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<std::filesystem::path> outDir =
      tools::OutputFolder(argc, argv, "kivanta_carromlevels", exitCode);
  if (!outDir.has_value()) return exitCode;
  for (const carromlevels::ListPlan& plan : carromlevels::ShippedLists()) {
    std::string text;
    try {
      text = carromlevels::GenerateList(plan);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "kivanta_carromlevels: {}: {}\n", plan.fileName, failure.what());
      return 1;
    }
    const std::filesystem::path path = *outDir / plan.fileName;
    if (!tools::WriteWholeFile(path, text)) {
      fmt::print(stderr, "kivanta_carromlevels: cannot write {}\n", path.string());
      return 1;
    }
    const carrom::LevelLayouts layouts = carrom::ReadLevelList(text);
    fmt::print("{}: {} layouts ({} levels after the placeholder), {} coins to {}\n", plan.fileName,
               layouts.Count(), layouts.Count() - 1, plan.fewestCoins, plan.mostCoins);
  }
  return 0;
}
