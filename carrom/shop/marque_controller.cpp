/*
 * Scrolls a line of text leftwards in a loop: Start hangs a copy on the line's own object, and
 * Update moves the line, which carries the copy along with it.
 */
#include "carrom/shop/marque_controller.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/ui/build.h"
#include "platform/ui/text.h"

namespace carrom {

void MarqueController::Start() {
  platform::Text* line = text.Get();
  if (line == nullptr) return;
  auto& rect = line->gameObject().transformAs<platform::RectTransform>();
  home_x_ = rect.anchoredPosition().x;
  platform::Text* copy = platform::MakeText(&line->gameObject(), "MarqueClone", line->text(),
                                            line->fontSize(), line->color());
  copy->gameObject().transformAs<platform::RectTransform>().SetAnchoredPosition(
      {line->preferredWidth(), 0});
  clone_ = copy;
}

void MarqueController::Update() {
  platform::Text* line = text.Get();
  if (line == nullptr) return;
  const float width = line->preferredWidth();
  offset_ += scrollSpeed * 20 * platform::Time::deltaTime();
  // Wrapping at one width puts the line back where its copy has just arrived. With width 400 and
  // speed 10 the offset grows by 200 a second, and 410 becomes 10. An empty line has width 0, for
  // which fmod would give NaN.
  if (width > 0) offset_ = std::fmod(offset_, width);
  auto& rect = line->gameObject().transformAs<platform::RectTransform>();
  rect.SetAnchoredPosition({home_x_ - offset_, rect.anchoredPosition().y});
}

void MarqueController::linkButtonAction() {
  platform::Time::SetTimeScale(platform::Time::timeScale() == 0 ? 1.0f : 0.0f);
}

}  // namespace carrom
