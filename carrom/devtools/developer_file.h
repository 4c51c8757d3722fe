#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace carrom {

// The developer tools' level files: inside the app's data folder, one level-list line per level,
// each ended by a line feed. A failed open or write is logged and reported; callers keep their
// lines and go on.
std::string DeveloperFilePath(std::string_view fileName);
// Creates the file when missing (an existing one is left as it is).
bool EnsureDeveloperFile(const std::string& path);
bool AppendDeveloperLines(const std::string& path, const std::vector<std::string>& lines);

// A number as the level lists hold it: the shortest fixed text with a point that reads back to
// the same float, never an exponent ("0.00001", "-2.5", "3.6").
std::string LevelNumberText(float value);
// One written piece: "x:y:z:code".
std::string vector3ToString(platform::Vector3 position, int code);

}  // namespace carrom
