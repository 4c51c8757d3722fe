/*
 * Builds the game's controls at fixed places: the top bar, the line of facts, the booster row and
 * the digit row. Each builder makes its widgets under the frame, adds the component that works
 * with them and stores the widgets in its members, so the component need not search for them by
 * name. Widgets that no component here takes, such as the pause button and the notes mark, go back
 * to the caller through reference parameters.
 */
#include <fmt/format.h>

#include <string>

#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/game/yv_booster_bar.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/game/yv_top_bar.h"
#include "sudoku/scenes/game_scene_views.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_slot_picker.h"

namespace hub::game_views {
namespace {

using platform::Theme::kTextMuted;

// The board ends at y 1300, so the boosters begin 64 below it. With their captions they reach 1364
// + 150 + 44 = 1558, which leaves 82 before the digit row at 1640; that row ends at 1816. A change
// to one height has to keep these bands apart.
constexpr float kBoosterTop = 1364;
constexpr float kBoosterSide = 150;
constexpr float kDigitTop = 1640;
constexpr float kDigitWidth = 108;
constexpr float kDigitHeight = 176;
constexpr float kDigitGap = 8;

// The controller is looked up at each tap, not when the bar is built, so the buttons can be made
// before it exists; a tap without one does nothing.
void OnController(void (YV_GameManager::*action)()) {
  if (YV_GameManager* controller = YV_GameManager::instance.Get()) (controller->*action)();
}

// A caption over a value, as the sub bar shows its three facts.
platform::Text* BuildFact(platform::GameObject* bar, const std::string& name, float x, float width,
                          const std::string& caption, platform::Text*& label) {
  // label is an output that receives the caption's text, while the value's text is the result. The
  // caption takes 0 to 36 and the value 38 to 88 of the column's 90.
  platform::GameObject* column = platform::MakeRect(bar, name);
  PlaceFromTop(column, x, 0, width, 90);
  label = platform::MakeText(column, "Label", caption, platform::Theme::kCaption, kTextMuted);
  PlaceFromTop(&label->gameObject(), 0, 0, width, 36);
  platform::Text* value = platform::MakeText(column, "Value", "", platform::Theme::kBody);
  value->SetFontStyle(platform::FontStyle::Bold);
  PlaceFromTop(&value->gameObject(), 0, 38, width, 50);
  return value;
}

// A small round badge at the upper-right corner of a button.
platform::Image* BuildBadge(platform::GameObject* button, const std::string& name,
                            platform::Color color) {
  platform::Image* badge = platform::MakePanel(button, name, color, platform::Sprite::Circle());
  // A badge covers part of its button, so it must let taps through to it.
  badge->SetRaycastTarget(false);
  platform::Place(&badge->gameObject(), {1, 1}, {60, 60}, {8, 8});
  return badge;
}

// A square button with an icon and a caption under it.
platform::Button* BuildToolButton(platform::GameObject* bar, const std::string& name, float x,
                                  platform::IconKind icon, const std::string& caption) {
  // The slot holds the button and the caption as separate children, so the tap area is the 150
  // square alone and a booster's badges are placed against that square. The caption starts at 154
  // and is 40 high, ending at the slot's 194.
  platform::GameObject* slot = platform::MakeRect(bar, name);
  PlaceFromTop(slot, x, 0, kBoosterSide, kBoosterSide + 44);
  platform::GameObject* object = platform::CreateGameObject("Button", slot, true);
  PlaceFromTop(object, 0, 0, kBoosterSide, kBoosterSide);
  auto* background = object->AddComponent<platform::Image>();
  background->SetSprite(platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  background->SetType(platform::Image::Type::Sliced);
  background->SetColor(platform::Theme::kSurface);
  auto* button = object->AddComponent<platform::Button>();
  button->SetTargetGraphic(background);
  platform::MakeIcon(object, "Icon", icon, platform::Theme::kPrimary, 76);
  platform::Text* label =
      platform::MakeText(slot, "Caption", caption, platform::Theme::kCaption, kTextMuted);
  PlaceFromTop(&label->gameObject(), 0, kBoosterSide + 4, kBoosterSide, 40);
  return button;
}

YV_BoosterBtn* BuildBooster(platform::GameObject* bar, const std::string& name, float x,
                            platform::IconKind icon, const std::string& caption,
                            RESOURCE_TYPE type) {
  platform::Button* button = BuildToolButton(bar, name, x, icon, caption);
  platform::GameObject* object = &button->gameObject();
  auto* booster = object->AddComponent<YV_BoosterBtn>();
  booster->_type = type;
  // The lookup relies on the name BuildToolButton gives its icon; renaming it there breaks this
  // line.
  booster->_icon = object->transform().Find("Icon")->gameObject().GetComponent<platform::Image>();
  platform::Image* count = BuildBadge(object, "Count", platform::Theme::kPrimary);
  platform::Text* number =
      platform::MakeText(&count->gameObject(), "Text", "0", platform::Theme::kCaption,
                         platform::Theme::kTextOnPrimary);
  number->SetFontStyle(platform::FontStyle::Bold);
  booster->_textCount = number;
  // Takes the same corner as the count badge, so the two would cover each other if both were
  // shown; this one starts hidden.
  platform::Image* ads = BuildBadge(object, "WithAds", platform::Theme::kAccent);
  platform::MakeIcon(&ads->gameObject(), "Icon", platform::IconKind::Play,
                     platform::Theme::kTextOnPrimary, 34);
  ads->gameObject().SetActive(false);
  booster->_withAds = &ads->gameObject();
  platform::BindClick(button, booster, &YV_BoosterBtn::Click_Action);
  return booster;
}

}  // namespace

// Anchor and pivot are both the upper-left corner. The layout's y axis points up, so y is negated:
// a y of 142 puts the element's upper edge 142 below the parent's.
void PlaceFromTop(platform::GameObject* element, float x, float y, float width, float height) {
  platform::RectOf(element).SetFixed({0, 1}, {width, height}, {x, -y}, {0, 1});
}

YV_TopBar* BuildTopBar(platform::GameObject* frame, platform::GameObject*& pauseButton) {
  platform::GameObject* bar = platform::MakeRect(frame, "TopBar");
  PlaceFromTop(bar, 0, 0, kFrameWidth, 140);

  platform::Button* back = platform::MakeIconButton(
      bar, "BackButton", platform::IconKind::Back,
      [] { OnController(&YV_GameManager::Click_Back); }, 104);
  PlaceFromTop(&back->gameObject(), 36, 22, 104, 104);

  platform::Text* score = platform::MakeText(bar, "Score", "0", platform::Theme::kHeadline);
  score->SetFontStyle(platform::FontStyle::Bold);
  PlaceFromTop(&score->gameObject(), 240, 14, 600, 80);
  platform::Text* combo =
      platform::MakeText(bar, "Combo", "", platform::Theme::kCaption, platform::Theme::kAccent);
  combo->SetFontStyle(platform::FontStyle::Bold);
  PlaceFromTop(&combo->gameObject(), 240, 94, 600, 40);

  // Made with an empty action: what the tap does is left to whoever receives pauseButton.
  platform::Button* pause =
      platform::MakeIconButton(bar, "PauseButton", platform::IconKind::Pause, {}, 104);
  PlaceFromTop(&pause->gameObject(), kFrameWidth - 140, 22, 104, 104);
  pauseButton = &pause->gameObject();

  auto* top = bar->AddComponent<YV_TopBar>();
  top->_text_Score = score;
  top->_text_Combo = combo;
  return top;
}

YV_SubBar* BuildSubBar(platform::GameObject* frame) {
  platform::GameObject* bar = platform::MakeRect(frame, "SubBar");
  PlaceFromTop(bar, 40, 142, kFrameWidth - 80, 90);
  auto* sub = bar->AddComponent<YV_SubBar>();
  const float third = (kFrameWidth - 80) / 3;
  // One variable serves three calls and each call overwrites it, so it has to be stored before the
  // next BuildFact.
  platform::Text* label = nullptr;
  sub->_text_Difficulty = BuildFact(bar, "Difficulty", 0, third, "Difficulty", label);
  sub->_lbl_Difficulty = label;
  sub->_text_Mistakes = BuildFact(bar, "Mistakes", third, third, "Mistakes", label);
  sub->_lbl_Mistakes = label;
  sub->_text_Time = BuildFact(bar, "Time", 2 * third, third, "Time", label);
  sub->_lbl_Time = label;
  return sub;
}

YV_BoosterBar* BuildBoosterBar(platform::GameObject* frame, platform::Image*& notesCheck,
                               platform::Image*& hintsCheck) {
  platform::GameObject* bar = platform::MakeRect(frame, "BoosterBar");
  PlaceFromTop(bar, 0, kBoosterTop, kFrameWidth, kBoosterSide + 44);
  auto* boosters = bar->AddComponent<YV_BoosterBar>();
  const float step = kFrameWidth / 4;
  // Centres each 150 square in its quarter of the frame; tool n, counted from 0, starts at n x
  // step + inset.
  const float inset = (step - kBoosterSide) / 2;
  boosters->boosterBtns.emplace_back(
      BuildBooster(bar, "Undo", inset, platform::IconKind::Undo, "Undo", RESOURCE_TYPE::UNDO));
  boosters->boosterBtns.emplace_back(BuildBooster(
      bar, "Eraser", step + inset, platform::IconKind::Eraser, "Eraser", RESOURCE_TYPE::ERASER));

  // Notes has no YV_BoosterBtn and is not in boosterBtns: its tap goes straight to the controller.
  platform::Button* notes =
      BuildToolButton(bar, "Notes", 2 * step + inset, platform::IconKind::Pencil, "Notes");
  notes->onClick.Subscribe([] { OnController(&YV_GameManager::Click_Notes); });
  // The ON mark uses the corner where the boosters have their badges. It starts hidden and the
  // caller receives it through notesCheck.
  platform::Image* on =
      platform::MakePanel(&notes->gameObject(), "NotesOn", platform::Theme::kPrimary,
                          platform::Sprite::RoundedRect(24));
  on->SetRaycastTarget(false);
  platform::Place(&on->gameObject(), {1, 1}, {76, 48}, {12, 8});
  platform::Text* on_text =
      platform::MakeText(&on->gameObject(), "Text", "ON", 24, platform::Theme::kTextOnPrimary);
  on_text->SetFontStyle(platform::FontStyle::Bold);
  on->gameObject().SetActive(false);
  notesCheck = on;

  YV_BoosterBtn* hint = BuildBooster(bar, "Hint", 3 * step + inset, platform::IconKind::Hint,
                                     "Hint", RESOURCE_TYPE::HINT);
  boosters->boosterBtns.emplace_back(hint);
  // Sits in the left corner, since the right one holds the count badge. It is not hidden here, so
  // its first state is up to whoever receives hintsCheck.
  platform::Image* dot = platform::MakePanel(&hint->gameObject(), "HintsCheck",
                                             platform::Theme::kAccent, platform::Sprite::Circle());
  dot->SetRaycastTarget(false);
  platform::Place(&dot->gameObject(), {0, 1}, {28, 28}, {18, -18});
  hintsCheck = dot;
  return boosters;
}

YV_SlotPicker* BuildDigitRow(platform::GameObject* frame) {
  platform::GameObject* row = platform::MakeRect(frame, "DigitRow");
  // Nine digits and the eight gaps between them: 9 x 108 + 8 x 8 = 1036, centred in the frame.
  // Digit 9 starts at 8 x 116 = 928 and ends exactly at 1036.
  const float width = 9 * kDigitWidth + 8 * kDigitGap;
  PlaceFromTop(row, (kFrameWidth - width) / 2, kDigitTop, width, kDigitHeight);
  auto* picker = row->AddComponent<YV_SlotPicker>();
  for (int i = 0; i < 9; ++i) {
    platform::Button* button =
        platform::MakeButton(row, fmt::format("Digit{}", i + 1), std::to_string(i + 1), {},
                             platform::ButtonStyle::Secondary);
    PlaceFromTop(&button->gameObject(), static_cast<float>(i) * (kDigitWidth + kDigitGap), 0,
                 kDigitWidth, kDigitHeight);
    platform::GameObject* object = &button->gameObject();
    // Relies on MakeButton naming its text "Label".
    platform::Text* digit =
        object->transform().Find("Label")->gameObject().GetComponent<platform::Text>();
    digit->SetFontSize(76);
    platform::Stretch(&digit->gameObject(), 0, 40, 0, 0);
    platform::Text* left =
        platform::MakeText(object, "Left", "", platform::Theme::kCaption, kTextMuted);
    platform::Stretch(&left->gameObject(), 0, 8, 0, kDigitHeight - 48);
    auto* item = object->AddComponent<YV_ItemSlotPicker>();
    item->ID = PickerItemFor(i + 1);
    item->Text = digit;
    item->Button = button;
    item->TextLeft = left;
    platform::BindClick(button, item, &YV_ItemSlotPicker::Click_Action);
    // Added in digit order, so entry i is digit i + 1.
    picker->_items.emplace_back(item);
  }
  return picker;
}

}  // namespace hub::game_views
