/*
 * Builds the widgets of the four seats and the dice. BuildSeats makes the layer with the game
 * controller first, because the dice and seat buttons bind their taps to it, then gives each seat
 * a panel with a dice holder, a button and a profile, and finally adds one shared dice for the
 * whole board. What it makes is returned in SeatParts for the caller to wire up; the controller's
 * own fields are not filled here. Sizes on the board are in board units, while the row of
 * BuildManualDice is laid out in canvas units.
 */
#include <string>

#include "ludo/engine/ludo_dice_holder.h"
#include "ludo/engine/ludo_game_controller.h"
#include "ludo/engine/seat_rules.h"
#include "ludo/scenes/board_layout.h"
#include "ludo/scenes/dice_spin.h"
#include "ludo/scenes/game_views.h"
#include "ludo/scenes/ludo_art.h"
#include "platform/tween/tween.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo::game_views {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;

constexpr float kDiceRadius = 0.3f;

// A white dice with its face of pips; the face image is returned.
platform::Image* DiceBody(GameObject* parent, const std::string& name, Vector2 position,
                          GameObject** made) {
  platform::Image* body =
      Decor(parent, name, platform::Theme::kSurface, Sprite::RoundedRect(kDiceRadius),
            {layout::kDiceSize, layout::kDiceSize}, position);
  // The dice starts on face 0, the entry that RollingDice leaves out of its spin.
  platform::Image* face =
      platform::MakePanel(&body->gameObject(), "Face", platform::Theme::kText, art::DiceFace(0));
  face->SetRaycastTarget(false);
  platform::Stretch(&face->gameObject(), 0.12f, 0.12f, 0.12f, 0.12f);
  *made = &body->gameObject();
  return face;
}

platform::Button* DiceButton(GameObject* parent, const std::string& name, Vector2 position,
                             Ludo_GameController* controller, platform::Image** face) {
  GameObject* made = nullptr;
  *face = DiceBody(parent, name, position, &made);
  // The face lets taps through, so the body has to take them for the button to work.
  made->GetComponent<platform::Image>()->SetRaycastTarget(true);
  auto* button = made->AddComponent<platform::Button>();
  // The seat buttons, the seats' dice and the shared dice all bind this same handler, and none of
  // them passes a seat along.
  platform::BindClick(button, controller, &Ludo_GameController::Click_Dice);
  return button;
}

// The rolling dice over a dice button, inactive until a roll.
GameObject* RollingDice(GameObject* parent, const std::string& name, Vector2 position,
                        const std::vector<Sprite>& faces) {
  GameObject* made = nullptr;
  platform::Image* face = DiceBody(parent, name, position, &made);
  auto* spin = made->AddComponent<DiceSpin>();
  // Entry 0 is skipped: with entries 0 to 6 the spin shows 1 to 6. The list must hold at least
  // that first entry, since begin() + 1 is not valid on an empty vector.
  spin->faces.assign(faces.begin() + 1, faces.end());
  spin->face = face;
  made->SetActive(false);
  return made;
}

// A place on the board as a place on the seat's panel.
Vector2 OnPanel(Ludo_TURN seat, Vector2 place) {
  // The layout gives places from the middle of the board, but a panel's children are placed from
  // the middle of the panel. With a panel at (-5, 4) and a place at (-5, 6), the result is (0, 2).
  return place - layout::SeatPanelPlace(seat);
}

// The seat's widgets are white on its panel, whose plate shows the seat's colour.
const Color kOnPanel = Color::White();

