#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace ludo {
class Ludo_GameMenu;
class Ludo_Settings;
}  // namespace ludo

// The builders of the Ludo shell: the objects that last for the run and the panels both Ludo
// scenes show, on the 1080 x 1920 portrait frame.
namespace ludo::shell_views {

inline constexpr float kFrameWidth = 1080;
inline constexpr float kFrameHeight = 1920;
// Above the Ludo screens and the hub's own overlays, below the ad break and the navigator's
// fade; the backdrop under everything.
inline constexpr int kLoadingSortingOrder = 22800;
inline constexpr int kBackdropSortingOrder = -1000;

// The music and button sounds, the loading overlay and the backdrop. Every Ludo scene builds
// them; copies of ones the run already has remove themselves.
void BuildRunObjects();

// The pre-game panel (hidden), over the whole frame.
Ludo_GameMenu* BuildGameMenu(platform::GameObject* frame);
// The settings panel with its about box (hidden), over the whole frame.
Ludo_Settings* BuildSettingsPanel(platform::GameObject* frame);

// A panel over the frame: a dim layer that takes every tap, and a card in its middle with a
// title; the card is returned.
platform::GameObject* MakePanelCard(platform::GameObject* panel, const std::string& title,
                                    float width, float height);
// An option of a picker: a light rounded button with its label, and its tick (returned
// through *tick, hidden): a primary outline with a check badge over the button.
platform::Button* MakeOption(platform::GameObject* parent, const std::string& name,
                             const std::string& label, platform::GameObject** tick);
// Calls fn on the target through a weak handle, for a button's tap.
template <typename T>
std::function<void()> Tap(T* target, std::function<void(T&)> fn) {
  platform::Handle<T> handle(target);
  return [handle, fn] {
    if (T* live = handle.Get()) fn(*live);
  };
}

}  // namespace ludo::shell_views
