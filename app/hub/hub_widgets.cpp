/*
 * Shared building blocks for the hub's screens: tap wiring, the title band with its close button,
 * page titles, icon badges and row separators. Each builder adds children or components to the
 * object it is given and returns the part a caller may want to adjust, except BuildPageTitle,
 * which returns nothing.
 */
#include "app/hub/hub_views.h"

#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_views.h"

namespace hub::hub_views {

void OnTap(platform::Button* button, std::function<void()> handler) {
  // A missing button or an empty handler is skipped. Each call adds a subscriber and keeps the
  // earlier ones, so one button can carry several handlers.
  if (button != nullptr && handler) button->onClick.Subscribe(std::move(handler));
}

platform::Button* MakeTapTarget(platform::GameObject* element) {
  // An image already on the element serves as the hit area. Otherwise a fully transparent one is
  // added, which gives the button a graphic to be hit on without changing the look.
  platform::Image* hit = element->GetComponent<platform::Image>();
  if (hit == nullptr) {
    hit = element->AddComponent<platform::Image>();
    hit->SetColor(platform::Color::Clear());
  }
  auto* button = element->AddComponent<platform::Button>();
  button->SetTargetGraphic(hit);
  button->SetTransition(platform::Selectable::Transition::Scale);
  return button;
}

platform::Text* BuildScreenHeader(platform::GameObject* screen, const std::string& title,
                                  const std::string& closeButtonName,
                                  std::function<void()> onClose) {
  platform::GameObject* header = platform::MakeRect(screen, "Header");
  platform::DockTop(header, kHeaderHeight);
  platform::Text* text = platform::MakeText(header, "Title", title, platform::Theme::kHeadline);
  text->SetFontStyle(platform::FontStyle::Bold);
  // Equal insets keep the title centred on the whole band while its right end stays off the close
  // button.
  platform::Stretch(&text->gameObject(), 180, 0, 180, 0);
  platform::Button* close = platform::MakeIconButton(header, closeButtonName,
                                                     platform::IconKind::Close, std::move(onClose));
  platform::Place(&close->gameObject(), {1, 0.5f}, {112, 112}, {-kMargin, 0});
  platform::AddBackButton(*close);
  return text;
}

void BuildPageTitle(platform::GameObject* page, const std::string& title,
                    const std::string& caption) {
  platform::Text* heading = platform::MakeText(page, "PageTitle", title, 76, platform::Theme::kText,
                                               platform::TextAnchor::MiddleLeft);
  heading->SetFontStyle(platform::FontStyle::Bold);
  screen_views::PlaceFromTop(&heading->gameObject(), 56, 44, 640, 100);
  platform::Text* line =
      platform::MakeText(page, "PageCaption", caption, platform::Theme::kBody,
                         platform::Theme::kTextMuted, platform::TextAnchor::MiddleLeft);
  // The caption's box ends at 138 + 50 = 188 from the top, so page content has to start below
  // that.
  screen_views::PlaceFromTop(&line->gameObject(), 58, 138, 640, 50);
}

platform::Image* MakeBadge(platform::GameObject* parent, const std::string& name,
                           platform::Color disc, platform::Sprite art, platform::Color artColor,
                           float size, float artSize) {
  platform::Image* badge = platform::MakePanel(parent, name, disc, platform::Sprite::Circle());
  // Simple scales the whole sprite to the rect, so the square size keeps the disc round.
  badge->SetType(platform::Image::Type::Simple);
  // Neither the disc nor its art takes raycasts, so a tap on the badge reaches the row beneath it.
  badge->SetRaycastTarget(false);
  platform::Place(&badge->gameObject(), {0.5f, 0.5f}, {size, size});
  platform::Image* picture = platform::MakePanel(&badge->gameObject(), "Art", artColor);
  picture->SetSprite(std::move(art));
  picture->SetType(platform::Image::Type::Simple);
  picture->SetRaycastTarget(false);
  platform::Place(&picture->gameObject(), {0.5f, 0.5f}, {artSize, artSize});
  return badge;
}

platform::GameObject* MakeTopLine(platform::GameObject* row, float inset) {
  platform::Image* line = platform::MakePanel(row, "Line", platform::Theme::kLines);
  line->SetRaycastTarget(false);
  platform::RectTransform& rect = platform::RectOf(&line->gameObject());
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  // With the anchors spanning the row, the width here is relative to it: an inset of 36 on a
  // 1000-wide row gives 1000 - 72 = 928. The top pivot keeps the 2-unit line inside the row.
  rect.SetSizeDelta({-2 * inset, 2});
  rect.SetAnchoredPosition({0, 0});
  return &line->gameObject();
}

}  // namespace hub::hub_views