Ludo_DiceHolder* BuildHolder(GameObject* panel, Ludo_TURN seat, Ludo_GameController* controller,
                             const std::vector<Sprite>& faces) {
  const std::string number = std::to_string(static_cast<int>(seat));
  platform::Image* plate =
      Decor(panel, "diceP" + number, Color::Black().WithAlpha(0.18f), Sprite::RoundedRect(0.42f),
            {layout::kDiceSize + 0.5f, layout::kDiceSize + 0.5f},
            OnPanel(seat, layout::SeatDicePlace(seat)));
  GameObject* object = &plate->gameObject();
  auto* holder = object->AddComponent<Ludo_DiceHolder>();
  platform::Image* face = nullptr;
  holder->diceButton = DiceButton(object, "DiceButton", {}, controller, &face);
  holder->diceFace = face;
  // Same centre and size as the button's dice and made after it, so the rolling dice covers the
  // resting one while it is active.
  holder->diceAnimator = RollingDice(object, "DiceRolling", {}, faces);

  // The arrow sits on the dice's inner side and points at it.
  const float inward = layout::SeatDicePlace(seat).x < 0 ? 1.0f : -1.0f;
  // A dice left of the middle has inward = 1 and its arrow at x = 1.75; one on the right, or
  // exactly at x = 0, has its arrow at -1.75.
  platform::Image* arrow =
      Decor(object, "DiceArrow", kOnPanel, art::ArrowRight(), {1.0f, 1.0f}, {inward * 1.75f, 0});
  // The art points right. An arrow to the right of its dice must point left, so only that one is
  // turned.
  if (inward > 0) arrow->transform().SetLocalEulerAngles({0, 0, 180});
  // The move is relative, so the arrow swings between 1.75 and 2.05 (or -1.75 and -2.05); as an
  // absolute target, 0.3 would carry it onto the dice. One way takes 0.4 seconds, there and back
  // 0.8, without end.
  platform::DOAnchorPosX(arrow->transformAs<platform::RectTransform>(), inward * 0.3f, 0.4f)
      .SetRelative()
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo);
  holder->diceArrow = &arrow->gameObject();
  return holder;
}

platform::Button* BuildSeatButton(GameObject* panel, Ludo_TURN seat,
                                  Ludo_GameController* controller) {
  GameObject* object =
      platform::MakeRect(panel, "playerActiveBtnP" + std::to_string(static_cast<int>(seat)));
  platform::Place(object, {0.5f, 0.5f}, {1.7f, 1.7f}, OnPanel(seat, layout::SeatButtonPlace(seat)));
  // The disc is both the faint background and the area that takes the button's taps.
  auto* disc = object->AddComponent<platform::Image>();
  disc->SetSprite(Sprite::Circle());
  disc->SetColor(Color::Black().WithAlpha(0.2f));
  Decor(object, "Ring", Color::White().WithAlpha(0.9f), Sprite::Ring(0.1f), {1.45f, 1.45f});
  auto* button = object->AddComponent<platform::Button>();
  platform::BindClick(button, controller, &Ludo_GameController::Click_Dice);
  return button;
}

// Over the seat's button, letting its taps through: the frame with the countdown ring, the
// avatar and the seat's name.
void BuildProfile(GameObject* panel, Ludo_TURN seat, SeatParts& parts) {
  // The arrays in SeatParts are indexed by SeatIndex, while object names use the enum's own value;
  // the two numbers are not interchangeable.
  const std::size_t index = static_cast<std::size_t>(SeatIndex(seat));
  const std::string number = std::to_string(static_cast<int>(seat));
  const Vector2 place = layout::SeatButtonPlace(seat);
  GameObject* holder = platform::MakeRect(panel, "profileHolder" + number);
  platform::Place(holder, {0.5f, 0.5f}, {layout::kRingSize, layout::kRingSize},
                  OnPanel(seat, place));
  constexpr float kRingThickness = 0.13f;
  Decor(holder, "RingTrack", Color::White().WithAlpha(0.3f), Sprite::Ring(kRingThickness),
        {layout::kRingSize, layout::kRingSize});
  // Same size and thickness as the track under it, so the track shows exactly where the countdown
  // has emptied the ring.
  platform::Image* ring =
      Decor(holder, "profileProgress" + number, kOnPanel, Sprite::Ring(kRingThickness),
            {layout::kRingSize, layout::kRingSize});
  ring->SetType(platform::Image::Type::Filled);
  ring->SetFillMethod(platform::Image::FillMethod::Radial360);
  ring->SetFillOrigin(platform::Image::Origin360::Top);
  ring->SetFillAmount(0);  // no seat is in turn before the game starts
  platform::Image* avatar = Decor(holder, "profileAvatar" + number, Color::White(),
                                  Sprite::Icon(platform::IconKind::User), {0.95f, 0.95f});
  // Names sit on the outer side of the ring: above the top seats, below the bottom ones. Text
  // sizes are whole units, so the label is laid out in hundredths of a board unit.
  const float outward = place.y > 0 ? 1.0f : -1.0f;
  constexpr float kTextUnit = 0.01f;
  platform::Text* name = platform::MakeText(holder, "p" + number + "Name", "Player " + number,
                                            layout::kNameSize / kTextUnit,
                                            platform::Theme::kTextOnPrimary.WithAlpha(0.9f));
  name->SetFontStyle(platform::FontStyle::Bold);
  name->SetRaycastTarget(false);
  // The box is 320 x 70 before scaling and 3.2 x 0.7 board units after the scale of 0.01. The
  // offset is in the holder's units, which the label's own scale does not touch, so it is not
  // divided by kTextUnit.
  platform::Place(&name->gameObject(), {0.5f, 0.5f}, {3.2f / kTextUnit, 0.7f / kTextUnit},
                  {0, outward * (layout::kRingSize / 2 + 0.3f)});
  name->transform().SetLocalScale({kTextUnit, kTextUnit, 1});
  parts.profileHolders[index] = holder;
  parts.profileAvatars[index] = avatar;
  parts.profileNames[index] = name;
  parts.profileRings[index] = ring;
}

}  // namespace

