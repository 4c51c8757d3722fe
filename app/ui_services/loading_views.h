#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

class View_AdsBreak;  // the ad layer's break overlay

// A small "please wait" overlay over the screen (a purchase running). A tap on it hides it.
class View_JustLoading : public InstanceOF<View_JustLoading> {
 public:
  static constexpr double kCollapseSeconds = 0.5;

  platform::Handle<platform::GameObject> _view;
  platform::Handle<platform::Text> _text;

  void Show(const std::string& text);
  // Also cancels a pending ShowCollapsing hide.
  void Hide();
  // Shows the text and hides again 0.5 s later.
  void ShowCollapsing(const std::string& text);
  // The overlay's tap.
  void Click_Action() { Hide(); }
};

// A full-screen loading screen. Both parts are optional: a missing label or overlay is left
// out.
class View_ScreenLoading : public InstanceOF<View_ScreenLoading> {
 public:
  platform::Handle<platform::GameObject> _view;
  platform::Handle<platform::Text> _text;

  // Shows the overlay with the text and cancels a pending hide.
  void Show(const std::string& text);
  // Hides after delay seconds of game time (replacing a pending hide).
  void HideDelayed(float delay);
  void Hide();
  // The overlay's tap: cancels a pending hide and hides now.
  void Click_Action();
};

// Holds the overlays for the designer; nothing reads them.
class View_LoadingManager : public InstanceOF<View_LoadingManager> {
 public:
  platform::Handle<View_ScreenLoading> view_ScreenLoading;
  platform::Handle<View_JustLoading> view_JustLoading;
  platform::Handle<View_AdsBreak> view_AdsBreak;
};

}  // namespace hub
