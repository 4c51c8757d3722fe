/*
 * Dresses the match scene from lists of sprites and colours, choosing items at random or by the
 * index the player has equipped. colorManagerUpdate runs the whole pass, while other setters
 * replace single parts or build the challenge theme. The shown indexes are shared state:
 * SetPuckSet writes those of the pieces and setSelectedUI reads them for the icons, so the icons
 * have to come second. Setters that pick from a list return early when it is empty, and a handle
 * with no live object is passed over, leaving the rest of the look to be applied.
 */
#include "carrom/looks/color_manager.h"

#include <cstdlib>

#include "carrom/coins/coin_controller.h"
#include "carrom/coins/coin_kinds.h"
#include "carrom/coins/pocket_controller.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_burst.h"

namespace carrom {
namespace {

// Callers use the result directly as a list index, so it has to lie in 0 to count - 1. They return
// on an empty list before calling, which keeps count at 1 or more.
int RandomIndex(std::size_t count) {
  return platform::Engine::Current().random().Range(0, static_cast<int>(count));
}

// An equipped index from the store; one outside the list shows item 0.
int Equipped(std::string_view key, std::size_t count) {
  const int index = platform::PlayerPrefs::GetInt(key, 0);
  return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

void SetSprite(const platform::Handle<platform::Image>& image, const platform::Sprite& sprite) {
  if (platform::Image* live = image.Get()) live->SetSprite(sprite);
}

// Null for an index outside the list, including the -1 that means nothing has been chosen yet. The
// pointer leads into the list itself, so it holds only until the list changes.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

bool RoomMatch() {
  return LocalStorage::getInstance().isOnlineMatch;
}

// "#RRGGBB" (or without the "#"); false for anything else.
bool ParseHexColor(const std::string& text, platform::Color& color) {
  const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6) return false;
  char* end = nullptr;
  const long value = std::strtol(digits.c_str(), &end, 16);
  // strtol stops at the first character that is not a hex digit, so "12G456" ends early and is
  // refused. "#FF8000" passes and splits into 255, 128 and 0.
  if (end != digits.c_str() + digits.size()) return false;
  color = platform::Color::FromBytes((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
  return true;
}

}  // namespace

void ColorManager::Start() {
  CollectCoins();
}

void ColorManager::CollectCoins() {
  // Emptying the list first keeps a repeated call from listing the same coins twice.
  coinList.clear();
  for (platform::GameObject* coin : platform::GameObject::FindGameObjectsWithTag("Coin"))
    coinList.emplace_back(coin);
}

// Resolves handles to plain pointers, leaving out those with no live image. The pointers are for
// use at once, as in SetCoinSprites, because holding them does not keep the images alive.
std::vector<platform::Image*> ColorManager::LiveImages(
    const std::vector<platform::Handle<platform::Image>>& list) const {
  std::vector<platform::Image*> live;
  for (const platform::Handle<platform::Image>& image : list) {
    if (platform::Image* found = image.Get()) live.push_back(found);
  }
  return live;
}

void ColorManager::colorManagerUpdate() {
  const LocalStorage& storage = LocalStorage::getInstance();
  const bool skillShot =
      storage.game_Mode == GAME_MODE::CHALLENGE && storage.levelFrom == LEVEL_FROM::SKILL_SHOT;
  // roomSelected is optional, so has_value() must be tested before modeType is read.
  const bool eliteRoom = storage.isOnlineMatch && storage.roomSelected.has_value() &&
                         storage.roomSelected->modeType == ONLINE_MODE::ELITE_CLUB;
  if (skillShot || eliteRoom) {
    setRandomBoard2Color();
    setRandomBoard2();
  } else {
    setRandomBoardColor();
    setSelectedBoard();
  }
  setSelectedStriker();
  // The puck set goes before the UI, because setSelectedUI reads the indexes stored here.
  setSelectedPuckSet();
  setSelectedUI();
  setSliderUI();
}

// The colour is stored before any handle is looked up, so backgroundColor() reports it even when
// no background image is live. A pocket takes two checks, one for the controller and one for its
// burst.
void ColorManager::ApplyBackground(platform::Color color) {
  background_ = color;
  if (platform::Image* image = bg.Get()) image->SetColor(color);
  for (const platform::Handle<PocketController>* pocket :
       {&pocket1, &pocket2, &pocket3, &pocket4}) {
    if (PocketController* live = pocket->Get()) {
      if (platform::SpriteBurst* stars = live->pStars.Get()) stars->SetStartColor(color);
    }
  }
  if (platform::Image* glow = sliderGlow1.Get()) glow->SetColor(color);
  if (platform::Image* glow = sliderGlow2.Get()) glow->SetColor(color);
}

void ColorManager::setRandomBoardColor() {
  if (boardBgColors.empty()) return;
  currentBgColor = RandomIndex(boardBgColors.size());
  ApplyBackground(boardBgColors[static_cast<std::size_t>(currentBgColor)]);
}

void ColorManager::setRandomBoard() {
  if (boardImages.empty()) return;
  currentBoardIndex = RandomIndex(boardImages.size());
  SetSprite(boardImg, boardImages[static_cast<std::size_t>(currentBoardIndex)]);
}

void ColorManager::setRandomBoard2Color() {
  if (board2BgColors.empty()) return;
  ApplyBackground(board2BgColors[static_cast<std::size_t>(RandomIndex(board2BgColors.size()))]);
}

void ColorManager::setRandomBoard2() {
  if (board2Images.empty()) return;
  // Set 2 boards are numbered after those of set 1, so one index tells both apart. With 12
  // pictures in set 1, a draw of 2 gives 14, and subtracting 12 again finds board2Images[2].
  currentBoardIndex = static_cast<int>(boardImages.size()) + RandomIndex(board2Images.size());
  SetSprite(boardImg,
            board2Images[static_cast<std::size_t>(currentBoardIndex) - boardImages.size()]);
}

void ColorManager::setSelectedBoard() {
  if (boardImages.empty()) return;
  currentBoardIndex = Equipped(Constants::ITEM_BOARD_EQUIPED_KEY, boardImages.size());
  SetSprite(boardImg, boardImages[static_cast<std::size_t>(currentBoardIndex)]);
}

// Board and colour are read with the same equipped key, so colour i goes with board i. If the
// colour list is shorter, an index past its end takes colour 0.
void ColorManager::setSelectedBoardColor() {
  if (boardBgColors.empty()) return;
  currentBgColor = Equipped(Constants::ITEM_BOARD_EQUIPED_KEY, boardBgColors.size());
  ApplyBackground(boardBgColors[static_cast<std::size_t>(currentBgColor)]);
}

void ColorManager::changeBackgroundColor() {
  if (boardBgColor.empty()) return;
  int index = RandomIndex(boardBgColor.size());
  // With a single entry, a second call could never draw anything but lastBgColor, and the loop
  // would not end.
  if (boardBgColor.size() > 1) {
    while (index == lastBgColor)
      index = RandomIndex(boardBgColor.size());
  }
  platform::Color color;
  // Text that does not parse leaves the background and both indexes untouched, so lastBgColor
  // stays at the last entry this method applied.
  if (!ParseHexColor(boardBgColor[static_cast<std::size_t>(index)], color)) return;
  lastBgColor = index;
  currentBgColor = index;
  ApplyBackground(color);
}

// Draws from set 1 and ignores the equipped items. Each part is drawn separately, so the black,
// white and queen pieces may come from different sets. The slider art is left as it is.
void ColorManager::setRandomThemeForChallenge() {
  setRandomBoardColor();
  setRandomCoinColor();
  setRandomStriker();
  setRandomBoard();
}

void ColorManager::setSelectedStriker() {
  if (strikerImages.empty()) return;
  striker1_ = Equipped(Constants::ITEM_STRIKER_EQUIPED_KEY, strikerImages.size());
  // In an online match the second striker gets its own random pick, which may equal the first.
  // Otherwise both show the equipped one.
  striker2_ = RoomMatch() ? RandomIndex(strikerImages.size()) : striker1_;
  SetSprite(striker1Img, strikerImages[static_cast<std::size_t>(striker1_)]);
  SetSprite(striker2Img, strikerImages[static_cast<std::size_t>(striker2_)]);
}

void ColorManager::setRandomStriker() {
  if (strikerImages.empty()) return;
  striker1_ = striker2_ = RandomIndex(strikerImages.size());
  SetSprite(striker1Img, strikerImages[static_cast<std::size_t>(striker1_)]);
  SetSprite(striker2Img, strikerImages[static_cast<std::size_t>(striker2_)]);
}

void ColorManager::SetCoinSprites(int kind, const platform::Sprite& sprite) {
  if (kind == CoinKind::COIN_BLACK) {
    for (platform::Image* image : LiveImages(blackCoinRefList))
      image->SetSprite(sprite);
  } else if (kind == CoinKind::COIN_WHITE) {
    for (platform::Image* image : LiveImages(whiteCoinRefList))
      image->SetSprite(sprite);
  } else {
    // A kind that is neither black nor white ends up here and is drawn as the queen.
    SetSprite(queenCoinRef, sprite);
  }
}

// Stores all three indexes, then redraws the pieces whose index is in range; the others keep their
// sprite. If setRandomBlack draws 3 before anything else is chosen, this gets 3, -1, -1 and
// changes the black coins alone.
void ColorManager::SetPuckSet(int black, int white, int queen) {
  black_set_ = black;
  white_set_ = white;
  queen_set_ = queen;
  if (const platform::Sprite* sprite = At(blackCoinImages, black)) {
    SetCoinSprites(CoinKind::COIN_BLACK, *sprite);
  }
  if (const platform::Sprite* sprite = At(whiteCoinImages, white)) {
    SetCoinSprites(CoinKind::COIN_WHITE, *sprite);
  }
  if (const platform::Sprite* sprite = At(queenCoinImages, queen)) {
    SetCoinSprites(CoinKind::COIN_QUEEN, *sprite);
  }
}

void ColorManager::setSelectedPuckSet() {
  if (blackCoinImages.empty()) return;
  // The index is checked against the black list alone. Where the white or queen list is shorter,
  // SetPuckSet finds no sprite and leaves those pieces as they were.
  puck_set_ = Equipped(Constants::ITEM_PUCK_EQUIPED_KEY, blackCoinImages.size());
  SetPuckSet(puck_set_, puck_set_, puck_set_);
}

void ColorManager::setSelectedUI() {
  const platform::Sprite* black = At(blackCoinImages, black_set_);
  const platform::Sprite* white = At(whiteCoinImages, white_set_);
  const platform::Sprite* queen = At(queenCoinImages, queen_set_);
  if (black != nullptr) {
    for (const auto* icon : {&p1_Black, &p2_Black, &challengeTarget_Black})
      SetSprite(*icon, *black);
  }
  if (white != nullptr) {
    for (const auto* icon : {&p1_White, &p2_White, &challengeTarget_White})
      SetSprite(*icon, *white);
  }
  if (queen != nullptr) {
    for (const auto* icon : {&p1_Queen, &p2_Queen})
      SetSprite(*icon, *queen);
  }
}

// Each call passes on the indexes the others have stored, so the three picks add up instead of
// undoing each other.
void ColorManager::setRandomCoinColor() {
  setRandomBlack();
  setRandomWhite();
  setRandomQueen();
}

void ColorManager::setRandomBlack() {
  if (blackCoinImages.empty()) return;
  SetPuckSet(RandomIndex(blackCoinImages.size()), white_set_, queen_set_);
  setSelectedUI();
}

void ColorManager::setRandomWhite() {
  if (whiteCoinImages.empty()) return;
  SetPuckSet(black_set_, RandomIndex(whiteCoinImages.size()), queen_set_);
  setSelectedUI();
}

void ColorManager::setRandomQueen() {
  if (queenCoinImages.empty()) return;
  SetPuckSet(black_set_, white_set_, RandomIndex(queenCoinImages.size()));
  setSelectedUI();
}

void ColorManager::setSliderUI() {
  if (sliderBgList.empty()) return;
  const int first = RandomIndex(sliderBgList.size());
  // Follows the rule of setSelectedStriker: separate picks in an online match, one shared pick
  // elsewhere.
  const int second = RoomMatch() ? RandomIndex(sliderBgList.size()) : first;
  SetSprite(sliderBg1, sliderBgList[static_cast<std::size_t>(first)]);
  SetSprite(sliderBg2, sliderBgList[static_cast<std::size_t>(second)]);
}

}  // namespace carrom
