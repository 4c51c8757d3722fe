#pragma once

#include <string>

namespace kvtest {

// How many colours a PNG shows at the points of a grid `step` pixels apart: a blank picture has
// one, an unreadable file none.
int DistinctColours(const std::string& pngPath, int step = 5);

}  // namespace kvtest
