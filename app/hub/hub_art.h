#pragma once

#include <string>

#include "platform/ui/art/shape.h"
#include "platform/ui/art/sprite.h"

namespace hub {

// Art drawn like the engine's icons: a shape in the unit square (y up), white so that the
// image's colour tints it, kept square. The key names the drawing for the texture cache.
platform::Sprite ShapeSprite(const std::string& key, platform::Shape shape);

// The hub's own pictures.
platform::Sprite SudokuGridSprite();   // a 3 x 3 grid in a rounded frame
platform::Sprite CarromBoardSprite();  // a board with its four pockets and centre ring
platform::Sprite LudoDieSprite();      // a die showing five
platform::Sprite ChevronDownSprite();
platform::Sprite ChevronRightSprite();
platform::Sprite InfoSprite();  // "i" in a ring

}  // namespace hub
