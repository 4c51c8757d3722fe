#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/art/icons.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace hub {

class TQ_Popup_Login;
class YV_BottomBar;
class YV_BottomItem;
class YV_HowTo;
class YV_Home;
class YV_MeMenu;
class YV_Popup_Modes;
class YV_SettingsMenu;

// The hub's screens, built on the 1080 x 1920 portrait frame. Every element the player taps has
// a name of its own.
namespace hub_views {

inline constexpr float kFrameWidth = 1080;
inline constexpr float kFrameHeight = 1920;
inline constexpr float kMargin = 40;
inline constexpr float kBottomBarHeight = 200;
inline constexpr float kHeaderHeight = 200;

// The tap of a button, and of a plain element that gets a clear button of its own.
void OnTap(platform::Button* button, std::function<void()> handler);
platform::Button* MakeTapTarget(platform::GameObject* element);

// A screen's title band with its close button at the right.
platform::Text* BuildScreenHeader(platform::GameObject* screen, const std::string& title,
                                  const std::string& closeButtonName,
                                  std::function<void()> onClose);
// A title and a muted line under it at the top left of a page.
void BuildPageTitle(platform::GameObject* page, const std::string& title,
                    const std::string& caption);
// A coloured disc with an icon on it.
platform::Image* MakeBadge(platform::GameObject* parent, const std::string& name,
                           platform::Color disc, platform::Sprite art, platform::Color artColor,
                           float size, float artSize);
// A hairline across the top of an element, shown as a separator between rows.
platform::GameObject* MakeTopLine(platform::GameObject* row, float inset);

// The home panel (shown), under the area above the bottom bar.
YV_Home* BuildHomePanel(platform::GameObject* area);
// The mode chooser (hidden), over the whole frame.
YV_Popup_Modes* BuildModesPopup(platform::GameObject* frame);
// The me page (hidden) with its account buttons, which open the sign-in popup.
YV_MeMenu* BuildMeMenu(platform::GameObject* area, YV_Home* home, TQ_Popup_Login* login);
// The settings screen (hidden); its close button closes the tab scene it is, or hides it.
YV_SettingsMenu* BuildSettingsPanel(platform::GameObject* frame, bool inTabScene);
// The how-to-play screen (hidden).
YV_HowTo* BuildHowToPanel(platform::GameObject* frame);
// The Expert mode page; its close and "Got it" buttons run onClose.
void BuildExpertInfoPage(platform::GameObject* frame, std::function<void()> onClose);
// The bottom bar with its Home, Awards and Me items, in that order.
YV_BottomBar* BuildBottomBar(platform::GameObject* frame);

}  // namespace hub_views
}  // namespace hub
