/*
 * Builds the shop screen from code: three tabs, three scroll views and the tier cards inside them.
 * BuildShopView creates the ShopManager first, then hands it the tab backgrounds, the scrolls and
 * the cards as they are made. The three kinds of item share ItemFace, TierCard and LockOverlay,
 * and add their own pictures and texts. Prices and names are placeholders or empty here, and the
 * strikers tab is opened last, once everything it may touch exists.
 */
#include "carrom/shop/shop_build.h"

#include <string>

#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/shop/shop_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace Theme = platform::Theme;
using menu_build::Centre;

constexpr Color kCardColor = Color::FromBytes(0xF4, 0xE3, 0xC1);
constexpr Color kItemColor = Color::FromBytes(0xFF, 0xF6, 0xE4);
constexpr Color kInk = Color::FromBytes(0x5A, 0x3A, 0x1E);
// Also the colour of the equipped tick.
constexpr Color kSlotOn = Color::FromBytes(0x3C, 0xB3, 0x71);
constexpr Color kSlotOff = Color::FromBytes(0xC9, 0xBD, 0xA8);
constexpr Color kTabActive = Color::FromBytes(0xF2, 0xA5, 0x3A);
constexpr Color kTabIdle = Color::FromBytes(34, 44, 62);
constexpr float kCardWidth = 1000;
// Bar uses this number for its slots as well, so a change here alters both the striker cards and
// the length of the quality bars.
constexpr int kStrikerCards = 5;
constexpr int kStrikersPerCard = 3;
constexpr int kSixCards = 2;

platform::Text* Words(GameObject* parent, const std::string& name, const std::string& text,
                      Vector2 anchor, Vector2 size, float fontSize, Color color = kInk) {
  platform::Text* label = platform::MakeText(parent, name, text, fontSize, color);
  Centre(&label->gameObject(), anchor, size);
  return label;
}

// Makes an empty picture frame: the white tint leaves a sprite's own colours unchanged, and the
// kept aspect prevents stretching. It ignores raycasts so that taps reach the item's button behind
// it.
platform::Image* Picture(GameObject* parent, const std::string& name, Vector2 anchor,
                         Vector2 size) {
  platform::Image* image = platform::MakePanel(parent, name, Color::White());
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  Centre(&image->gameObject(), anchor, size);
  return image;
}

// A tappable item face with the marks every kind shares: price with its coin, the buy tag and
// the equipped tick.
template <typename Item>
Item* ItemFace(GameObject* card, const std::string& name, Vector2 anchor, Vector2 size) {
  // The button is the item's root and carries the Item component. Its label is empty because the
  // faces and texts are separate children, made from back to front.
  platform::Button* button = platform::MakeButton(card, name, "", {}, platform::ButtonStyle::Flat);
  Centre(&button->gameObject(), anchor, size);
  platform::Image* face = platform::MakePanel(&button->gameObject(), "Face", kItemColor,
                                              platform::Sprite::RoundedRect(Theme::kRadius));
  face->SetRaycastTarget(false);
  // Item can be any component with buy, price and equipped handles, which are filled in below.
  auto* item = button->gameObject().AddComponent<Item>();
  platform::Image* buy = platform::MakePanel(&button->gameObject(), "Buy", Theme::kAccent,
                                             platform::Sprite::RoundedRect(24));
  buy->SetRaycastTarget(false);
  // The tag follows the item's width: for a 300-wide item it is 260 wide, with 140 left for the
  // price.
  Centre(&buy->gameObject(), {0.5f, 0}, {size.x - 40, 64}, {0, 14});
  Words(&buy->gameObject(), "BuyText", "BUY", {0.22f, 0.5f}, {120, 60}, Theme::kBody,
        Color::White());
  item->buy = &buy->gameObject();
  // Coin and price text hang on one object, so both can be shown or hidden together through
  // item->price.
  GameObject* price = platform::MakeRect(&buy->gameObject(), "Price");
  Centre(price, {0.68f, 0.5f}, {size.x - 160, 60});
  platform::Image* coin =
      platform::MakeIcon(price, "Coin", platform::IconKind::Coin, Color::White(), 40);
  Centre(&coin->gameObject(), {0, 0.5f}, {40, 40});
  item->price = price;
  platform::Image* tick =
      platform::MakeIcon(&button->gameObject(), "Equipped", platform::IconKind::Check, kSlotOn, 60);
  Centre(&tick->gameObject(), {1, 1}, {60, 60}, {-8, -8});
  item->equipped = &tick->gameObject();
  return item;
}

