#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;
class OnlineViewManager;

// A popup with four texts and a button.
class MessagePopup : public platform::Component {
 public:
  platform::Handle<platform::Text> title;
  platform::Handle<platform::Text> messageHeader;
  platform::Handle<platform::Text> messageFooter;
  platform::Handle<platform::Text> buttonText;
};

// The update popup: what the newer version brings, and a way to the store page.
class UpdateAvailable : public platform::Component {
 public:
  platform::Handle<platform::Text> title;
  platform::Handle<platform::Text> desc;
  platform::Handle<platform::Text> version;
  std::string appUrl;
  bool autoShown = false;  // for the run
};

// The two-player / computer set-up popup: the mode pair and the free-style / black-and-white
// pair, each drawn as one selected and one unselected button.
class PracticeManager : public platform::Component {
 public:
  platform::Color disableColor;
  platform::Color enableColor;
  platform::Handle<platform::Button> local;
  platform::Handle<platform::Button> cpu;
  platform::Handle<platform::Button> freestyle;
  platform::Handle<platform::Button> blackwhite;
  platform::Handle<platform::Text> localText;
  platform::Handle<platform::Text> cpuText;
  platform::Handle<platform::Text> freestyleText;
  platform::Handle<platform::Text> blackwhiteText;
  platform::Sprite localSelected, localUnSelected, cpuSelected, cpuUnSelected;
  platform::Sprite fsSelected, fsUnSelected, bwSelected, bwUnSelected;
  platform::Handle<DataManager> dataManager;

  void localClickAction();
  void cpuClickAction();
  void freeStyleClickAction();
  void blackwhiteClickAction();
  // A random avatar for player two, the match started, the popup hidden at once.
  void startClickAction();
  // Free style and the two-player mode chosen, both pairs redrawn.
  void setView();
  void setViewOnly();
  void setGameType();
  void setGameMode();

 private:
  void FindDataManager();
};

// The carrom menu's popups and their animations. A popup pops in by scaling its child "Bg" up
// from 0 with the show sound and out by a small swell and a shrink, after which it is hidden; a
// popup without a "Bg" child is shown without animation and never hidden by the pop-out.
class PopupManager : public platform::Component {
 public:
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle sfx_ShowPopup;
  platform::AudioClipHandle sfx_HidePopup;
  platform::Handle<platform::GameObject> rateUsPop;
  platform::Handle<platform::GameObject> loadingPop;
  platform::Handle<MessagePopup> messagePopup;
  platform::Handle<UpdateAvailable> updateAvailable;
  platform::Handle<platform::GameObject> levelPopup;
  platform::Handle<PracticeManager> practiceManager;
  platform::Handle<OnlineViewManager> onlinePopup;

  void Start() override;

  void showRateUs();
  void hideRateUs();
  void showLoading();
  void hideLoading();
  void showMessagePopup(const std::string& title, const std::string& header,
                        const std::string& footer, const std::string& btnText);
  void hideMessagePopup();
  void showUpdateAvailableAuto();
  void showUpdateAvailable();
  void hideUpdateAvailable();
  void updateApplicationAction();
  void showlevelPopup();
  void hidelevelPopup();
  void showlocalPopup();
  void showPlayerPopup();
  void showCpuPopup();
  void hidelocalPopup();
  void showOnlinePopup();
  void hideOnlinePopup();

  void animatePopupTowardsScreen(platform::GameObject& popup);
  void animatePopupAwayFromScreen(platform::GameObject& popup);
  // The match's seating popup: after 0.5 s the loading popup goes and the popup grows in.
  void animateGameInfoTowardsScreen(platform::GameObject& popup);
  // A tally or icon bounce: from 0 (unless BOUNCE_PROFILE) to 1.3 and back to 1.
  void bounceAnimation(platform::GameObject& object, int type, platform::Vector3 offset);
  void bounceAnimation(platform::GameObject& object, int type);

 private:
  void LoadClips();
  void PlayPopupSound(const platform::AudioClipHandle& clip);
};

// The update popup's description: each piece of text split at '|' as "N. piece" on its own
// line, numbered from 1.
std::string NumberedUpdateLines(const std::string& versionDesc);

}  // namespace carrom
