#pragma once

#include "ludo/board/ludo_constants.h"
#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

// The Ludo board's look, drawn by code: the colours and the few pictures of the match.
namespace ludo::art {

// The colour a logic colour is drawn in, and a darker and a lighter shade of it.
platform::Color ColourOf(Ludo_PEG_COLOR color);
platform::Color Darker(platform::Color color);
platform::Color Lighter(platform::Color color);

// The pips of a dice face (0: blank, 1 to 6), drawn white for the image's colour to tint.
platform::Sprite DiceFace(int face);
// One colour's quarter of the centre square: the triangle from its side to the middle.
platform::Sprite CentreTriangle(Ludo_PEG_COLOR color);
// A solid arrow pointing right.
platform::Sprite ArrowRight();

}  // namespace ludo::art
