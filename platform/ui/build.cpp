/*
 * Builds the UI's elements and controls in code: a Make function creates a game object under its
 * parent, adds and wires its components, and hands back the object or its main component for the
 * caller to adjust. Larger controls are put together from the smaller builders, so a button's
 * label comes from MakeText and its outline from MakePanel. Elements start out stretched over the
 * parent or centred at a default size, and the placement helpers can move them afterwards.
 * Creation order matters, because later siblings draw over earlier ones. Nothing is kept here
 * between calls.
 */
#include "platform/ui/build.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace platform {
namespace {

// The last argument asks for a RectTransform, which RectOf needs on every element built here.
GameObject* NewElement(GameObject* parent, const std::string& name) {
  return CreateGameObject(name, parent, true);
}

// One set of state colours shared by the buttons, toggle, slider and input field, so all give the
// same feedback. Disabled stays white and only drops its alpha to 0.45; normalColor keeps
// ColorBlock's default.
ColorBlock PressColors() {
  ColorBlock colors;
  colors.highlightedColor = {0.95f, 0.95f, 0.95f, 1};
  colors.pressedColor = {0.82f, 0.82f, 0.82f, 1};
  colors.selectedColor = Color::White();
  colors.disabledColor = {1, 1, 1, 0.45f};
  colors.fadeDuration = 0.08f;
  return colors;
}

}  // namespace

// The element must have been created with a RectTransform. The result is a reference, so callers
// have no null to test for.
RectTransform& RectOf(GameObject* element) {
  return element->transformAs<RectTransform>();
}

// The four values are insets from the parent's edges: 24 on the left and right of a 480 wide
// parent leaves 432.
void Stretch(GameObject* element, float left, float bottom, float right, float top) {
  RectOf(element).SetStretch(left, bottom, right, top);
}

// The anchor doubles as the pivot, so the element's matching corner or edge is what gets
// positioned. With anchor {0, 1} and position {20, -20}, its top-left corner sits 20 right of and
// 20 below the parent's.
void Place(GameObject* element, Vector2 anchor, Vector2 size, Vector2 position) {
  RectOf(element).SetFixed(anchor, size, position, anchor);
}

// The anchors span the parent's top edge, so a width delta of 0 means the full parent width. The
// pivot lies on the top edge and y points up, hence the negated inset: height 120 with inset 40
// covers 40 to 160 below the top.
void DockTop(GameObject* element, float height, float inset) {
  RectTransform& rect = RectOf(element);
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, -inset});
}

// DockTop mirrored: the pivot is on the bottom edge, so a positive inset lifts the bar up into the
// parent.
void DockBottom(GameObject* element, float height, float inset) {
  RectTransform& rect = RectOf(element);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, inset});
}

// The anchors span the left edge, so here the height follows the parent and only the width is
// fixed.
void DockLeft(GameObject* element, float width, float inset) {
  RectTransform& rect = RectOf(element);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 1});
  rect.SetPivot({0, 0.5f});
  rect.SetSizeDelta({width, 0});
  rect.SetAnchoredPosition({inset, 0});
}

