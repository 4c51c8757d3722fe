#pragma once

#include <vector>

#include "platform/ui/art/sprite.h"

// The board-look preview's layers, drawn by code: two bases, three designs, two mandalas and the
// pockets, each a square picture clear where it does not paint.
namespace carrom::preview_art {

const std::vector<platform::Sprite>& Bases();
const std::vector<platform::Sprite>& Designs();
const std::vector<platform::Sprite>& Mandalas();
platform::Sprite Holes();

}  // namespace carrom::preview_art
