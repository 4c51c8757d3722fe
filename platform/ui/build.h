#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/art/sprite.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/theme.h"

namespace platform {

class Button;
class Image;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Building screens in code: each call makes one element under a parent, in the theme's look,
// and returns its main component (whose gameObject() is the element). Elements start
// stretched over their parent (MakeRect, MakePanel, MakeText) or at a fixed size in its middle
// (controls); the anchor helpers below place them.

// A root canvas with a CanvasScaler for the reference resolution.
GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0,
                       Vector2 referenceResolution = {1080, 1920}, float matchWidthOrHeight = 0.5f);
// A world-space canvas lying flat in the X-Z plane (as a camera at rotation (90, 0, 0) sees it:
// its x along +X, its y along +Z), worldSize world units wide and deep, laid out in
// unitsPerWorldUnit canvas units per world unit, centred on its parent's origin (a plain
// object: the board, a disc's body) or on the world's.
GameObject* MakeWorldCanvas(const std::string& name, GameObject* parent, Vector2 worldSize,
                            float unitsPerWorldUnit = 100, int sortingOrder = 0);
// An empty UI element stretched over its parent.
GameObject* MakeRect(GameObject* parent, const std::string& name);
// A coloured rectangle, or a sprite tinted by color (a rounded rect for cards and sheets).
Image* MakePanel(GameObject* parent, const std::string& name, Color color, Sprite sprite = {});
// A label stretched over its parent; it takes no pointers, so taps reach what is under it.
Text* MakeText(GameObject* parent, const std::string& name, const std::string& text,
               float size = Theme::kBody, Color color = Theme::kText,
               TextAnchor alignment = TextAnchor::MiddleCenter);
Image* MakeIcon(GameObject* parent, const std::string& name, IconKind icon,
                Color color = Theme::kText, float size = Theme::kIconSize);

enum class ButtonStyle {
  Primary,    // filled with the primary colour, white label
  Secondary,  // white with a primary outline and label
  Flat,       // no background, primary label
  Danger,     // filled red
};
// A rounded button with a label (480 x 128 in the middle of its parent).
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label,
                   std::function<void()> onClick = {}, ButtonStyle style = ButtonStyle::Primary);
// A round button with an icon only.
Button* MakeIconButton(GameObject* parent, const std::string& name, IconKind icon,
                       std::function<void()> onClick = {}, float size = Theme::kButtonHeight);
// A check box with a label to its right.
Toggle* MakeToggle(GameObject* parent, const std::string& name, const std::string& label,
                   bool isOn = false);
// A horizontal slider: track, fill and round handle.
Slider* MakeSlider(GameObject* parent, const std::string& name, float minValue = 0,
                   float maxValue = 1, float value = 0);
// A one-line text entry with a placeholder.
InputField* MakeInputField(GameObject* parent, const std::string& name,
                           const std::string& placeholder,
                           InputField::ContentType contentType = InputField::ContentType::Standard);
// A vertical (or horizontal) scroll view; add items under scrollRect->content(), which grows
// with them (a layout group and a size fitter on it).
ScrollRect* MakeScrollView(GameObject* parent, const std::string& name, bool vertical = true,
                           float spacing = Theme::kSpacing);

// Placing elements.
RectTransform& RectOf(GameObject* element);
// Stretched over the parent, inset from each edge.
void Stretch(GameObject* element, float left = 0, float bottom = 0, float right = 0, float top = 0);
// A fixed size at an anchor of the parent (0..1 each way), offset by position; the pivot
// defaults to the anchor, so Place(e, {0, 1}, size) sits in the upper-left corner.
void Place(GameObject* element, Vector2 anchor, Vector2 size, Vector2 position = {});
// A band across the top or bottom of the parent, or down its left or right side.
void DockTop(GameObject* element, float height, float inset = 0);
void DockBottom(GameObject* element, float height, float inset = 0);
void DockLeft(GameObject* element, float width, float inset = 0);
void DockRight(GameObject* element, float width, float inset = 0);
// Row and column layouts on an element (children placed and sized by it).
HorizontalLayoutGroup* AddRow(GameObject* element, float spacing = Theme::kSpacing,
                              RectOffset padding = {});
VerticalLayoutGroup* AddColumn(GameObject* element, float spacing = Theme::kSpacing,
                               RectOffset padding = {});
// The size an element asks of its layout group.
void SetPreferredSize(GameObject* element, float width, float height);

}  // namespace platform
