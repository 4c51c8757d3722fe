/*
 * Builds the hub's bottom bar: a docked panel with three equal tabs, each a background, an icon
 * and a caption under one tap target. BuildItem makes a tab in its deselected look and hands its
 * parts and both sets of colours to a YV_BottomItem, which takes the tap. What a tab opens is not
 * decided here: the scene builder adds those handlers later and finds the tabs by their position
 * in bar->items.
 */
#include "app/hub/hub_views.h"
#include "app/hub/yv_bottom_bar.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"

namespace hub::hub_views {
namespace {

constexpr float kIconSize = 64;

YV_BottomItem* BuildItem(platform::GameObject* bar, const std::string& name,
                         const std::string& label, platform::IconKind icon, int slot, int count) {
  platform::GameObject* item = platform::MakeRect(bar, name);
  // Tabs share the frame's width equally: with three, slot 2 starts at two thirds of it.
  const float width = kFrameWidth / static_cast<float>(count);
  platform::RectOf(item).SetFixed({0, 0}, {width, kBottomBarHeight},
                                  {width * static_cast<float>(slot), 0}, {0, 0});
  platform::Button* button = MakeTapTarget(item);

  // The background grows from the bar's lower edge.
  platform::Image* bg =
      platform::MakePanel(item, "ItemBackground", platform::Color::Clear(),
                          platform::Sprite::RoundedRect(platform::Theme::kRadius));
  // The background is decoration; the tap target on the item itself takes the touches.
  bg->SetRaycastTarget(false);
  platform::RectTransform& bg_rect = platform::RectOf(&bg->gameObject());
  bg_rect.SetAnchorMin({0, 0});
  bg_rect.SetAnchorMax({1, 0});
  bg_rect.SetPivot({0.5f, 0});
  // Both vertical anchors and the pivot are at the bottom, so the height in the size delta grows
  // upwards only. The shift of half a radius pushes the lower rounded corners below the bar's
  // edge, where the bar's mask cuts them off.
  bg_rect.SetAnchoredPosition({0, -platform::Theme::kRadius / 2});
  bg_rect.SetSizeDelta({0, YV_BottomItem::kDeselectedHeight});

  platform::Image* glyph =
      platform::MakeIcon(item, "Icon", icon, platform::Theme::kTextMuted, kIconSize);
  platform::RectOf(&glyph->gameObject())
      .SetFixed({0.5f, 0.5f}, {kIconSize, kIconSize}, {0, YV_BottomItem::kDeselectedIconY});
  platform::Text* text =
      platform::MakeText(item, "Label", label, platform::Theme::kCaption,
                         platform::Theme::kTextMuted, platform::TextAnchor::MiddleCenter);
  text->SetFontStyle(platform::FontStyle::Bold);
  platform::RectOf(&text->gameObject()).SetFixed({0.5f, 0}, {width, 48}, {0, 22}, {0.5f, 0});

  auto* entry = item->AddComponent<YV_BottomItem>();
  entry->_focusColor = platform::Theme::kPrimary;
  entry->_baseColor = platform::Theme::kTextMuted;
  entry->_bgFocusColor = platform::Theme::kPrimary.WithAlpha(0.1f);
  entry->_bgBaseColor = platform::Color::Clear();
  entry->_bg = bg;
  entry->_icon = glyph;
  entry->_itemLable = text;
  entry->_bgRect = &bg_rect;
  OnTap(button, platform::WeakCall(entry, &YV_BottomItem::Click_Action));
  return entry;
}

}  // namespace

YV_BottomBar* BuildBottomBar(platform::GameObject* frame) {
  platform::GameObject* root = platform::MakeRect(frame, "BottomBar");
  platform::DockBottom(root, kBottomBarHeight);
  auto* bar = root->AddComponent<YV_BottomBar>();
  platform::Image* bg = platform::MakePanel(root, "BottomBarPanel", platform::Theme::kSurface);
  bar->_bg = &bg->gameObject();
  MakeTopLine(&bg->gameObject(), 0);
  // The items' backgrounds stay inside the bar.
  bg->gameObject().AddComponent<platform::RectMask2D>();

  const struct {
    const char* name;
    const char* label;
    platform::IconKind icon;
  } items[] = {{"HomeTab", "Home", platform::IconKind::Home},
               {"AwardsTab", "Awards", platform::IconKind::Trophy},
               {"MeTab", "Me", platform::IconKind::User}};
  int slot = 0;
  // The order of this table is the order on screen and in bar->items. WireBottomBar takes Home,
  // Awards and Me as items 0, 1 and 2, so a tab moved or inserted here must be moved there too.
  for (const auto& entry : items) {
    bar->items.emplace_back(BuildItem(&bg->gameObject(), entry.name, entry.label, entry.icon,
                                      slot++, static_cast<int>(std::size(items))));
  }
  return bar;
}

}  // namespace hub::hub_views
