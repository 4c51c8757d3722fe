/*
 * Builds the connectivity layer: two full-screen views, a status icon and a toast, all wired to
 * one DisconnectedChecker. The checker is created first, because the buttons bind to its methods
 * and each finished part is stored in one of its fields. The views and the toast are switched off
 * once made, so something has to activate them later, while the status icon is left on.
 */
#include "carrom/looks/painted_art.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/online/disconnected_checker.h"
#include "carrom/online/online_build.h"
#include "platform/core/invoke.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom::online_build {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;
using menu_build::Action;
using menu_build::Centre;
using menu_build::Label;

// Three arcs over a dot; the "off" look crosses it out.
platform::Sprite WifiSprite(bool on) {
  // Ring draws whole circles, so the arcs are collected here and added again below with the fan
  // rectangle, which cuts them. The fan starts at height 0.24, above the centre at 0.18, so just
  // the upper parts remain.
  PaintedPicture picture;
  const platform::Vector2 base{0.5f, 0.18f};
  const platform::Rect fan{0.04f, 0.24f, 0.92f, 0.76f};
  const Color arcs = on ? Color::White() : Color::White().WithAlpha(0.55f);
  for (const float radius : {0.24f, 0.46f, 0.68f})
    picture.Ring(base, radius, 0.055f, arcs);
  PaintedPicture clipped;
  for (const auto& layer : picture.layers())
    clipped.Add(layer.shape, layer.color, fan);
  // Added without the fan: the dot reaches from 0.10 to 0.26 in height, and a cut at 0.24 would
  // leave a sliver of it.
  clipped.Circle(base, 0.08f, arcs);
  if (!on) clipped.Line({0.15f, 0.85f}, {0.85f, 0.15f}, 0.06f, Theme::kDanger);
  return clipped.ToSprite(on ? "carrom-wifi-on" : "carrom-wifi-off");
}

GameObject* FullScreen(GameObject* root, const std::string& name, Color color) {
  platform::Image* panel = platform::MakePanel(root, name, color);
  platform::Stretch(&panel->gameObject());
  panel->gameObject().SetActive(false);
  return &panel->gameObject();
}

}  // namespace

void BuildConnectivity(GameObject* root, GameObject* iconRoot, DataManager& menu) {
  // The checker sits on this holder and not on a view, so hiding either view does not switch its
  // component off.
  GameObject* holder = platform::MakeRect(root, "DisconnectedChecker");
  platform::Stretch(holder);
  auto* checker = holder->AddComponent<DisconnectedChecker>();
  menu.disconnectedChecker = checker;
  checker->dataManager = &menu;
  checker->wifiOn = WifiSprite(true);
  checker->wifiOff = WifiSprite(false);

  GameObject* disconnected = FullScreen(holder, "disconnectedView", Theme::kText.WithAlpha(0.94f));
  Label(disconnected, "DisconnectedTitle", "No Internet Connection", {0.5f, 0.62f}, {960, 90},
        Theme::kTitle, Color::White());
  Label(disconnected, "DisconnectedText",
        "Check your Wi-Fi or mobile data and try again, or play offline.", {0.5f, 0.55f},
        {900, 120}, Theme::kBody, Color::White());
  Action(disconnected, "RetryButton", "Retry", {0.5f, 0.44f}, {520, 140},
         platform::WeakCall(checker, &DisconnectedChecker::retryConnection));
  Action(disconnected, "PlayOfflineButton", "Play Offline", {0.5f, 0.33f}, {520, 140},
         platform::WeakCall(checker, &DisconnectedChecker::playOfflineAction),
         platform::ButtonStyle::Secondary);
  // The view asks for a choice: the back key leaves it up rather than acting on a screen
  // hidden under it.
  disconnected->AddComponent<platform::BackAction>()->action = [] {};
  checker->disconnectedView = disconnected;

  GameObject* connecting = FullScreen(holder, "connectingView", Theme::kText.WithAlpha(0.94f));
  Label(connecting, "ConnectingText", "Connecting...", {0.5f, 0.5f}, {900, 90}, Theme::kTitle,
        Color::White());
  // The attempt offers no button, and the empty action keeps the back key from reaching the screen
  // below meanwhile.
  connecting->AddComponent<platform::BackAction>()->action = [] {};
  checker->connectingView = connecting;

  // The status icon, on the top bar's line left of its home button.
  platform::Image* icon =
      platform::MakePanel(iconRoot, "statusButton", Color::White(), checker->wifiOn);
  // Measured from the top-right corner of iconRoot: 230 units in and 53 down. The icon hangs under
  // iconRoot, so it is not covered by hiding or showing the holder.
  Centre(&icon->gameObject(), {1, 1}, {84, 84}, {-230, -53});
  auto* status = icon->gameObject().AddComponent<platform::Button>();
  status->onClick.Subscribe(platform::WeakCall(checker, &DisconnectedChecker::statusButtonAction));
  checker->statusButton = status;

  platform::Image* toast = platform::MakePanel(holder, "toastBg", Theme::kText.WithAlpha(0.9f),
                                               platform::Sprite::RoundedRect(Theme::kRadius));
  Centre(&toast->gameObject(), {0.5f, 0.16f}, {820, 110});
  platform::Text* toastText =
      platform::MakeText(&toast->gameObject(), "toastText", "", Theme::kBody, Color::White());
  platform::Stretch(&toastText->gameObject(), 20, 0, 20, 0);
  // Touches pass through the toast to whatever lies under it, so a message does not block play.
  toast->SetRaycastTarget(false);
  toast->gameObject().SetActive(false);
  checker->toastBg = &toast->gameObject();
  checker->toastText = toastText;
}

}  // namespace carrom::online_build