// Needs an item that came from ItemFace, since the text is attached to the price object made there
// and that handle is not checked.
platform::Text* PriceText(ShopItemBase& item) {
  return Words(item.price.Get(), "PriceText", "0", {0.62f, 0.5f}, {140, 56}, Theme::kCaption,
               Color::White());
}

// Makes one row of slots for a quality, with every slot in the "off" colour. The component gets
// both colours along with the slots, so it can recolour them later.
QualitySlots* Bar(GameObject* parent, const std::string& name, QUALITY quality, float anchorY) {
  GameObject* bar = platform::MakeRect(parent, name);
  Centre(bar, {0.5f, anchorY}, {250, 22});
  auto* slots = bar->AddComponent<QualitySlots>();
  slots->quality = quality;
  slots->addedColor = kSlotOn;
  slots->notAddedColor = kSlotOff;
  for (int k = 0; k < kStrikerCards; ++k) {
    platform::Image* slot = platform::MakePanel(bar, "Slot" + std::to_string(k + 1), kSlotOff,
                                                platform::Sprite::RoundedRect(6));
    slot->SetRaycastTarget(false);
    // Slots are 44 wide and 51 apart, which leaves gaps of 7. Five of them span 4 * 51 + 44 = 248
    // of the bar's 250.
    Centre(&slot->gameObject(), {0, 0.5f}, {44, 18}, {static_cast<float>(k) * 51.0f, 0});
    slots->slots.emplace_back(slot);
  }
  return slots;
}

// A card of the scroll content, its header on top and its lock overlay over it all.
template <typename Card>
Card* TierCard(GameObject* content, const std::string& name, float height) {
  platform::Image* panel =
      platform::MakePanel(content, name, kCardColor, platform::Sprite::RoundedRect(Theme::kRadius));
  // The preferred size tells the scroll content's layout how much room the card needs.
  platform::SetPreferredSize(&panel->gameObject(), kCardWidth, height);
  auto* card = panel->gameObject().AddComponent<Card>();
  platform::Text* header =
      Words(&panel->gameObject(), "TierHeader", "", {0.5f, 1}, {900, 70}, Theme::kTitle);
  header->SetFontStyle(platform::FontStyle::Bold);
  card->tierHeader = header;
  return card;
}

// Drawn last so it lies over the items; its button takes the taps and does nothing with them.
template <typename Card>
void LockOverlay(Card* card, platform::Handle<GameObject> Card::*lock) {
  // Call this after the card's items are made, because later children lie on top. The member
  // pointer lets one function serve card types that name their lock field differently.
  platform::Button* overlay =
      platform::MakeButton(&card->gameObject(), "LockOverlay", "", {}, platform::ButtonStyle::Flat);
  platform::Stretch(&overlay->gameObject());
  // At 0.72 opacity the items stay faintly visible under the lock.
  platform::Image* shade = platform::MakePanel(&overlay->gameObject(), "Shade",
                                               Color::FromBytes(10, 14, 22).WithAlpha(0.72f),
                                               platform::Sprite::RoundedRect(Theme::kRadius));
  shade->SetRaycastTarget(false);
  platform::Image* icon = platform::MakeIcon(&overlay->gameObject(), "Lock",
                                             platform::IconKind::Lock, Color::White(), 120);
  Centre(&icon->gameObject(), {0.5f, 0.55f}, {120, 120});
  Words(&overlay->gameObject(), "LockedText", "LOCKED", {0.5f, 0.35f}, {600, 80}, Theme::kTitle,
        Color::White());
  // Stored in the card so that the whole overlay can be switched through one handle.
  card->*lock = &overlay->gameObject();
}

