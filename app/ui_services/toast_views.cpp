/*
 * Builds the toasts' looks and the places where they appear. BuildToastManager makes the canvas
 * with two columns, one for ordinary toasts and one for quest notes, and hands them to the
 * manager; AddToastTemplates then fills the manager's templates. A template is a function that
 * builds a new toast under a given parent each time it is called, so no toast object exists until
 * one is shown. Message toasts come from BuildToast and differ only by their ToastStyle; the hand
 * pointer has a builder of its own.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "app/frame/safe_area.h"
#include "app/ui_services/tq_toast_manager.h"
#include "app/ui_services/ui_services_views.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/text.h"

namespace hub {
namespace {

using platform::Color;
using platform::IconKind;
using platform::Theme::kText;
using platform::Theme::kTextOnPrimary;

// Half of this is the corner radius, 56, which makes the ends full half circles. Less the row's
// padding of 24 above and below, it leaves 64, exactly the badge size, so changing one means
// changing the others.
constexpr float kToastHeight = 112;
constexpr float kMinToastWidth = 420;
constexpr float kMaxToastWidth = 940;
constexpr float kBadgeSize = 64;

// How one toast style looks and behaves.
struct ToastStyle {
  // Used for the object's name alone, as in "Toast_RED".
  const char* name;
  Color fill;
  Color textColor;
  // None means no badge is built, the text is centred and the left padding is wider.
  std::optional<IconKind> icon;
  Color badgeColor;  // the circle behind the icon
  Color iconColor;
  std::optional<Color> outline;
  // This and closeTime come last so that a style may leave them out and get a toast that closes
  // after 2 seconds.
  bool hasAutoHide = true;
  float closeTime = 2;
};

// Sizes a toast to its message: as wide as the text needs, between the two limits (a longer
// message wraps).
class ToastWidthFit : public platform::Component {
 public:
  platform::Handle<platform::Text> label;
  float chrome = 0;  // everything beside the text: padding, badge, spacing

  // Fitted here as well as on demand because the label is still empty when the toast is built;
  // ShowToast sets the text afterwards.
  void LateUpdate() override { Fit(); }
  void Fit() {
    platform::Text* text = label.Get();
    if (text == nullptr) return;
    const float wanted = text->preferredWidth() + chrome;
    auto& rect = transformAs<platform::RectTransform>();
    // With an icon, chrome is 28 + 48 + 64 + 20 + 2 = 162. A text 500 wide gives 662; one of 100
    // gives 262, raised to 420; one of 900 gives 1062, cut to 940, and wraps. The height is passed
    // back unchanged.
    rect.SetSizeDelta({std::clamp(wanted, kMinToastWidth, kMaxToastWidth), rect.sizeDelta().y});
  }
};

TQ_Toast* BuildToast(platform::GameObject* parent, const ToastStyle& style) {
  platform::GameObject* object =
      platform::CreateGameObject(std::string("Toast_") + style.name, parent, true);
  // The full width is provisional; ToastWidthFit narrows it to the message.
  platform::RectOf(object).SetFixed({0.5f, 0.5f}, {kMaxToastWidth, kToastHeight});
  // Drawn as children under the row's items: a soft two-layer shadow, the pill, its outline.
  const float radius = kToastHeight / 2;
  // Layers are children of the same object that carries the row, so each must ignore the layout or
  // the row would line it up beside the badge and label. They are drawn in the order they are
  // made, which is why the shadows come first and the outline last.
  const auto layer = [object, radius](const char* name, Color color, float borderWidth) {
    platform::Image* image = platform::MakePanel(
        object, name, color, platform::Sprite::RoundedRect(radius, borderWidth));
    image->gameObject().AddComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
    return image;
  };
  platform::Image* outer_shadow = layer("ShadowOuter", Color::FromBytes(0x10, 0x16, 0x28, 0x10), 0);
  // The shadow reaches past the pill, and a tap out there should not count as a tap on the toast.
  // The background is the layer left to take taps.
  outer_shadow->SetRaycastTarget(false);
  platform::Stretch(&outer_shadow->gameObject(), -2, -10, -2, 6);
  platform::Image* shadow = layer("Shadow", Color::FromBytes(0x10, 0x16, 0x28, 0x18), 0);
  shadow->SetRaycastTarget(false);
  platform::Stretch(&shadow->gameObject(), 0, -5, 0, 5);
  platform::Image* background = layer("Background", style.fill, 0);
  if (style.outline) layer("Outline", *style.outline, 4)->SetRaycastTarget(false);
  const float left = style.icon ? 28.0f : 48.0f;
  const float right = 48;
  auto* row = platform::AddRow(object, 20, {left, right, 24, 24});
  row->SetChildAlignment(platform::TextAnchor::MiddleCenter);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  // Must add up the same paddings and spacing that the row was given. If it falls short, the toast
  // comes out too narrow and short messages wrap.
  float chrome = left + right;
  if (style.icon) {
    platform::Image* badge =
        platform::MakePanel(object, "Badge", style.badgeColor, platform::Sprite::Circle());
    badge->SetRaycastTarget(false);
    badge->SetType(platform::Image::Type::Simple);
    platform::SetPreferredSize(&badge->gameObject(), kBadgeSize, kBadgeSize);
    auto& badge_layout = badge->gameObject().GetOrAddComponent<platform::LayoutElement>();
    badge_layout.SetMinWidth(kBadgeSize);  // a long message wraps; the badge stays round
    badge_layout.SetMinHeight(kBadgeSize);
    platform::MakeIcon(&badge->gameObject(), "Icon", *style.icon, style.iconColor, 40);
    // The badge and the row's spacing of 20 between it and the label.
    chrome += kBadgeSize + 20;
  }
  platform::Text* label = platform::MakeText(
      object, "Label", "", platform::Theme::kBody, style.textColor,
      style.icon ? platform::TextAnchor::MiddleLeft : platform::TextAnchor::MiddleCenter);
  label->SetFontStyle(platform::FontStyle::Bold);
  // The label takes the width left over in the row, so when the toast is raised to its minimum
  // width the text still starts right beside the badge.
  label->gameObject().AddComponent<platform::LayoutElement>()->SetFlexibleWidth(1);

  auto* fit = object->AddComponent<ToastWidthFit>();
  fit->label = label;
  fit->chrome = chrome + 2;  // a hair more, so a one-line message never wraps by rounding

  auto* toast = object->AddComponent<TQ_Toast>();
  toast->_text = label;
  toast->hasAutoHide = style.hasAutoHide;
  toast->closeTime = style.closeTime;
  // Each call builds a new object, so closing must destroy it; otherwise closed toasts would pile
  // up in the column at zero width.
  toast->_isTemp = true;
  auto* button = object->AddComponent<platform::Button>();
  button->SetTargetGraphic(background);
  button->SetTransition(platform::Selectable::Transition::Scale);
  BindClick(button, toast, &TQ_Toast::Click_Hide);
  return toast;
}

// The tutorial's pointer: a ring with a soft dot, over the element it points at. It lets taps
// through to that element.
TQ_Toast* BuildHandToast(platform::GameObject* parent) {
  platform::GameObject* object = platform::CreateGameObject("Toast_HAND", parent, true);
  platform::Place(object, {0.5f, 0.5f}, {150, 150});
  // Over its target wherever that sits, even inside a row or a grid.
  object->AddComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
  platform::Image* glow = platform::MakePanel(
      object, "Glow", platform::Theme::kPrimary.WithAlpha(0.22f), platform::Sprite::Circle());
  glow->SetType(platform::Image::Type::Simple);
  glow->SetRaycastTarget(false);
  platform::Image* ring =
      platform::MakePanel(object, "Ring", platform::Theme::kPrimary, platform::Sprite::Ring(8));
  ring->SetType(platform::Image::Type::Simple);
  ring->SetRaycastTarget(false);
  // Insets from the 150 square: 14 on each side makes the ring 122 across, and 55 makes the dot
  // below 40.
  platform::Stretch(&ring->gameObject(), 14, 14, 14, 14);
  platform::Image* dot =
      platform::MakePanel(object, "Dot", platform::Theme::kPrimary, platform::Sprite::Circle());
  dot->SetType(platform::Image::Type::Simple);
  dot->SetRaycastTarget(false);
  platform::Stretch(&dot->gameObject(), 55, 55, 55, 55);
  // Stays empty, since ShowToastHand passes no text; it gives ShowToast a label to write to, as in
  // other toasts.
  platform::Text* label = platform::MakeText(object, "Label", "", platform::Theme::kCaption);
  auto* toast = object->AddComponent<TQ_Toast>();
  toast->_text = label;
  // With no timer and no button, the pointer stays over its target until other code calls
  // CloseToast, which removes a HAND without a shrink.
  toast->hasAutoHide = false;
  toast->_isTemp = true;
  return toast;
}

ToastTemplate TemplateOf(const ToastStyle& style) {
  // The style is captured by value because the callers pass a temporary that is gone before the
  // first toast is built. Its name is a bare pointer, so it has to be a string literal.
  return {[style](platform::GameObject* parent) { return BuildToast(parent, style); }};
}

// GREY and BLACK pass this too, just to fill the position; having no icon, they get no badge.
const Color kWhiteBadge = Color::White().WithAlpha(0.22f);

}  // namespace

void AddToastTemplates(TQ_ToastManager& manager) {
  using namespace platform::Theme;
  // The values follow the field order of ToastStyle, so a field added in the middle shifts those
  // after it. The closing {} means no outline.
  manager._toastRed = TemplateOf(
      {"RED", kDanger, kTextOnPrimary, IconKind::Close, kWhiteBadge, kTextOnPrimary, {}});
  manager._toastGreen = TemplateOf(
      {"GREEN", kSuccess, kTextOnPrimary, IconKind::Check, kWhiteBadge, kTextOnPrimary, {}});
  manager._toastGrey =
      TemplateOf({"GREY", kTextMuted, kTextOnPrimary, {}, kWhiteBadge, kTextOnPrimary, {}});
  manager._toastYellow =
      TemplateOf({"YELLOW", kAccent, kText, IconKind::Star, kText.WithAlpha(0.12f), kText, {}});
  manager._toastBlack = TemplateOf({"BLACK",
                                    Color::FromBytes(0x12, 0x17, 0x26, 0xF0),
                                    kTextOnPrimary,
                                    {},
                                    kWhiteBadge,
                                    kTextOnPrimary,
                                    {}});
  // Spells out true to reach closeTime behind it: quest notes stay 3 seconds instead of 2.
  manager._toastQuest = TemplateOf(
      {"QUEST", kSurface, kText, IconKind::Trophy, kPrimary, kTextOnPrimary, kPrimary, true, 3});
  manager._toastUnlockAt = TemplateOf(
      {"UNLOCK_AT", kText, kTextOnPrimary, IconKind::Lock, kAccent, kText, {}, true, 2.5f});
  manager._toastHand = {[](platform::GameObject* parent) { return BuildHandToast(parent); }};
}

void BuildToastManager(platform::GameObject* managers) {
  platform::GameObject* canvas = MakeServiceCanvas(managers, "ToastCanvas", kToastSortingOrder);
  platform::GameObject* safe = platform::MakeRect(canvas, "ToastSafeArea");
  safe->AddComponent<SafeArea>();

  // Toasts stack upward from just above the lower third; quest notes hang from the top.
  platform::GameObject* toasts = platform::MakeRect(safe, "Toasts");
  platform::RectTransform& toasts_rect = platform::RectOf(toasts);
  // Both anchors lie at 0.3 of the height, so the anchors span no height and 720 is the column's
  // real height. Across they span 0 to 1, so 0 means the parent's full width. The pivot at the
  // bottom makes it extend upward: in an area 2000 high, from 600 to 1320.
  toasts_rect.SetAnchorMin({0, 0.3f});
  toasts_rect.SetAnchorMax({1, 0.3f});
  toasts_rect.SetPivot({0.5f, 0});
  toasts_rect.SetSizeDelta({0, 720});
  toasts_rect.SetAnchoredPosition({0, 0});
  auto* column = platform::AddColumn(toasts, 20);
  column->SetChildAlignment(platform::TextAnchor::LowerCenter);
  // ToastWidthFit sets each toast's width; a column that controlled widths would overwrite it.
  column->SetChildControlWidth(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);

  platform::GameObject* quests = platform::MakeRect(safe, "QuestToasts");
  platform::DockTop(quests, 520, 210);
  auto* quest_column = platform::AddColumn(quests, 20);
  quest_column->SetChildAlignment(platform::TextAnchor::UpperCenter);
  quest_column->SetChildControlWidth(false);
  quest_column->SetChildForceExpandWidth(false);
  quest_column->SetChildForceExpandHeight(false);

  auto* manager = canvas->AddComponent<TQ_ToastManager>();
  // Gets the column and not ToastSafeArea, because new toasts must be children of the column to be
  // stacked.
  manager->_safeArea = toasts;
  manager->_questParent = quests;
  AddToastTemplates(*manager);
}

}  // namespace hub
