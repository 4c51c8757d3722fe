/*
 * Builds the online screens: two room lists, the opponent search and the popup that leads to the
 * lists. A popup button opens a list through DataManager, and a tapped card hands its row index
 * back to DataManager, which shows the search for that room. BuildRooms stores the list scripts
 * and the search panel in DataManager as it makes them. The labels for names, fees and status are
 * created empty here, so the scripts that receive them have to fill them.
 */
#include <array>
#include <string>

#include "carrom/common/carrom_sound.h"
#include "carrom/feedback/coin_flyer.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/looks/painted_art.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/online/disconnected_checker.h"
#include "carrom/online/finding_opponent.h"
#include "carrom/online/multiplayer_script.h"
#include "carrom/online/online_build.h"
#include "carrom/online/online_view_manager.h"
#include "carrom/online/room_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom::online_build {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;
using menu_build::Action;
using menu_build::Centre;
using menu_build::Label;

constexpr Color kCard = Color::FromBytes(32, 44, 62);
constexpr Color kGold = Color::FromBytes(0xF6, 0xC3, 0x4A);

// A room's emblem: a disc of the room's colour, a gold rim and a small skyline.
platform::Sprite RoomPicture(ONLINE_MODE mode, int index) {
  // Six colours give each elite room its own, and the four regular rooms use the first four. The
  // modulo below keeps a longer table inside the array by starting the colours over.
  static constexpr std::array<Color, 6> kColours = {
      Color::FromBytes(0xE0, 0x6C, 0x3C), Color::FromBytes(0x3C, 0x8D, 0xE0),
      Color::FromBytes(0x4C, 0xB0, 0x6A), Color::FromBytes(0xB0, 0x4C, 0xC8),
      Color::FromBytes(0xD8, 0xA0, 0x30), Color::FromBytes(0x30, 0xB8, 0xB8)};
  const bool elite = mode == ONLINE_MODE::ELITE_CLUB;
  PaintedPicture picture;
  picture.Circle({0.5f, 0.5f}, 0.48f, kColours[static_cast<std::size_t>(index) % kColours.size()]);
  picture.Ring({0.5f, 0.5f}, 0.45f, elite ? 0.05f : 0.03f, kGold);
  // The bars start at height 0.24 and the index rotates their heights: room 0 runs 0.28, 0.42,
  // 0.34, 0.5, 0.3, while room 1 starts at 0.42 and ends with 0.28. Room 5 repeats the skyline of
  // room 0 in another colour.
  const float heights[] = {0.28f, 0.42f, 0.34f, 0.5f, 0.3f};
  for (int i = 0; i < 5; ++i) {
    const float x = 0.26f + 0.12f * static_cast<float>(i);
    const float top = 0.24f + heights[(i + index) % 5];
    picture.Line({x, 0.24f}, {x, top}, 0.045f, Color::White().WithAlpha(0.9f));
  }
  // Mode and index both go into the name, so room 0 of one list is not named like room 0 of the
  // other.
  return picture.ToSprite("carrom-room-" + std::to_string(static_cast<int>(mode)) + "-" +
                          std::to_string(index));
}

// The simulated players: the avatars under player names; a name with a "1" reads as a user
// name the search replaces by a generated one.
void FillUsers(DataManager& menu) {
  // Four of these sixteen hold a "1": Player1, guest_1024, Leo1999 and Carrom1King. Adding or
  // removing that digit changes how often a generated name turns up.
  static constexpr std::array<const char*, 16> kNames = {
      "Rohan", "Priya",  "Player1", "Kabir", "Sofia",  "Arjun", "guest_1024", "Emma",
      "Noah",  "Ananya", "Leo1999", "Meera", "Ishaan", "Zoe",   "Vikram",     "Carrom1King"};
  const auto& avatars = looks::Avatars();
  // Cleared first, so building the menu again replaces the users and does not add them twice.
  menu.usersList.clear();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // Avatars repeat when there are fewer than names: with 6 of them, user 6 gets avatar 0 again.
    // The empty test also keeps the modulo from dividing by zero, and such users get a default
    // sprite.
    menu.usersList.push_back(
        {avatars.empty() ? platform::Sprite() : avatars[i % avatars.size()], kNames[i]});
  }
}

// The bold flag does two things: it sets the font style and widens the box from 420 to 640. The
// room title uses it, as it has its line to itself, while entry fee and reward share one.
platform::Text* CardText(GameObject* card, const std::string& name, platform::Vector2 anchor,
                         float left, float size, Color color, bool bold = false) {
  platform::Text* text =
      platform::MakeText(card, name, "", size, color, platform::TextAnchor::MiddleLeft);
  Centre(&text->gameObject(), anchor, {bold ? 640.0f : 420.0f, 64}, {left, 0});
  if (bold) text->SetFontStyle(platform::FontStyle::Bold);
  return text;
}

