#pragma once

#include <string>

namespace platform {

class Engine;

// Draws the engine's UI as it is now into a width x height PNG, with no window: the screen
// becomes that size (it is not set back), every canvas is laid out and drawn by a software
// renderer, and the picture is written to path. False, with the reason logged, on failure.
bool RenderSnapshotPng(Engine& engine, const std::string& path, int width, int height);

}  // namespace platform
