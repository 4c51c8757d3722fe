/*
 * Paints the emoji from circles, lines and arcs, and builds the chat panel with its buttons, boxes
 * and bubbles, storing each part in the MultiplayerUiController. The controller must already be
 * set in the menu when BuildChat runs. One emoji table drives both the sprites and the grid items,
 * so an item's number is also its emoji's position in smileyList. Phrase buttons are not made
 * here: the controller receives a function for them and calls it when the phrase box first opens.
 */
#include <array>
#include <string>

#include "carrom/looks/painted_art.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "carrom/online/online_build.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom::online_build {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace Theme = platform::Theme;
using menu_build::Centre;

constexpr Color kFace = Color::FromBytes(0xFF, 0xD0, 0x3A);
constexpr Color kFeature = Color::FromBytes(0x5A, 0x34, 0x12);
constexpr Color kBubble = Color::FromBytes(0xFF, 0xFF, 0xFF);

enum class Eyes { Dots, Wink, Closed, Hearts, Shades, Tears };
enum class Mouth { Smile, Grin, Flat, Sad, Open, Tongue };

// One face as a colour and a choice of eyes and mouth. The key ends the sprite's name, so each
// entry needs its own.
struct Emoji {
  const char* key;
  Color face;
  Eyes eyes;
  Mouth mouth;
};

// The order matters: the position here is the index that the chat sends, so index 0, which the
// controller uses for its immediate reply, is "smile". A longer table also needs a larger box, as
// 12 entries fill three rows of four.
constexpr std::array<Emoji, 12> kEmojis{{
    {"smile", kFace, Eyes::Dots, Mouth::Smile},
    {"grin", kFace, Eyes::Dots, Mouth::Grin},
    {"wink", kFace, Eyes::Wink, Mouth::Smile},
    {"laugh", kFace, Eyes::Closed, Mouth::Grin},
    {"love", kFace, Eyes::Hearts, Mouth::Smile},
    {"cool", kFace, Eyes::Shades, Mouth::Smile},
    {"sad", kFace, Eyes::Dots, Mouth::Sad},
    {"cry", kFace, Eyes::Tears, Mouth::Sad},
    {"shock", kFace, Eyes::Dots, Mouth::Open},
    {"meh", kFace, Eyes::Closed, Mouth::Flat},
    {"cheeky", kFace, Eyes::Wink, Mouth::Tongue},
    {"angry", Color::FromBytes(0xF0, 0x6A, 0x3A), Eyes::Dots, Mouth::Sad},
}};

// A stroke along a circle from one angle to another (degrees, anticlockwise from the right).
void Arc(PaintedPicture& picture, Vector2 centre, float radius, float from, float to, Color color) {
  // The bounds reach 0.05 beyond the radius on each side, more than the 0.035 stroke, so its edge
  // is not cut off. For radius 0.2 around x 0.5 they run from 0.25 to 0.75.
  const platform::Rect box{centre.x - radius - 0.05f, centre.y - radius - 0.05f, 2 * radius + 0.1f,
                           2 * radius + 0.1f};
  picture.Add(platform::Shape().Arc(centre, radius, from, to, 0.035f), color, box);
}

