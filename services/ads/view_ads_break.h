#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

// The "Ad Break" overlay shown before an interstitial; it can announce a coin reward for the
// ad, granted when the ad closes.
class View_AdsBreak : public InstanceOF<View_AdsBreak> {
 public:
  static constexpr double kCollapseSeconds = 2.0;
  static constexpr double kAutoCloseSeconds = 0.5;

  platform::Handle<platform::GameObject> _view;
  platform::Handle<platform::Text> _text;
  bool _hasReward = false;
  platform::Handle<platform::GameObject> _rewardUI;
  platform::AudioClipHandle sfx_coinching;  // no code plays it

  void Show(const std::string& text, bool hasReward);
  // Also cancels a pending scheduled hide.
  void Hide();
  // The overlay's tap.
  void Click_Action() { Hide(); }
  // Shows the text and hides 2 s later.
  void ShowCollapsing(const std::string& text);
  // Hides 0.5 s later.
  void AutoClose();
  // After the ad: the pending reward, if any, is granted and the overlay hides soon; without
  // one it hides now.
  void GrantReward();
};

}  // namespace hub