GameObject* Content(GameObject* view, const std::string& name) {
  platform::ScrollRect* scroll = platform::MakeScrollView(view, name, true, 30);
  // The insets keep the list clear of the bars. The 150 under the top bar makes room for the tab
  // row, which is 110 high and set 20 below that bar.
  platform::Stretch(&scroll->gameObject(), 40, menu_build::kBottomBarHeight + 20, 40,
                    menu_build::kTopBarHeight + 150);
  return &scroll->gameObject();
}

// Cards belong under the scroll's content, which is the part that moves, not under the scroll
// object itself. The argument must carry a ScrollRect, as the result of Content does.
GameObject* ContentRoot(GameObject* scroll) {
  return &scroll->GetComponent<platform::ScrollRect>()->content()->gameObject();
}

// Makes five cards of three strikers, fifteen in all, and adds cards and items to their lists in
// display order.
void BuildStrikers(GameObject* scroll, ShopManager& shop) {
  for (int c = 0; c < kStrikerCards; ++c) {
    auto* card =
        TierCard<ShopStrikerCard>(ContentRoot(scroll), "StrikerCard" + std::to_string(c + 1), 560);
    for (int k = 0; k < kStrikersPerCard; ++k) {
      auto* item =
          ItemFace<StrikerItem>(&card->gameObject(), "StrikerItem" + std::to_string(k + 1),
                                {0.18f + 0.32f * static_cast<float>(k), 0.45f}, {300, 460});
      GameObject* face = &item->gameObject();
      item->strikerImage = Picture(face, "StrikerImage", {0.5f, 0.74f}, {170, 170});
      item->txt_Striker = Words(face, "txt_Striker", "", {0.5f, 0.5f}, {280, 50}, Theme::kBody);
      item->txt_StrikerType = Words(face, "txt_StrikerType", "", {0.5f, 0.42f}, {280, 44},
                                    Theme::kCaption, Theme::kAccent);
      // The three bars differ in quality and height only, stacked 0.05 of the item's height apart.
      item->powerSlot = Bar(face, "PowerSlot", QUALITY::POWER, 0.34f);
      item->aimSlot = Bar(face, "AimSlot", QUALITY::AIM, 0.29f);
      item->timeSlot = Bar(face, "TimeSlot", QUALITY::TIME, 0.24f);
      item->txt_StrikerPrice = PriceText(*item);
      card->strikerItemList.emplace_back(item);
    }
    LockOverlay(card, &ShopStrikerCard::strikerLockedButton);
    shop.shopStrikerCards.emplace_back(card);
  }
}

// Lays six items out in two rows of three. Slot 4 gives column 1 and the lower row, so (0.5,
// 0.24). On a card 860 high the rows are about 361 apart, enough for items 340 high.
Vector2 SixAnchor(int slot) {
  return {0.18f + 0.32f * static_cast<float>(slot % 3), slot < 3 ? 0.66f : 0.24f};
}

void BuildBoards(GameObject* scroll, ShopManager& shop) {
  for (int c = 0; c < kSixCards; ++c) {
    auto* card =
        TierCard<ShopBoardCard>(ContentRoot(scroll), "BoardCard" + std::to_string(c + 1), 860);
    int slot = 0;
    // Items() gives pointers to the card's own handles, so assigning through them fills the card's
    // fields. Their order decides the position on the card, and SixAnchor has places for slots 0
    // to 5.
    for (platform::Handle<BoardItem>* handle : card->Items()) {
      auto* item = ItemFace<BoardItem>(&card->gameObject(), "BoardItem" + std::to_string(slot + 1),
                                       SixAnchor(slot), {300, 340});
      item->boardImage = Picture(&item->gameObject(), "BoardImage", {0.5f, 0.6f}, {220, 220});
      item->txt_BoardPrice = PriceText(*item);
      *handle = item;
      ++slot;
    }
    LockOverlay(card, &ShopBoardCard::boardLockedButton);
    shop.shopBoardCards.emplace_back(card);
  }
}

