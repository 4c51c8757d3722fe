#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ludo/board/ludo_constants.h"
#include "platform/core/math.h"
#include "platform/ui/art/shape.h"
#include "platform/ui/art/sprite.h"

// The Ludo game's look, drawn by code: the colours and the pictures of the match and menus.
namespace ludo::art {

// The colour a logic colour is drawn in, and a darker and a lighter shade of it.
platform::Color ColourOf(Ludo_PEG_COLOR color);
platform::Color Darker(platform::Color color);
platform::Color Lighter(platform::Color color);

// Art in several colours: shapes painted in order, each in its own colour, in a box one unit
// high and `aspect` units wide (y up), drawn at that aspect. Drawn with a white image colour,
// it shows its own colours.
using Layers = std::vector<std::pair<platform::Shape, platform::Color>>;
platform::Sprite LayeredSprite(const std::string& key, Layers layers, float aspect = 1);

// A square with rounded corners (radius as a share of its side) in one colour, drawn whole:
// art that turns with the board (the nine-slice drawing of rounded panels is for upright
// panels).
platform::Sprite RoundedSquare(const std::string& key, platform::Color colour, float radius);

// A colour's art set: entry 0 the seat panel, entry 1 the colour's tile on the board, entry 2
// (the colour manager's selectIndex) the peg.
inline constexpr std::size_t kPanelEntry = 0;
inline constexpr std::size_t kTileEntry = 1;
inline constexpr std::size_t kPegEntry = 2;
std::vector<platform::Sprite> ArtSet(Ludo_PEG_COLOR color);
// Width over height of the seat panel art.
inline constexpr float kSeatPanelAspect = 5.8f / 3.4f;
// A colour's house (base) art and its winner art.
platform::Sprite BaseArt(Ludo_PEG_COLOR color);
platform::Sprite WinnerArt(Ludo_PEG_COLOR color);

// The pips of a dice face (0: blank, 1 to 6), drawn white for the image's colour to tint.
platform::Sprite DiceFace(int face);
// One colour's quarter of the centre square: the triangle from its side to the middle.
platform::Sprite CentreTriangle(Ludo_PEG_COLOR color);
// A solid arrow pointing right.
platform::Sprite ArrowRight();

// The menu's turning decoration: a ring of rays (white, for the image to tint).
platform::Sprite Sunburst();
// The theme button's face: the four colours in quarters of a disc.
platform::Sprite ThemeSwatch();
// The settings' on and off images: a switch (twice as wide as high) with its knob to the
// right on green, or to the left on grey.
platform::Sprite SwitchOn();
platform::Sprite SwitchOff();

}  // namespace ludo::art
