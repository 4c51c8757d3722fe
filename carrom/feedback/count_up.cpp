/*
 * Runs a tween from 0 to 1 and rewrites the label at each step, with random digits before 1 and
 * the plain number at 1.
 */
#include "carrom/feedback/count_up.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace carrom {

void CountUp(platform::Text& label, int value, float seconds) {
  platform::Handle<platform::Text> target(&label);
  platform::Tweens::Float(0, 1, seconds, [target, value](float t) {
    platform::Text* live = target.Get();
    // The label may be gone when a step runs, so the handle is asked each time.
    if (live == nullptr) return;
    if (t >= 1) {
      live->SetText(std::to_string(value));
      return;
    }
    std::string digits = std::to_string(value);
    for (char& digit : digits)
      digit = static_cast<char>('0' + platform::Engine::Current().random().Range(0, 10));
    live->SetText(digits);
  }).SetLink(label.gameObject());
}

}  // namespace carrom
