/*
 * Builds the pieces the screens share: placed elements, cards, the title band and arrow buttons.
 * Each maker creates its objects under the given parent and returns a pointer for further setup,
 * and the click callbacks are moved into the buttons.
 */
#include "sudoku/screens/screen_views.h"

#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hub::screen_views {

// Anchor and pivot are both the upper-left corner, and layout y grows upward, so y is negated: y =
// 200 becomes -200.
void PlaceFromTop(platform::GameObject* element, float x, float y, float width, float height) {
  platform::RectOf(element).SetFixed({0, 1}, {width, height}, {x, -y}, {0, 1});
}

platform::GameObject* MakeCard(platform::GameObject* parent, const std::string& name) {
  platform::Image* card =
      platform::MakePanel(parent, name, platform::Theme::kSurface,
                          platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  return &card->gameObject();
}

platform::Text* BuildHeader(platform::GameObject* screen, const std::string& title,
                            std::function<void()> onClose) {
  platform::GameObject* header = platform::MakeRect(screen, "Header");
  platform::DockTop(header, kHeaderHeight);
  platform::Text* text = platform::MakeText(header, "Title", title, platform::Theme::kHeadline,
                                            platform::Theme::kText);
  text->SetFontStyle(platform::FontStyle::Bold);
  // Equal insets of 180 keep the title centred in the band and clear of the 112 wide close button.
  platform::Stretch(&text->gameObject(), 180, 0, 180, 0);
  platform::Button* close = platform::MakeIconButton(header, "CloseButton",
                                                     platform::IconKind::Close, std::move(onClose));
  platform::Place(&close->gameObject(), {1, 0.5f}, {112, 112}, {-kMargin, 0});
  platform::AddBackButton(*close);
  return text;
}

platform::Button* MakeArrowButton(platform::GameObject* parent, const std::string& name,
                                  bool forward, std::function<void()> onClick) {
  platform::Button* button =
      platform::MakeIconButton(parent, name, platform::IconKind::Back, std::move(onClick), 104);
  if (auto* image = button->GetComponent<platform::Image>()) {
    image->SetColor(platform::Theme::kSurfaceAlt);
  }
  if (forward) {
    // Only the child named "Icon" is mirrored, by a negative x scale, so the button's own scale
    // stays as it was; without that child the arrow keeps pointing back.
    if (platform::Transform* icon = button->transform().Find("Icon")) {
      icon->SetLocalScale({-1, 1, 1});
    }
  }
  return button;
}

}  // namespace hub::screen_views
