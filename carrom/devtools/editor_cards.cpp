/*
 * Draws a page of numbered level cards from the holder's start index and progress, and reads a
 * card's number back from its text.
 */
#include "carrom/devtools/editor_cards.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace carrom {

int EditorCardBtn::ShownNumber() const {
  const platform::Text* text = levelNumber.Get();
  if (text == nullptr) return -1;
  const std::string& shown = text->text();
  int number = -1;
  // The whole text must be a number from 1 up: "12" gives 12, while "12a", "0" and an empty text
  // give -1.
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
  if (error != std::errc() || end != shown.data() + shown.size() || number < 1) return -1;
  return number;
}

void EditorCardHolder::hideLevelBtns() {
  for (const platform::Handle<EditorCardBtn>& card : levelCardsList) {
    if (EditorCardBtn* live = card.Get()) live->gameObject().SetActive(false);
  }
}

void EditorCardHolder::setLevelsUI() {
  // Cards past this count are left as they are, so hideLevelBtns must run before a shorter page is
  // drawn.
  const int cards = std::min<int>(totalLevelsToDraw, static_cast<int>(levelCardsList.size()));
  for (int k = 0; k < cards; ++k) {
    EditorCardBtn* card = levelCardsList[static_cast<std::size_t>(k)].Get();
    if (card == nullptr) continue;
    const int number = levelsStartIndex + k + 1;
    if (platform::Text* text = card->levelNumber.Get()) text->SetText(std::to_string(number));
    card->gameObject().SetActive(true);
    // With progress 12, card 13 is open and card 14 is locked.
    const bool locked = number - 1 > levelOn_Global;
    if (platform::GameObject* lock = card->lockImage.Get()) lock->SetActive(locked);
    if (platform::Button* button = card->button.Get()) button->SetInteractable(!locked);
  }
}

}  // namespace carrom