// Makes one card per row of the room table, in table order. The loop index therefore names the
// picture, the card's place and the room that a tap opens, and these must stay in step.
void BuildList(GameObject* root, DataManager& menu, const std::string& name, ONLINE_MODE mode) {
  GameObject* view = menu_build::View(root, name);
  auto* list = view->AddComponent<MultiplayerScript>();
  list->type = mode;
  const bool elite = mode == ONLINE_MODE::ELITE_CLUB;
  const auto table = rooms::RoomTable(mode);
  // Six elite cards need less height each than four regular ones. Their anchors run from 0.80 down
  // to 0.26 and 0.35. On a view 1920 units high the steps are about 207 and 288 units, which
  // leaves a gap between cards of 190 and 240.
  const float height = elite ? 190.0f : 240.0f;
  const float step = elite ? 0.108f : 0.15f;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int index = static_cast<int>(i);
    platform::Image* panel = platform::MakePanel(view, "RoomCard" + std::to_string(i), kCard,
                                                 platform::Sprite::RoundedRect(Theme::kRadius));
    Centre(&panel->gameObject(), {0.5f, 0.80f - step * static_cast<float>(i)}, {960, height});
    GameObject* card = &panel->gameObject();
    auto* room = card->AddComponent<MultiplayerCard>();
    room->roomImage = RoomPicture(mode, index);
    platform::Image* picture = platform::MakePanel(card, "imgRoom", Color::White());
    picture->SetRaycastTarget(false);
    // The picture is a square 40 units smaller than the card's height, set 30 in from the left.
    // For an elite card that is 150 units ending at 180, and the texts start at 210.
    Centre(&picture->gameObject(), {0, 0.5f}, {height - 40, height - 40}, {30, 0});
    room->imgRoom = picture;
    const float left = height + 20;
    room->txtRoomId =
        CardText(card, "txtRoomId", {0, 0.76f}, left, Theme::kTitle, Color::White(), true);
    room->txtEntryFee = CardText(card, "txtEntryFee", {0, 0.5f}, left, Theme::kBody, kGold);
    room->txtRewardAmount =
        CardText(card, "txtRewardAmount", {0, 0.5f}, left + 300, Theme::kBody, kGold);
    room->txtPlayerActive = CardText(card, "txtPlayerActive", {0, 0.24f}, left, Theme::kBody,
                                     Color::White().WithAlpha(0.7f));
    platform::Image* lock = platform::MakeIcon(card, "locked", platform::IconKind::Lock, kGold, 70);
    Centre(&lock->gameObject(), {1, 0.5f}, {80, 80}, {-70, 0});
    room->locked = &lock->gameObject();
    auto* tap = card->AddComponent<platform::Button>();
    // The index and the elite flag are copied because they belong to this loop, but menu is
    // captured by reference, so it has to outlive the card's button.
    tap->onClick.Subscribe([&menu, index, elite] {
      elite ? menu.showFindingOpponentElite(index) : menu.showFindingOpponent(index);
    });
    card->AddComponent<ButtonNeedsInternet>();
    // Appended in loop order, so a card's position in this list equals the index its tap sends.
    list->multiplayerCardList.emplace_back(room);
  }
  (elite ? menu.eliteMultiplayerScript : menu.multiplayerScript) = list;
}

// A player's card of the search panel: picture, name, crown above and fee mark below.
struct PlayerCard {
  // These pointers only travel from BuildPlayerCard to BuildFindingOpponent, which copies them
  // into the panel. The struct does not own the objects.
  GameObject* card = nullptr;
  platform::Image* picture = nullptr;
  platform::Text* name = nullptr;
  GameObject* crown = nullptr;
  GameObject* fee = nullptr;
};

