/*
 * Draws one page of level cards from the player's progress and reads a card's number back from its
 * own text. setLevelsUI writes each number as plain decimal digits, a form ShownNumber accepts, so
 * the text also tells which level a card stands for. hideLevelBtns clears the page, and
 * setLevelsUI turns back on the cards it draws.
 */
#include "carrom/menu/level_cards.h"
#include "carrom/shop/menu_widgets.h"

#include <charconv>

#include "carrom/menu/campaign_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::SetActive;

}  // namespace

int LevelCardBtn::ShownNumber() const {
  const platform::GameObject* holder = levelNumber.Get();
  const platform::Text* text =
      holder != nullptr ? holder->GetComponentInChildren<platform::Text>(true) : nullptr;
  if (text == nullptr) return -1;
  const std::string& shown = text->text();
  int number = -1;
  // from_chars takes no leading space or plus sign and stops at the first character that does not
  // fit, so the end check is needed: "12" gives 12, while "12a" stops at the a and gives -1. Empty
  // or overflowing text sets ec.
  const auto result = std::from_chars(shown.data(), shown.data() + shown.size(), number);
  if (result.ec != std::errc() || result.ptr != shown.data() + shown.size()) return -1;
  // Level numbers start at 1.
  return number >= 1 ? number : -1;
}

void LevelCardHolder::hideLevelBtns() {
  for (const auto& card : levelCardsList) {
    if (LevelCardBtn* live = card.Get()) live->gameObject().SetActive(false);
  }
}

void LevelCardHolder::setLevelsUI(LEVEL_FROM levelFrom, int playable) {
  const int progress = levelOn_Global;
  // A list shorter than totalLevelsToDraw is not overrun; cards past this count keep whatever
  // state they had.
  const int cards = std::min<int>(totalLevelsToDraw, static_cast<int>(levelCardsList.size()));
  for (int k = 0; k < cards; ++k) {
    LevelCardBtn* card = levelCardsList[static_cast<std::size_t>(k)].Get();
    if (card == nullptr) continue;
    const int number = levelsStartIndex + k + 1;
    if (platform::GameObject* holder = card->levelNumber.Get()) {
      if (auto* text = holder->GetComponentInChildren<platform::Text>(true))
        text->SetText(std::to_string(number));
    }
    card->gameObject().SetActive(true);
    SetActive(card->specialBg, false);
    SetActive(card->specialImg, false);
    // A level without a layout stays locked whatever the progress.
    const bool locked = number - 1 > progress || number >= playable;
    // number - 1 is the level's index. With progress 14 and no playable limit, level 14 (index 13)
    // is cleared, level 15 (index 14) is open and level 16 (index 15) is locked.
    const bool cleared = !locked && number - 1 < progress;
    const int stars = cleared ? campaign::getStarsForLevel(levelFrom, number - 1) : 0;
    // A cleared level shows its first star even when the count returned is 0.
    SetActive(card->star1, cleared);
    SetActive(card->star2, cleared && stars >= 2);
    SetActive(card->star3, cleared && stars >= 3);
    SetActive(card->lockImage, locked);
    if (const platform::GameObject* holder = card->levelNumber.Get()) {
      if (auto* blink = holder->GetComponent<blinkingText>())
        blink->SetEnabled(!locked && !cleared);
    }
    if (platform::Button* button = card->button.Get()) button->SetInteractable(!locked);
  }
}

}  // namespace carrom