void BuildPucks(GameObject* scroll, ShopManager& shop) {
  for (int c = 0; c < kSixCards; ++c) {
    auto* card =
        TierCard<ShopPucksCard>(ContentRoot(scroll), "PuckCard" + std::to_string(c + 1), 860);
    int slot = 0;
    for (platform::Handle<PuckItem>* handle : card->Items()) {
      auto* item = ItemFace<PuckItem>(&card->gameObject(), "PuckItem" + std::to_string(slot + 1),
                                      SixAnchor(slot), {300, 340});
      GameObject* face = &item->gameObject();
      // The pieces get an object of their own, so the PuckSlot component can hold the queen and
      // the four others as one set.
      GameObject* pieces = platform::MakeRect(face, "PuckSlot");
      Centre(pieces, {0.5f, 0.66f}, {260, 150});
      auto* puckSlot = pieces->AddComponent<PuckSlot>();
      puckSlot->queenImage = Picture(pieces, "Queen", {0.5f, 0.5f}, {80, 80});
      // Each pass adds one black piece above and one white piece below, first at the left and then
      // at the right, around the queen in the middle.
      for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? 0.14f : 0.86f;
        puckSlot->blackImageList.emplace_back(
            Picture(pieces, "Black" + std::to_string(k + 1), {x, 0.78f}, {70, 70}));
        puckSlot->whiteImageList.emplace_back(
            Picture(pieces, "White" + std::to_string(k + 1), {x, 0.22f}, {70, 70}));
      }
      item->puckSlot = puckSlot;
      item->txt_Puck = Words(face, "txt_Puck", "", {0.5f, 0.36f}, {280, 50}, Theme::kBody);
      item->txt_PuckPrice = PriceText(*item);
      *handle = item;
      ++slot;
    }
    LockOverlay(card, &ShopPucksCard::puckLockedButton);
    shop.shopPucksCards.emplace_back(card);
  }
}

}  // namespace

void BuildShopView(GameObject* root, DataManager& menu) {
  GameObject* view = menu_build::View(root, "ShopView");
  auto* shop = view->AddComponent<ShopManager>();
  // Gives the menu its way to the shop; the tabs and cards below are then attached to this same
  // manager.
  menu.shopManager = shop;
  shop->buttonActiveColor = kTabActive;
  shop->buttonDeactiveColor = kTabIdle;
  // Ties a tab's name and label to the manager's method that it calls and to the field that keeps
  // its background, so one loop can build all three.
  struct Tab {
    const char* name;
    const char* label;
    void (ShopManager::*action)();
    platform::Handle<platform::Image> ShopManager::*background;
  };
  const Tab tabs[] = {
      {"StrikerBtn", "STRIKERS", &ShopManager::showStrikers, &ShopManager::strikerBtn},
      {"PucksBtn", "PUCKS", &ShopManager::showPucks, &ShopManager::pucksBtn},
      {"BoardsBtn", "BOARDS", &ShopManager::showBoards, &ShopManager::boardsBtn}};
  for (int i = 0; i < 3; ++i) {
    // The button gets no label of its own. The text is made after the background instead, so that
    // it is drawn over it.
    platform::Button* button =
        platform::MakeButton(view, tabs[i].name, "", {}, platform::ButtonStyle::Flat);
    Centre(&button->gameObject(), {0.18f + 0.32f * static_cast<float>(i), 1}, {320, 110},
           {0, -(menu_build::kTopBarHeight + 20)});
    platform::Image* background = platform::MakePanel(
        &button->gameObject(), "TabBg", kTabIdle, platform::Sprite::RoundedRect(Theme::kRadius));
    background->SetRaycastTarget(false);
    platform::MakeText(&button->gameObject(), "Label", tabs[i].label, Theme::kTitle,
                       Color::White());
    platform::BindClick(button, shop, tabs[i].action);
    // Keeps the background where the manager can recolour it with the active and idle colours set
    // above.
    shop->*(tabs[i].background) = background;
  }
  GameObject* strikers = Content(view, "StrikerScroll");
  GameObject* pucks = Content(view, "PucksScroll");
  GameObject* boards = Content(view, "BoardsScroll");
  shop->strikerScroll = strikers;
  shop->pucksScroll = pucks;
  shop->boardsScroll = boards;
  BuildStrikers(strikers, *shop);
  BuildBoards(boards, *shop);
  BuildPucks(pucks, *shop);
  // Runs last because it needs the tabs and scrolls in place. The shop thus starts with one list
  // chosen rather than three on top of each other.
  shop->showStrikers();
}

}  // namespace carrom
