#pragma once

#include <string>

namespace platform {

// A free name to move a damaged file to, beside it: "<path>.corrupt-<UTC time>", with "-2",
// "-3"... when that is taken. The time comes from the engine's wall clock when one runs.
std::string CorruptAsidePath(const std::string& path);

}  // namespace platform
