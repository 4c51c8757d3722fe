/*
 * Pages through the board looks and lays a chosen one on the match board. Start builds the flat
 * list of combinations once and shows the current page; the page buttons move pageIndex within
 * bounds and redraw. The sprite lists and cards must be in place before Start runs, since the
 * combinations are counted from them.
 */
#include "carrom/shop/boards_manager.h"

#include <cstddef>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace carrom {
namespace {

// An index outside the list gives an empty sprite instead of reading past the end.
platform::Sprite At(const std::vector<platform::Sprite>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? list[static_cast<std::size_t>(index)]
             : platform::Sprite();
}

void Copy(const platform::Handle<platform::Image>& from,
          const platform::Handle<platform::Image>& to) {
  const platform::Image* source = from.Get();
  platform::Image* target = to.Get();
  if (source != nullptr && target != nullptr) target->SetSprite(source->sprite());
}

}  // namespace

void BoardsManager::Start() {
  createBoardIndexList();
  createSetForPageIndex(pageIndex);
}

void BoardsManager::createBoardIndexList() {
  const std::vector<BoardIndexer> looks =
      shop::CombineLooks(static_cast<int>(boardBase.size()), static_cast<int>(designs.size()),
                         static_cast<int>(mandelas.size()));
  // Appends instead of replacing, so a second call would list each look twice and double the
  // pages. New sprites need the list cleared first.
  boardIndexList.insert(boardIndexList.end(), looks.begin(), looks.end());
}

void BoardsManager::createSetForPageIndex(int page) {
  startIndex = page * shop::kLooksPerPage;
  // Each slot is tested for itself: with 8 looks, page 1 shows looks 6 and 7 in its first two
  // cards and switches the other four off. A card switched off here comes back on when a fuller
  // page is drawn.
  for (std::size_t m = 0; m < boardsMakerList.size(); ++m) {
    BoardMaker* card = boardsMakerList[m].Get();
    if (card == nullptr) continue;
    const auto look = shop::LookOnPage(boardIndexList, page, static_cast<int>(m));
    // Past the last look a card has nothing to show.
    card->gameObject().SetActive(look.has_value());
    if (!look) continue;
    if (platform::Image* image = card->boardBase.Get())
      image->SetSprite(At(boardBase, look->baseIndex));
    if (platform::Image* image = card->boardDesign.Get())
      image->SetSprite(At(designs, look->designIndex));
    if (platform::Image* image = card->boardMandela.Get()) {
      image->SetSprite(At(mandelas, look->mandelaIndex));
    }
  }
}

void BoardsManager::nextAction() {
  // The preview stops at its last page.
  if (pageIndex >= shop::LastPage(boardIndexList.size())) return;
  ++pageIndex;
  createSetForPageIndex(pageIndex);
}

void BoardsManager::prevIndex() {
  // Together with the check in nextAction this keeps pageIndex from 0 to the last page, so there
  // is no wrapping round.
  if (pageIndex == 0) return;
  --pageIndex;
  createSetForPageIndex(pageIndex);
}

void BoardsManager::boardSelectionAction(int boardAction) {
  if (boardAction < 0 || static_cast<std::size_t>(boardAction) >= boardsMakerList.size()) return;
  // The board belongs to the match, so it is searched for at each tap; if it isn't found, the tap
  // has no effect.
  platform::GameObject* object = platform::GameObject::Find("BoardRenderer");
  BoardRender* board = object != nullptr ? object->GetComponent<BoardRender>() : nullptr;
  const BoardMaker* card = boardsMakerList[static_cast<std::size_t>(boardAction)].Get();
  if (board == nullptr || card == nullptr) return;
  // The pictures are copied from the card as it stands, so the result is what the player sees,
  // with no need to work out the look from page and slot.
  Copy(card->boardBase, board->boardBase);
  Copy(card->boardDesign, board->boardDesign);
  Copy(card->boardHole, board->boardHoles);
  Copy(card->boardMandela, board->boardMandela);
}

}  // namespace carrom
