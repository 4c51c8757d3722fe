#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hub {

// The kivanta program: the window, a headless run or a snapshot, as the command line asks.
// Returns the process exit code.
int RunKivanta(const std::vector<std::string>& arguments);

// Everything the hub sets up once per process before its first scene: scene builders and the
// hooks that join the layers. The game installer runs last, so the games' scenes replace their
// placeholders.
void InstallHub();

// The hub cannot name the games above it: the program (main.cpp) and the test programs that
// link them hand it one function that registers their scenes (each game's Install function, in
// turn). Without one the games' scenes stay placeholders.
void SetGameInstaller(std::function<void()> installer);

struct LaunchOptions;
// What the command line hands the game once its services stand and before its first scene
// loads: the link it was opened with, kept for the start-up to apply.
void TakeLaunchLink(const LaunchOptions& options);

}  // namespace hub