// The inset is negated because moving in from the right edge means moving towards smaller x.
void DockRight(GameObject* element, float width, float inset) {
  RectTransform& rect = RectOf(element);
  rect.SetAnchorMin({1, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({1, 0.5f});
  rect.SetSizeDelta({width, 0});
  rect.SetAnchoredPosition({-inset, 0});
}

// The canvas is a root object with no parent. Its sorting order decides what it covers and also
// which back action a key press picks, since BackActions ranks elements by drawing order.
GameObject* MakeCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution,
                       float matchWidthOrHeight) {
  GameObject* object = CreateGameObject(name, nullptr, true);
  CanvasScaler* scaler = object->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution(referenceResolution);
  scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return object;
}

// Content is laid out in canvas units and scaled back down to world size. A 10 by 10 world area at
// 100 units becomes a 1000 by 1000 rectangle at scale 0.01. unitsPerWorldUnit must not be 0, as
// the scale divides by it.
GameObject* MakeWorldCanvas(const std::string& name, GameObject* parent, Vector2 worldSize,
                            float unitsPerWorldUnit, int sortingOrder) {
  GameObject* object = CreateGameObject(name, parent, true);
  RectTransform& rect = RectOf(object);
  rect.SetSizeDelta(worldSize * unitsPerWorldUnit);
  const float scale = 1 / unitsPerWorldUnit;
  rect.SetLocalScale({scale, scale, scale});
  // A quarter turn about x lays the canvas flat, in the horizontal plane instead of upright.
  rect.SetLocalEulerAngles({90, 0, 0});
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
  canvas->SetSortingOrder(sortingOrder);
  return object;
}

GameObject* MakeRect(GameObject* parent, const std::string& name) {
  GameObject* object = NewElement(parent, name);
  Stretch(object);
  return object;
}

// An empty sprite leaves a plain coloured rectangle. Slicing is set only with a sprite, to keep
// its corners round when the panel stretches. The panel can still take the pointer, so decorative
// uses must switch that off themselves.
Image* MakePanel(GameObject* parent, const std::string& name, Color color, Sprite sprite) {
  GameObject* object = MakeRect(parent, name);
  Image* image = object->AddComponent<Image>();
  image->SetColor(color);
  if (sprite) {
    image->SetSprite(std::move(sprite));
    image->SetType(Image::Type::Sliced);
  }
  return image;
}

Text* MakeText(GameObject* parent, const std::string& name, const std::string& text, float size,
               Color color, TextAnchor alignment) {
  GameObject* object = MakeRect(parent, name);
  Text* label = object->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Labels let the pointer through, so a tap on the text reaches the control beneath.
  label->SetRaycastTarget(false);
  return label;
}

Image* MakeIcon(GameObject* parent, const std::string& name, IconKind icon, Color color,
                float size) {
  GameObject* object = NewElement(parent, name);
  Place(object, {0.5f, 0.5f}, {size, size});
  Image* image = object->AddComponent<Image>();
  image->SetSprite(Sprite::Icon(icon));
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label,
                   std::function<void()> onClick, ButtonStyle style) {
  GameObject* object = NewElement(parent, name);
  Place(object, {0.5f, 0.5f}, {480, Theme::kButtonHeight});
  Image* background = object->AddComponent<Image>();
  Color text_color = Theme::kTextOnPrimary;
  switch (style) {
    case ButtonStyle::Primary:
      background->SetSprite(Sprite::RoundedRect(Theme::kRadius));
      background->SetColor(Theme::kPrimary);
      break;
    case ButtonStyle::Secondary:
      background->SetSprite(Sprite::RoundedRect(Theme::kRadius));
      background->SetColor(Theme::kSurface);
      text_color = Theme::kPrimary;
      break;
    // Without a sprite and fully transparent, the image is still there to take taps and to serve
    // as the button's target graphic.
    case ButtonStyle::Flat:
      background->SetColor(Color::Clear());
      text_color = Theme::kPrimary;
      break;
    case ButtonStyle::Danger:
      background->SetSprite(Sprite::RoundedRect(Theme::kRadius));
      background->SetColor(Theme::kDanger);
      break;
  }
  background->SetType(Image::Type::Sliced);
  // Made before the label, so the label draws over it. It covers the whole button and must
  // therefore ignore the pointer.
  if (style == ButtonStyle::Secondary) {
    Image* outline =
        MakePanel(object, "Outline", Theme::kPrimary, Sprite::RoundedRect(Theme::kRadius, 4));
    outline->SetRaycastTarget(false);
  }
  Button* button = object->AddComponent<Button>();
  button->SetTargetGraphic(background);
  button->SetColors(PressColors());
  // The handler is optional; a caller can subscribe to the returned button's onClick later.
  if (onClick) button->onClick.Subscribe(std::move(onClick));
  Text* text = MakeText(object, "Label", label, Theme::kBody, text_color);
  text->SetFontStyle(FontStyle::Bold);
  // Replaces the full stretch from MakeText, keeping long labels 24 units away from the button's
  // sides.
  Stretch(&text->gameObject(), 24, 0, 24, 0);
  return button;
}

Button* MakeIconButton(GameObject* parent, const std::string& name, IconKind icon,
                       std::function<void()> onClick, float size) {
  GameObject* object = NewElement(parent, name);
  Place(object, {0.5f, 0.5f}, {size, size});
  Image* background = object->AddComponent<Image>();
  background->SetSprite(Sprite::Circle());
  background->SetColor(Theme::kSurface);
  Button* button = object->AddComponent<Button>();
  button->SetTargetGraphic(background);
  button->SetColors(PressColors());
  if (onClick) button->onClick.Subscribe(std::move(onClick));
  // The icon scales with the button: a size of 100 gives a 56 unit icon, well inside the circle.
  MakeIcon(object, "Icon", icon, Theme::kText, size * 0.56f);
  return button;
}

Toggle* MakeToggle(GameObject* parent, const std::string& name, const std::string& label,
                   bool isOn) {
  GameObject* object = NewElement(parent, name);
  Place(object, {0.5f, 0.5f}, {480, 88});
  // The whole row takes the tap.
  Image* hit = object->AddComponent<Image>();
  hit->SetColor(Color::Clear());
  GameObject* box = NewElement(object, "Box");
  // Pinned to the middle of the row's left edge. The box is 64 wide and the label starts at 88,
  // which leaves a gap of 24.
  RectOf(box).SetFixed({0, 0.5f}, {64, 64}, {0, 0}, {0, 0.5f});
  Image* frame = box->AddComponent<Image>();
  frame->SetSprite(Sprite::RoundedRect(Theme::kRadiusSmall));
  frame->SetType(Image::Type::Sliced);
  frame->SetColor(Theme::kPrimary);
  Image* check = MakeIcon(box, "Checkmark", IconKind::Check, Theme::kTextOnPrimary, 52);
  Text* text = MakeText(object, "Label", label, Theme::kBody, Theme::kText, TextAnchor::MiddleLeft);
  Stretch(&text->gameObject(), 88, 0, 0, 0);
  Toggle* toggle = object->AddComponent<Toggle>();
  toggle->SetTargetGraphic(frame);
  toggle->SetColors(PressColors());
  // Sets the initial state without raising a change event, so building a screen does not look like
  // a user's tap.
  toggle->SetIsOnWithoutNotify(isOn);
  toggle->SetGraphic(check);
  return toggle;
}

Slider* MakeSlider(GameObject* parent, const std::string& name, float minValue, float maxValue,
                   float value) {
  GameObject* object = NewElement(parent, name);
  Place(object, {0.5f, 0.5f}, {640, 72});
  Image* hit = object->AddComponent<Image>();
  hit->SetColor(Color::Clear());
  Image* track = MakePanel(object, "Background", Theme::kLines, Sprite::RoundedRect(12));
  // Of the 72 unit height, 24 remain after the insets. The sprite's radius of 12 is half of that,
  // so the track's ends are full half circles.
  Stretch(&track->gameObject(), 0, 24, 0, 24);
  track->SetRaycastTarget(false);
  GameObject* fill_area = MakeRect(object, "Fill Area");
  // Same insets as the track, so the fill lies exactly over it.
  Stretch(fill_area, 0, 24, 0, 24);
  Image* fill = MakePanel(fill_area, "Fill", Theme::kPrimary, Sprite::RoundedRect(12));
  fill->SetRaycastTarget(false);
  GameObject* handle_area = MakeRect(object, "Handle Slide Area");
  // The inset of 28 is half the handle's width of 56, so at either end of its travel the centred
  // handle stays within the slider. At the default width of 640 it travels over 584.
  Stretch(handle_area, 28, 0, 28, 0);
  GameObject* handle = NewElement(handle_area, "Handle");
  RectTransform& handle_rect = RectOf(handle);
  handle_rect.SetAnchorMin({0, 0});
  handle_rect.SetAnchorMax({0, 1});
  // The height follows the parent less 16: 72 - 16 = 56, equal to the width, so the knob's area is
  // square. If the slider is resized, preserveAspect keeps the knob round.
  handle_rect.SetSizeDelta({56, -16});
  Image* knob = handle->AddComponent<Image>();
  knob->SetSprite(Sprite::Circle());
  knob->SetColor(Theme::kPrimaryDark);
  knob->SetPreserveAspect(true);
  Slider* slider = object->AddComponent<Slider>();
  slider->SetTargetGraphic(knob);
  slider->SetColors(PressColors());
  slider->SetFillRect(&RectOf(&fill->gameObject()));
  slider->SetHandleRect(&handle_rect);
  // The limits go in before the value, so that the value meets the final range and not the default
  // one. Setting it raises no change event.
  slider->SetMinValue(minValue);
  slider->SetMaxValue(maxValue);
  slider->SetValueWithoutNotify(value);
  return slider;
}

InputField* MakeInputField(GameObject* parent, const std::string& name,
                           const std::string& placeholder, InputField::ContentType contentType) {
  GameObject* object = NewElement(parent, name);
  Place(object, {0.5f, 0.5f}, {720, 120});
  Image* background = object->AddComponent<Image>();
  background->SetSprite(Sprite::RoundedRect(Theme::kRadiusSmall));
  background->SetType(Image::Type::Sliced);
  background->SetColor(Theme::kSurface);
  Image* outline =
      MakePanel(object, "Outline", Theme::kLines, Sprite::RoundedRect(Theme::kRadiusSmall, 3));
  outline->SetRaycastTarget(false);
  GameObject* area = MakeRect(object, "Text Area");
  Stretch(area, 32, 12, 32, 12);
  // Clips text that is longer than the field; the insets above leave 656 by 96 of the default 720
  // by 120.
  area->AddComponent<RectMask2D>();
  // The placeholder and the typed text fill the same area, and the field is given both below.
  Text* hint = MakeText(area, "Placeholder", placeholder, Theme::kBody, Theme::kTextMuted,
                        TextAnchor::MiddleLeft);
  hint->SetFontStyle(FontStyle::Italic);
  Text* text = MakeText(area, "Text", "", Theme::kBody, Theme::kText, TextAnchor::MiddleLeft);
  InputField* field = object->AddComponent<InputField>();
  field->SetTargetGraphic(background);
  field->SetColors(PressColors());
  field->SetCaretColor(Theme::kPrimary);
  field->SetContentType(contentType);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  return field;
}

// The caller adds items to the returned view's content object, whose layout group places them. The
// content grows along the scrolling axis only; across it, the anchors make it follow the viewport.
ScrollRect* MakeScrollView(GameObject* parent, const std::string& name, bool vertical,
                           float spacing) {
  GameObject* object = MakeRect(parent, name);
  GameObject* viewport = MakeRect(object, "Viewport");
  viewport->AddComponent<RectMask2D>();
  // Transparent, but it takes the pointer so the empty parts of the view drag too.
  viewport->AddComponent<Image>()->SetColor(Color::Clear());
  GameObject* content = NewElement(viewport, "Content");
  RectTransform& content_rect = RectOf(content);
  auto* fitter = content->AddComponent<ContentSizeFitter>();
  if (vertical) {
    // Pinned to the viewport's top edge with the pivot there too, so the content grows downwards
    // as items are added and the first item stays at the top.
    content_rect.SetAnchorMin({0, 1});
    content_rect.SetAnchorMax({1, 1});
    content_rect.SetPivot({0.5f, 1});
    content_rect.SetSizeDelta({0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    // Without this, items could be stretched to share out spare height instead of keeping their
    // own.
    column->SetChildForceExpandHeight(false);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  } else {
    // The same arrangement turned sideways: pinned to the left edge, full height, growing to the
    // right.
    content_rect.SetAnchorMin({0, 0});
    content_rect.SetAnchorMax({0, 1});
    content_rect.SetPivot({0, 0.5f});
    content_rect.SetSizeDelta({0, 0});
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildForceExpandWidth(false);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  }
  ScrollRect* scroll = object->AddComponent<ScrollRect>();
  scroll->SetViewport(&RectOf(viewport));
  scroll->SetContent(&content_rect);
  scroll->SetHorizontal(!vertical);
  scroll->SetVertical(vertical);
  return scroll;
}

// Arranges the element's existing and later children in a row. It adds a new group on each call,
// so call it once per element.
HorizontalLayoutGroup* AddRow(GameObject* element, float spacing, RectOffset padding) {
  auto* row = element->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(spacing);
  row->SetPadding(padding);
  return row;
}

VerticalLayoutGroup* AddColumn(GameObject* element, float spacing, RectOffset padding) {
  auto* column = element->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(spacing);
  column->SetPadding(padding);
  return column;
}

// Reuses a LayoutElement that is already there, so it can be called again to change the size. Both
// dimensions are overwritten each time.
void SetPreferredSize(GameObject* element, float width, float height) {
  LayoutElement& layout = element->GetOrAddComponent<LayoutElement>();
  layout.SetPreferredWidth(width);
  layout.SetPreferredHeight(height);
}

}  // namespace platform