// Coordinates run from 0 to 1 with y upwards. The face is painted first because the features go on
// top of it; its radius of 0.47 leaves a margin of 0.03 around it.
platform::Sprite EmojiSprite(const Emoji& emoji) {
  PaintedPicture picture;
  picture.Circle({0.5f, 0.5f}, 0.47f, emoji.face);
  const Vector2 eyes[] = {{0.34f, 0.62f}, {0.66f, 0.62f}};
  for (int side = 0; side < 2; ++side) {
    const Vector2 at = eyes[side];
    switch (emoji.eyes) {
      case Eyes::Dots:
        picture.Circle(at, 0.06f, kFeature);
        break;
      case Eyes::Wink:
        // Side 0 is the eye with the smaller x; it stays open and the other becomes a flat line.
        if (side == 0) {
          picture.Circle(at, 0.06f, kFeature);
        } else {
          picture.Line({at.x - 0.07f, at.y}, {at.x + 0.07f, at.y}, 0.03f, kFeature);
        }
        break;
      case Eyes::Closed:
        // 20 to 160 degrees is the upper part of a circle, so the closed eye curves upwards. The
        // centre sits 0.04 lower to keep the curve near eye height.
        Arc(picture, {at.x, at.y - 0.04f}, 0.07f, 20, 160, kFeature);
        break;
      case Eyes::Hearts:
        // Two circles make the lobes of a heart, and two slanting lines meet 0.07 below the eye's
        // centre to form its tip.
        picture.Circle({at.x - 0.035f, at.y + 0.02f}, 0.045f, Theme::kDanger);
        picture.Circle({at.x + 0.035f, at.y + 0.02f}, 0.045f, Theme::kDanger);
        picture.Line({at.x - 0.06f, at.y}, {at.x, at.y - 0.07f}, 0.04f, Theme::kDanger);
        picture.Line({at.x + 0.06f, at.y}, {at.x, at.y - 0.07f}, 0.04f, Theme::kDanger);
        break;
      case Eyes::Shades:
        picture.Circle(at, 0.1f, Color::FromBytes(0x22, 0x22, 0x2A));
        // The bridge spans both lenses in fixed coordinates, so it is drawn once, with the first
        // eye.
        if (side == 0)
          picture.Line({0.34f, 0.66f}, {0.66f, 0.66f}, 0.025f, Color::FromBytes(0x22, 0x22, 0x2A));
        break;
      case Eyes::Tears:
        picture.Circle(at, 0.05f, kFeature);
        // The tear hangs 0.13 below the eye and 0.04 towards the outside: for the first eye at
        // (0.34, 0.62) it lands at (0.30, 0.49).
        picture.Circle({at.x + (side == 0 ? -0.04f : 0.04f), at.y - 0.13f}, 0.04f,
                       Color::FromBytes(0x4A, 0xA8, 0xF0));
        break;
    }
  }
  switch (emoji.mouth) {
    case Mouth::Smile:
      // 210 to 330 degrees is the bottom of the circle, which gives a smile with its lowest point
      // at 0.44 - 0.2 = 0.24.
      Arc(picture, {0.5f, 0.44f}, 0.2f, 210, 330, kFeature);
      break;
    case Mouth::Grin:
      // The box cuts away the top of the circle and leaves a half disc with a flat upper edge. The
      // bounds cover just that rest, y from 0.16 to 0.38, and must grow with the shape if it is
      // changed.
      picture.Add(platform::Shape()
                      .Circle({0.5f, 0.36f}, 0.17f)
                      .Box({0.5f, 0.46f}, {0.2f, 0.1f}, 0, 0, platform::Shape::Op::Subtract),
                  kFeature, {0.3f, 0.16f, 0.4f, 0.22f});
      break;
    case Mouth::Flat:
      picture.Line({0.36f, 0.3f}, {0.64f, 0.3f}, 0.03f, kFeature);
      break;
    case Mouth::Sad:
      // The top of a circle centred low down, 50 to 130 degrees, gives a downturned mouth that
      // peaks at 0.12 + 0.2 = 0.32.
      Arc(picture, {0.5f, 0.12f}, 0.2f, 50, 130, kFeature);
      break;
    case Mouth::Open:
      picture.Circle({0.5f, 0.3f}, 0.09f, kFeature);
      break;
    case Mouth::Tongue:
      Arc(picture, {0.5f, 0.44f}, 0.2f, 210, 330, kFeature);
      picture.Circle({0.56f, 0.22f}, 0.06f, Theme::kDanger);
      break;
  }
  return picture.ToSprite(std::string("carrom-emoji-") + emoji.key);
}

platform::Button* ChatButton(GameObject* panel, const std::string& name, platform::IconKind icon,
                             Vector2 position, std::function<void()> action) {
  platform::Button* button = platform::MakeIconButton(panel, name, icon, std::move(action));
  Centre(&button->gameObject(), {0, 1}, {110, 110}, position);
  return button;
}

// A box of the panel: a card that the back key closes.
GameObject* Box(GameObject* panel, const std::string& name, Vector2 anchor, Vector2 size,
                std::function<void()> close) {
  platform::Image* box = platform::MakePanel(panel, name, Theme::kSurface,
                                             platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  Centre(&box->gameObject(), anchor, size);
  box->gameObject().AddComponent<platform::BackAction>()->action = std::move(close);
  box->gameObject().SetActive(false);
  return &box->gameObject();
}

// The bubble and the two pictures in it, which the controller gives the same emoji. It scales just
// the main one, so the faint background keeps its size during the animation.
struct EmojiBubbleParts {
  GameObject* bubble;
  platform::Image* background;
  platform::Image* main;
};

EmojiBubbleParts EmojiBubble(GameObject* panel, const std::string& name, Vector2 anchor) {
  platform::Image* bubble = platform::MakePanel(panel, name, kBubble, platform::Sprite::Circle());
  // The bubble and its pictures take no touches, so a tap on them reaches whatever lies beneath.
  bubble->SetRaycastTarget(false);
  Centre(&bubble->gameObject(), anchor, {200, 200});
  platform::Image* background =
      platform::MakePanel(&bubble->gameObject(), "bg", Color::White().WithAlpha(0.25f));
  background->SetRaycastTarget(false);
  platform::Stretch(&background->gameObject(), 6, 6, 6, 6);
  platform::Image* main = platform::MakePanel(&bubble->gameObject(), "Main", Color::White());
  main->SetRaycastTarget(false);
  // An inset of 26 on each side leaves 148 of the 200 units for the main picture, against 188 for
  // the background.
  platform::Stretch(&main->gameObject(), 26, 26, 26, 26);
  bubble->gameObject().SetActive(false);
  return {&bubble->gameObject(), background, main};
}

// Returns the bubble and also sets the caller's text handle to its label, which the controller
// fills for each phrase.
GameObject* PhraseBubble(GameObject* panel, const std::string& name, Vector2 anchor,
                         platform::Handle<platform::Text>& text) {
  platform::Image* bubble =
      platform::MakePanel(panel, name, kBubble, platform::Sprite::RoundedRect(Theme::kRadius));
  bubble->SetRaycastTarget(false);
  Centre(&bubble->gameObject(), anchor, {460, 110});
  platform::Text* label =
      platform::MakeText(&bubble->gameObject(), "Text", "", Theme::kBody, Theme::kText);
  label->SetFontStyle(platform::FontStyle::Bold);
  platform::Stretch(&label->gameObject(), 16, 0, 16, 0);
  text = label;
  bubble->gameObject().SetActive(false);
  return &bubble->gameObject();
}

platform::Button* PhraseButton(GameObject& holder) {
  // Counted before the new button is added, so the first gets 0. The holder must contain nothing
  // but these buttons, or the grid shifts.
  const int index = static_cast<int>(holder.transform().childCount());
  // Label and action stay empty here; the controller sets the phrase and subscribes to the click
  // after this returns.
  platform::Button* button = platform::MakeButton(&holder, "ChatItem" + std::to_string(index), "",
                                                  {}, platform::ButtonStyle::Secondary);
  // Three columns, filled row by row: index 4 is column 1, row 1, at (325, -106). The steps leave
  // gaps of 15 across and 10 down. Nine rows take 764 of the box's 830 units, and a tenth would
  // not fit.
  Centre(
      &button->gameObject(), {0, 1}, {290, 76},
      {20 + 305.0f * static_cast<float>(index % 3), -20 - 86.0f * static_cast<float>(index / 3)});
  if (auto* text = button->GetComponentInChildren<platform::Text>(true)) text->SetFontSize(30);
  return button;
}

}  // namespace

