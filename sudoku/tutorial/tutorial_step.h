#pragma once

#include <functional>
#include <string>

#include "platform/core/handle.h"

namespace platform {
class RectTransform;
}

namespace hub {

enum class StepType { Highlight = 0, Popup = 1, Auto = 2 };

// One step of the step tutorial, made by the designer.
struct TutorialStep {
  std::string id;  // not read
  std::string message;
  platform::Handle<platform::RectTransform> target;
  StepType stepType = StepType::Highlight;
  bool waitForClick = false;
  float autoDelay = 0;  // seconds of game time
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

}  // namespace hub
