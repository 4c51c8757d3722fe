/*
 * Builds the pieces that shell panels share. MakePanelCard fills a panel with a dim layer and a
 * titled card and returns the card, so that callers hang their own widgets on it. MakeOption makes
 * one choice of a picker and hands its tick back as a separate object, which the caller keeps in
 * order to mark the choice in force.
 */
#include "ludo/scenes/shell_views.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo::shell_views {

using namespace platform::Theme;

platform::GameObject* MakePanelCard(platform::GameObject* panel, const std::string& title,
                                    float width, float height) {
  // The dim layer takes the taps that miss the card, so nothing behind the panel reacts; it
  // reaches past the portrait frame to the edges of any screen.
  constexpr float kBeyondFrame = 4000;
  platform::Image* dim = platform::MakePanel(panel, "Dim", kScrim);
  // Negative insets push the edges outwards: in a panel 1080 wide, the dim layer becomes 1080 + 2
  // * 4000 = 9080 wide.
  platform::Stretch(&dim->gameObject(), -kBeyondFrame, -kBeyondFrame, -kBeyondFrame, -kBeyondFrame);
  platform::Image* card =
      platform::MakePanel(panel, "Card", kSurface, platform::Sprite::RoundedRect(kRadiusLarge));
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, {width, height});
  platform::Text* heading = platform::MakeText(&card->gameObject(), "Title", title, kTitle);
  heading->SetFontStyle(platform::FontStyle::Bold);
  platform::DockTop(&heading->gameObject(), 140, 10);
  return &card->gameObject();
}

platform::Button* MakeOption(platform::GameObject* parent, const std::string& name,
                             const std::string& label, platform::GameObject** tick) {
  platform::Button* button =
      platform::MakeButton(parent, name, label, {}, platform::ButtonStyle::Flat);
  platform::GameObject* object = &button->gameObject();
  if (platform::Image* face = object->GetComponent<platform::Image>()) {
    face->SetSprite(platform::Sprite::RoundedRect(kRadius));
    face->SetColor(kSurfaceAlt);
  }
  if (platform::Transform* text = object->transform().Find("Label")) {
    text->gameObject().GetComponent<platform::Text>()->SetColor(kText);
  }
  platform::Image* outline =
      platform::MakePanel(object, "Tick", kPrimary, platform::Sprite::RoundedRect(kRadius, 6));
  // The outline, its badge and the check all lie over the button, so each lets taps through to it.
  outline->SetRaycastTarget(false);
  platform::Image* badge =
      platform::MakePanel(&outline->gameObject(), "Badge", kPrimary, platform::Sprite::Circle());
  badge->SetRaycastTarget(false);
  platform::Place(&badge->gameObject(), {1, 1}, {52, 52}, {14, 14});
  platform::Image* check = platform::MakeIcon(&badge->gameObject(), "Check",
                                              platform::IconKind::Check, kTextOnPrimary, 36);
  check->SetRaycastTarget(false);
  // Badge and check are children of the outline, so this one switch hides or shows the whole tick.
  outline->gameObject().SetActive(false);
  *tick = &outline->gameObject();
  return button;
}

}  // namespace ludo::shell_views