void BuildChat(GameObject* root, DataManager& menu) {
  MultiplayerUiController& chat = *menu.multiplayerUiController.Get();
  for (const Emoji& emoji : kEmojis)
    chat.smileyList.push_back(EmojiSprite(emoji));

  GameObject* panel = platform::MakeRect(root, "ChatPanel");
  platform::Stretch(panel);
  chat.chatPanel = panel;
  ChatButton(panel, "ChatButton", platform::IconKind::Star, {150, -30},
             platform::WeakCall(&chat, &MultiplayerUiController::chatButtonAction));
  ChatButton(panel, "ChatTextButton", platform::IconKind::Menu, {280, -30},
             platform::WeakCall(&chat, &MultiplayerUiController::openChatTextBox));

  GameObject* emojiBox = Box(panel, "chatBox", {0.3f, 0.79f}, {560, 430},
                             platform::WeakCall(&chat, &MultiplayerUiController::hideChatBox));
  // The items get no picture yet; fillChatItems sets them when the box opens. It does so only if
  // there are as many items as emoji, which holds because both loops run over kEmojis.
  for (int k = 0; k < static_cast<int>(kEmojis.size()); ++k) {
    platform::Image* item =
        platform::MakePanel(emojiBox, "ChatEmoji" + std::to_string(k), Color::White());
    // Four to a row with a gap of 20: k = 5 is column 1, row 1, at (160, -160).
    Centre(&item->gameObject(), {0, 1}, {110, 110},
           {30 + 130.0f * static_cast<float>(k % 4), -30 - 130.0f * static_cast<float>(k / 4)});
    auto* button = item->gameObject().AddComponent<platform::Button>();
    // The number is captured by value, since k changes with each pass. The controller is captured
    // by reference and must live as long as the buttons.
    button->onClick.Subscribe([&chat, k] { chat.sendChatButtonAction(k); });
    chat.chatItems.emplace_back(item);
  }
  chat.chatBox = emojiBox;

  GameObject* phraseBox = Box(panel, "chatTextBox", {0.5f, 0.62f}, {960, 830},
                              platform::WeakCall(&chat, &MultiplayerUiController::hideChatTextBox));
  GameObject* holder = platform::MakeRect(phraseBox, "chatItemHolder");
  platform::Stretch(holder);
  chat.chatTextBox = phraseBox;
  chat.chatItemHolder = holder;
  chat.chatItem = PhraseButton;

  const EmojiBubbleParts one = EmojiBubble(panel, "chatboxP1", {0.16f, 0.3f});
  const EmojiBubbleParts two = EmojiBubble(panel, "chatboxP2", {0.3f, 0.86f});
  chat.chatboxP1 = one.bubble;
  chat.chatboxP1bg = one.background;
  chat.chatboxP1Main = one.main;
  chat.chatboxP2 = two.bubble;
  chat.chatboxP2bg = two.background;
  chat.chatboxP2Main = two.main;
  chat.chatTextBoxP1 = PhraseBubble(panel, "chatTextBoxP1", {0.27f, 0.3f}, chat.chatTextP1);
  chat.chatTextBoxP2 = PhraseBubble(panel, "chatTextBoxP2", {0.27f, 0.86f}, chat.chatTextP2);
  // Boxes and bubbles are also inactive on their own, so showing the panel for the first time
  // brings up just the two chat buttons.
  panel->SetActive(false);
}

}  // namespace carrom::online_build
