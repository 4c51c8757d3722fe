// The guide's own layer when the scene has none: a dimmer over the game screen and the hand
// pointer, both letting taps through to the board.

#include <algorithm>

#include "app/hub/hub_art.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/tutorial/yv_tutorial_manager.h"
#include "sudoku/widgets/yv_slot_picker.h"

namespace hub {
namespace {

constexpr float kHandSize = 220;
// The fingertip, where the hand points, in the hand's unit square.
constexpr platform::Vector2 kFingertip{0.40f, 0.95f};
// Far enough past the game frame to cover any window.
constexpr float kDimBleed = 4000;
const platform::Color kDimColour = platform::Theme::kText.WithAlpha(0.42f);

// A pointing hand: the index finger up, the other fingers folded over the palm, the thumb out
// to the left, and a cuff. grow widens every part, for the outline drawn behind the fill.
platform::Shape HandShape(float grow) {
  platform::Shape shape;
  shape.Line({0.40f, 0.50f}, {0.40f, 0.88f}, 0.07f + grow)
      .Box({0.53f, 0.36f}, {0.2f + grow, 0.19f + grow}, 0.1f + grow)
      .Line({0.53f, 0.48f}, {0.53f, 0.55f}, 0.062f + grow)
      .Line({0.65f, 0.46f}, {0.65f, 0.51f}, 0.058f + grow)
      .Line({0.37f, 0.36f}, {0.21f, 0.50f}, 0.062f + grow)
      .Box({0.55f, 0.12f}, {0.16f + grow, 0.075f + grow}, 0.03f + grow);
  return shape;
}

platform::Image* MakeHandLayer(platform::GameObject* hand, const char* name, platform::Sprite art,
                               platform::Color colour) {
  platform::Image* image = platform::MakePanel(hand, name, colour);
  image->SetSprite(std::move(art));
  image->SetType(platform::Image::Type::Simple);
  image->SetRaycastTarget(false);
  return image;
}

// The element that holds both the board and the digit row; the guide goes over both.
platform::GameObject* CommonFrame(platform::GameObject* board, platform::GameObject* row) {
  for (platform::GameObject* frame = board->parent(); frame != nullptr; frame = frame->parent()) {
    if (row->transform().IsChildOf(&frame->transform())) return frame;
  }
  return board->parent();
}

// The frame's child that holds the object.
platform::GameObject* BranchOf(platform::GameObject* frame, platform::GameObject* object) {
  platform::GameObject* branch = object;
  while (branch->parent() != nullptr && branch->parent() != frame)
    branch = branch->parent();
  return branch;
}

}  // namespace

void YV_TutorialManager::BuildGuideLayer() {
  YV_MainGrid* grid = YV_MainGrid::instance.Get();
  if (grid == nullptr) return;
  platform::GameObject* board = &grid->gameObject();
  YV_SlotPicker* digits = YV_SlotPicker::instance.Get();
  platform::GameObject* row = digits != nullptr ? &digits->gameObject() : board;
  platform::GameObject* frame = CommonFrame(board, row);
  if (frame == nullptr) return;

  platform::GameObject* layer = platform::MakeRect(frame, "TutorialGuide");
  // Over the board and the digit row, under whatever the screen shows after them (the pause
  // and end panels).
  const int after = std::max(BranchOf(frame, board)->transform().GetSiblingIndex(),
                             BranchOf(frame, row)->transform().GetSiblingIndex());
  layer->transform().SetSiblingIndex(after + 1);
  auto* group = layer->AddComponent<platform::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);

  if (!dimOverlay) {
    platform::Image* dim = platform::MakePanel(layer, "Dimmer", kDimColour);
    dim->SetRaycastTarget(false);
    platform::Stretch(&dim->gameObject(), -kDimBleed, -kDimBleed, -kDimBleed, -kDimBleed);
    auto* dim_group = dim->gameObject().AddComponent<platform::CanvasGroup>();
    dim_group->SetAlpha(0);
    dim_group->SetBlocksRaycasts(false);
    dimOverlay = dim_group;
  }
  if (!hand) {
    platform::GameObject* pointer = platform::MakeRect(layer, "Hand");
    platform::RectOf(pointer).SetFixed({0.5f, 0.5f}, {kHandSize, kHandSize}, {}, kFingertip);
    MakeHandLayer(pointer, "HandOutline", ShapeSprite("tutorial:hand_outline", HandShape(0.028f)),
                  platform::Theme::kText);
    MakeHandLayer(pointer, "HandFill", ShapeSprite("tutorial:hand", HandShape(0)),
                  platform::Theme::kSurface);
    pointer->SetActive(false);
    hand = &pointer->transformAs<platform::RectTransform>();
  }
}

}  // namespace hub
