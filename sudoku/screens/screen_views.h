#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/art/icons.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace hub::screen_views {

// The screens are laid out on a 1080 x 1920 portrait frame.
inline constexpr float kFrameWidth = 1080;
inline constexpr float kFrameHeight = 1920;
inline constexpr float kMargin = 40;
inline constexpr float kContentWidth = kFrameWidth - 2 * kMargin;
inline constexpr float kHeaderHeight = 200;

// A fixed-size element whose upper-left corner sits x right and y down from the parent's.
void PlaceFromTop(platform::GameObject* element, float x, float y, float width, float height);
// A white card with rounded corners.
platform::GameObject* MakeCard(platform::GameObject* parent, const std::string& name);
// The title band of a screen with its close button (named "CloseButton") at the right.
platform::Text* BuildHeader(platform::GameObject* screen, const std::string& title,
                            std::function<void()> onClose);
// A round arrow button: back, or forward when it is mirrored.
platform::Button* MakeArrowButton(platform::GameObject* parent, const std::string& name,
                                  bool forward, std::function<void()> onClick);

}  // namespace hub::screen_views
