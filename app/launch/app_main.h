#pragma once

#include <string>
#include <vector>

namespace hub {

// The kivanta program: the window, a headless run or a snapshot, as the command line asks.
// Returns the process exit code.
int RunKivanta(const std::vector<std::string>& arguments);

// Everything the hub sets up once per process before its first scene: scene builders and the
// hooks that join the layers.
void InstallHub();

}  // namespace hub
