#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/build.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;
class LevelCardBtn;

// The carrom menu drawn by code: the builders of its parts, called once when the persistent menu
// is made, and the small shapes they share.
namespace menu_build {

inline constexpr float kTopBarHeight = 190;
inline constexpr float kBottomBarHeight = 190;
// The portrait frame every carrom screen is laid out on, kept whole above the bottom banner.
inline constexpr platform::Vector2 kFrameSize{1080, 1920};

// How the carrom canvases stack. The match's HUD lies lowest; the room match's chat and the
// connectivity icon (persistent menu parts) over it, so the board's controls never hide them;
// the match's popups over those, so a paused or ending match takes every tap; the menu's screens,
// popups and result panels over the match. The menu scene's felt lies under them all.
inline constexpr int kMenuBackdropSortingOrder = 5;
inline constexpr int kMatchHudSortingOrder = 10;
inline constexpr int kMatchBarSortingOrder = 20;
inline constexpr int kMatchPopupSortingOrder = 30;
inline constexpr int kMenuSortingOrder = 50;

// An empty element stretched over its parent that draws and takes taps at its own sorting order
// (a nested canvas overriding the sorting), not with the canvas it lies in.
platform::GameObject* SortedLayer(platform::GameObject* parent, const std::string& name,
                                  int sortingOrder);
// Places an element of a fixed size centred on an anchor of its parent; on an edge (anchor 0 or
// 1 on an axis) it sits against that edge instead, offset by position.
void Centre(platform::GameObject* element, platform::Vector2 anchor, platform::Vector2 size,
            platform::Vector2 position = {});
// The menu's felt: the gradient behind its screens and the splash.
platform::Sprite Felt();
// A full-screen view (hidden) on the menu's felt background, its content between the bars.
platform::GameObject* View(platform::GameObject* root, const std::string& name);
// A title line in a view, under the top bar.
platform::Text* Heading(platform::GameObject* parent, const std::string& name,
                        const std::string& text, float anchorY);
// A button placed at an anchor of its parent.
platform::Button* Action(platform::GameObject* parent, const std::string& name,
                         const std::string& label, platform::Vector2 anchor, platform::Vector2 size,
                         std::function<void()> onClick,
                         platform::ButtonStyle style = platform::ButtonStyle::Primary);
platform::Text* Label(platform::GameObject* parent, const std::string& name,
                      const std::string& text, platform::Vector2 anchor, platform::Vector2 size,
                      float fontSize = platform::Theme::kBody,
                      platform::Color color = platform::Theme::kText);

// A popup: a scrim over the screen (the popup object, hidden) and its card, the child "Bg" that
// the pop animations scale. The back key runs onBack while the popup shows.
struct PopupParts {
  platform::GameObject* popup = nullptr;
  platform::GameObject* card = nullptr;
};
PopupParts Popup(platform::GameObject* root, const std::string& name, platform::Vector2 size,
                 std::function<void()> onBack);

// One card of a page of twelve level cards (k from 0: three across, four down), tapped to onTap.
LevelCardBtn* LevelCard(platform::GameObject* page, const std::string& prefix, int k,
                        std::function<void(LevelCardBtn&)> onTap);

void BuildBars(platform::GameObject* root, DataManager& menu);
void BuildScreens(platform::GameObject* root, DataManager& menu);
void BuildPopups(platform::GameObject* root, DataManager& menu);
void BuildResults(platform::GameObject* root, DataManager& menu);
void BuildMaps(platform::GameObject* root, DataManager& menu);

}  // namespace menu_build
}  // namespace carrom
