#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/sole_instance.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace ludo {

// The Ludo loading overlay, one for the whole run (a second one destroys itself; the first
// survives scene loads): a full cover or a dim layer with a spinner over the Ludo screens,
// and two toasts. It draws above the Ludo screens and below the navigator's fade.
class LoadingManager : public platform::Component {
 public:
  static constexpr float kToastShownY = 0;
  static constexpr float kToastHiddenY = 200;
  static constexpr float kBlockingToastHiddenY = 3000;
  static constexpr float kBlockingToastAlpha = 0.7f;

  platform::Handle<platform::GameObject> canvasBg;
  platform::Handle<platform::GameObject> fullLoading;
  platform::Handle<platform::GameObject> dimLoading;
  platform::Handle<platform::GameObject> loading;  // the spinner
  platform::Handle<platform::Text> textToast;
  platform::Handle<platform::RectTransform> toast;
  platform::Handle<platform::Text> textBlockingToast;
  platform::Handle<platform::RectTransform> blockingToast;  // its image fades in and out
  float toastTime = 1.5f;
  float blockingToastTime = 1.5f;

  // The registered overlay (none before the first Ludo scene); never made on the way.
  static LoadingManager* Instance() { return live_.Get(); }

  void Awake() override { live_.Claim(this); }
  void OnDestroy() override { live_.Release(this); }

  // show: the spinner on, over the full cover (isFull) or the dim layer; else all three off.
  void Loading(bool show, bool isFull);
  // The spinner alone, or nothing.
  void SpinLoading(bool show);
  // A toast from the top edge for `time` seconds of real time; one that runs is cut short.
  void SetToast(const std::string& text, float time);
  // The same over a darkened screen that takes every tap, sliding in from high above.
  void SetBlockingToast(const std::string& text, float time);

 private:
  platform::Routine ToastRoutine();
  platform::Routine BlockingToastRoutine();
  void SnapToastAway();
  void SnapBlockingToastAway();

  platform::Coroutine toastRoutine_;
  platform::Coroutine blockingToastRoutine_;
  static inline platform::SoleInstance<LoadingManager> live_;
};

// Switches the run's overlay, when there is one (a Ludo scene opened on its own has made it).
void ShowLoading(bool show, bool isFull);

}  // namespace ludo