SeatParts BuildSeats(GameObject* boardRoot, const std::vector<Sprite>& faces) {
  SeatParts parts;
  GameObject* layer = platform::MakeRect(boardRoot, "GameController");
  platform::Place(layer, {0.5f, 0.5f}, {layout::kBoardSize, layout::kBoardSize});
  parts.controller = layer->AddComponent<Ludo_GameController>();
  // Slot i here and SeatIndex(seat) in BuildProfile have to agree, or a seat's panel and its
  // profile would land in different slots. Within a panel the profile comes after the button
  // because it is drawn over it.
  for (std::size_t i = 0; i < kSeats.size(); ++i) {
    const Ludo_TURN seat = kSeats[i];
    GameObject* panel =
        platform::MakeRect(layer, "canvasP" + std::to_string(static_cast<int>(seat)));
    platform::Place(panel, {0.5f, 0.5f}, layout::kSeatPanelSize, layout::SeatPanelPlace(seat));
    auto* plate = panel->AddComponent<platform::Image>();
    plate->SetSprite(art::ArtSet(layout::SeatColour(seat))[art::kPanelEntry]);
    plate->SetRaycastTarget(false);
    parts.panels[i] = panel;
    parts.panelImages[i] = plate;
    parts.holders[i] = BuildHolder(panel, seat, parts.controller, faces);
    parts.activeButtons[i] = BuildSeatButton(panel, seat, parts.controller);
    BuildProfile(panel, seat, parts);
  }
  // The layer is centred on the board, so the shared dice uses its board place directly, without
  // OnPanel. Both this dice and the seats' own are built, and neither button is hidden here.
  parts.sharedDice = DiceButton(layer, "diceObject", layout::kSharedDicePlace, parts.controller,
                                &parts.sharedFace);
  parts.sharedAnimator = RollingDice(layer, "diceAnimator", layout::kSharedDicePlace, faces);
  return parts;
}

std::vector<platform::Button*> BuildManualDice(GameObject* canvas) {
  GameObject* parent = platform::MakeRect(canvas, "diceManualButtons");
  platform::DockTop(parent, 110, 190);
  // Six buttons of 130, five gaps of 16 and 40 of padding at each side make 780 + 80 + 80 = 940,
  // which fits a canvas 1080 wide.
  platform::AddRow(parent, 16, {40, 40, 0, 0});
  std::vector<platform::Button*> buttons;
  // The button for a value sits at index value - 1, so the one for 4 is buttons[3]. No tap action
  // is attached here; that is left to the caller.
  for (int value = 1; value <= 6; ++value) {
    platform::Button* button =
        platform::MakeButton(parent, "ManualDice" + std::to_string(value), std::to_string(value),
                             {}, platform::ButtonStyle::Secondary);
    platform::SetPreferredSize(&button->gameObject(), 130, 100);
    buttons.push_back(button);
  }
  parent->SetActive(false);
  return buttons;
}

}  // namespace ludo::game_views