PlayerCard BuildPlayerCard(GameObject* panel, const std::string& name) {
  PlayerCard parts;
  platform::Image* card =
      platform::MakePanel(panel, name, kCard, platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  // Both cards are built on the same spot at the left edge, so they lie on top of each other until
  // the panel moves them apart.
  Centre(&card->gameObject(), {0, 0.55f}, {380, 540});
  // Placed by its centre: the panel slides it to a quarter and three quarters of the width.
  platform::RectOf(&card->gameObject()).SetPivot({0.5f, 0.5f});
  parts.card = &card->gameObject();
  parts.picture = platform::MakePanel(parts.card, "Picture", Color::White());
  Centre(&parts.picture->gameObject(), {0.5f, 0.6f}, {280, 280});
  parts.name = platform::MakeText(parts.card, "Name", "", Theme::kTitle, Color::White());
  parts.name->SetFontStyle(platform::FontStyle::Bold);
  Centre(&parts.name->gameObject(), {0.5f, 0.22f}, {360, 80});
  platform::Image* crown =
      platform::MakeIcon(parts.card, "Crown", platform::IconKind::Trophy, kGold, 120);
  // The crown is raised 40 units over the card's top edge, and the fee mark below hangs 60 under
  // the bottom edge. Both are children of the card, so they slide with it.
  Centre(&crown->gameObject(), {0.5f, 1}, {130, 130}, {0, 40});
  parts.crown = &crown->gameObject();
  platform::Image* fee =
      platform::MakePanel(parts.card, "Fee", kGold, platform::Sprite::RoundedRect(Theme::kRadius));
  Centre(&fee->gameObject(), {0.5f, 0}, {260, 80}, {0, -60});
  platform::Text* feeText =
      platform::MakeText(&fee->gameObject(), "FeeText", "", Theme::kBody, Theme::kText);
  feeText->SetFontStyle(platform::FontStyle::Bold);
  platform::Stretch(&feeText->gameObject());
  parts.fee = &fee->gameObject();
  return parts;
}

// Makes one coin under the given parent. It ignores touches, so coins in flight do not swallow
// taps on the buttons, and its flyer type is set before the caller gets it.
GameObject* MakeFlyingCoin(GameObject& parent) {
  platform::Image* coin =
      platform::MakeIcon(&parent, "FlyingCoin", platform::IconKind::Coin, kGold, 56);
  coin->SetRaycastTarget(false);
  auto* flyer = coin->gameObject().AddComponent<CoinFlyer>();
  flyer->flyerType = COIN_FLYER_TYPE::FINDING_OPPONENT;
  return &coin->gameObject();
}

void BuildFindingOpponent(GameObject* root, DataManager& menu) {
  GameObject* view = menu_build::View(root, "FindingOpponentView");
  auto* panel = view->AddComponent<FindingOpponent>();
  menu.findingOpponent = panel;
  panel->dataManager = &menu;
  // On the panel's own object: hiding the panel silences the search loop.
  panel->audioSource = AddSoundSource(*view);
  panel->matchingSource = AddSoundSource(*view);

  // The panel receives this holder and not the text inside it, so hiding the title hides both,
  // while changing the words means going through the child.
  GameObject* title = platform::MakeRect(view, "title");
  Centre(title, {0.5f, 0.88f}, {1000, 110});
  platform::Text* titleText =
      platform::MakeText(title, "Text", "", Theme::kHeadline, Color::White());
  titleText->SetFontStyle(platform::FontStyle::Bold);
  platform::Stretch(&titleText->gameObject());
  panel->title = title;
  panel->statusText =
      Label(view, "statusText", "", {0.5f, 0.815f}, {900, 80}, Theme::kTitle, kGold);

  platform::Image* rays =
      platform::MakePanel(view, "centerRays", kGold.WithAlpha(0.25f), platform::Sprite::Circle());
  rays->SetRaycastTarget(false);
  // The rays share their centre with the "VS" disc, and their height of 0.55 with both player
  // cards. Moving one of them means moving the others too.
  Centre(&rays->gameObject(), {0.5f, 0.55f}, {520, 520});
  panel->centerRays = &rays->gameObject();

  GameObject* info = platform::MakeRect(view, "roomInfo");
  Centre(info, {0.5f, 0.745f}, {120, 120});
  platform::Image* roomPicture = platform::MakePanel(info, "roomImage", Color::White());
  platform::Stretch(&roomPicture->gameObject());
  panel->roomInfo = info;
  panel->roomImage = roomPicture;

  const PlayerCard one = BuildPlayerCard(view, "player1Card");
  const PlayerCard two = BuildPlayerCard(view, "player2Card");
  panel->player1Card = one.card;
  panel->player2Card = two.card;
  panel->p1Image = one.picture;
  panel->p1Name = one.name;
  panel->p2Image = two.picture;
  panel->p2Name = two.name;
  panel->crown1 = one.crown;
  panel->crown2 = two.crown;
  panel->feeP1 = one.fee;
  panel->feeP2 = two.fee;

  platform::Image* vs =
      platform::MakePanel(view, "vsImage", Theme::kDanger, platform::Sprite::Circle());
  Centre(&vs->gameObject(), {0.5f, 0.55f}, {150, 150});
  platform::Text* vsText =
      platform::MakeText(&vs->gameObject(), "Text", "VS", Theme::kHeadline, Color::White());
  vsText->SetFontStyle(platform::FontStyle::Bold);
  platform::Stretch(&vsText->gameObject());
  panel->vsImage = &vs->gameObject();

  platform::Image* pile = platform::MakePanel(view, "coinPile", kCard,
                                              platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  Centre(&pile->gameObject(), {0.5f, 0.27f}, {480, 170});
  platform::Image* chest =
      platform::MakeIcon(&pile->gameObject(), "chestFull", platform::IconKind::Coin, kGold, 110);
  Centre(&chest->gameObject(), {0, 0.5f}, {120, 120}, {90, 0});
  panel->chestFull = &chest->gameObject();
  platform::Text* pileValue =
      platform::MakeText(&pile->gameObject(), "coinPileValue", "0", Theme::kHeadline, kGold);
  pileValue->SetFontStyle(platform::FontStyle::Bold);
  platform::Stretch(&pileValue->gameObject(), 170, 0, 30, 0);
  panel->coinPile = &pile->gameObject();
  panel->coinPileValue = pileValue;

  // Both buttons hang under one holder, so the panel can show or hide them together. The rematch
  // button is also stored by itself, because it can then be changed without touching Home.
  GameObject* buttons = platform::MakeRect(view, "buttonCoinPile");
  Centre(buttons, {0.5f, 0.14f}, {1000, 160});
  Action(buttons, "HomeButton", "Home", {0.27f, 0.5f}, {420, 140},
         platform::WeakCall(panel, &FindingOpponent::homeButtonAction),
         platform::ButtonStyle::Secondary);
  panel->rematchBtn = Action(buttons, "RematchButton", "Rematch", {0.73f, 0.5f}, {420, 140},
                             platform::WeakCall(panel, &FindingOpponent::rematchButtonAction));
  panel->buttonCoinPile = buttons;
  // The function itself is stored, not a coin: the panel calls it whenever it wants one and
  // chooses the parent.
  panel->coinFlyer = MakeFlyingCoin;
}

}  // namespace

void BuildRooms(GameObject* root, DataManager& menu) {
  FillUsers(menu);
  BuildList(root, menu, "RoomsView", ONLINE_MODE::ORIGINAL);
  BuildList(root, menu, "EliteRoomsView", ONLINE_MODE::ELITE_CLUB);
  BuildFindingOpponent(root, menu);
}

// The popup manager and its onlinePopup must be set before this runs, as both handles are
// dereferenced without a test. The card is filled with controls that act on those two objects and
// on menu.
void BuildOnlinePopup(GameObject* card, DataManager& menu) {
  PopupManager& popups = *menu.popupManager.Get();
  OnlineViewManager& online = *popups.onlinePopup.Get();
  Label(card, "OnlineTitle", "Play Online", {0.5f, 0.9f}, {760, 90}, Theme::kHeadline, Theme::kText)
      ->SetFontStyle(platform::FontStyle::Bold);
  online.enableColor = Color::White();
  online.disableColor = Theme::kPrimary;
  // Both mode buttons get the same pair of looks. They are only stored here, and
  // OnlineViewManager::setGameMode is what puts them on the buttons.
  online.fsSelected = online.bwSelected = platform::Sprite::RoundedRect(Theme::kRadius);
  online.fsUnSelected = online.bwUnSelected = platform::Sprite::RoundedRect(Theme::kRadius, 4);
  // Captures by reference, which is fine because it is called only inside this function. The
  // member pointer lets both mode buttons share one recipe with different actions.
  const auto style = [&](const std::string& name, const std::string& text, float x,
                         void (OnlineViewManager::*action)()) {
    platform::Button* button =
        Action(card, name, text, {x, 0.76f}, {340, 120}, platform::WeakCall(&online, action));
    // The tint is set once, since a change of mode swaps the sprite and the label's colour but
    // leaves the image's colour alone. The label colours above are chosen to suit it.
    if (auto* image = button->GetComponent<platform::Image>()) image->SetColor(Theme::kPrimary);
    return button;
  };
  online.freestyle =
      style("FreeStyleButton", "Free style", 0.29f, &OnlineViewManager::freeStyleClickAction);
  online.blackwhite =
      style("BlackWhiteButton", "Black & white", 0.71f, &OnlineViewManager::blackwhiteClickAction);
  // The labels are looked up inside the buttons, so this has to follow their creation.
  online.freestyleText = online.freestyle->GetComponentInChildren<platform::Text>(true);
  online.blackwhiteText = online.blackwhite->GetComponentInChildren<platform::Text>(true);
  platform::Button* regular =
      Action(card, "RegularRoomsButton", "Regular rooms", {0.5f, 0.55f}, {620, 130},
             platform::WeakCall(&menu, &DataManager::showMultiplayerView));
  platform::Button* elite =
      Action(card, "EliteRoomsButton", "Elite rooms", {0.5f, 0.37f}, {620, 130},
             platform::WeakCall(&menu, &DataManager::showEliteMultiplayerView));
  regular->gameObject().AddComponent<ButtonNeedsInternet>();
  elite->gameObject().AddComponent<ButtonNeedsInternet>();
  Action(card, "OnlineClose", "Close", {0.5f, 0.1f}, {420, 110},
         platform::WeakCall(&popups, &PopupManager::hideOnlinePopup), platform::ButtonStyle::Flat);
}

}  // namespace carrom::online_build
