/*
 * Numbers the looks in one flat list and converts between that list and pages.
 */
#include "carrom/shop/board_look_index.h"

namespace carrom::shop {

std::vector<BoardIndexer> CombineLooks(int bases, int designs, int mandelas) {
  std::vector<BoardIndexer> looks;
  for (int i = 0; i < bases; ++i) {
    for (int j = 0; j < designs; ++j) {
      for (int k = 0; k < mandelas; ++k)
        looks.push_back({i, j, k});
    }
  }
  return looks;
}

std::optional<BoardIndexer> LookOnPage(const std::vector<BoardIndexer>& looks, int page, int card) {
  if (page < 0 || card < 0) return std::nullopt;
  // Page 2, card 3 gives 2 * 6 + 3 = 15. Negatives are refused first, as the cast would turn them
  // into huge values.
  const auto index =
      static_cast<std::size_t>(page) * kLooksPerPage + static_cast<std::size_t>(card);
  if (index >= looks.size()) return std::nullopt;
  return looks[index];
}

int LastPage(std::size_t lookCount) {
  // Seven looks give (7 - 1) / 6 = 1, six give 0. Without the zero test the unsigned subtraction
  // would wrap.
  return lookCount == 0 ? 0 : static_cast<int>((lookCount - 1) / kLooksPerPage);
}

}  // namespace carrom::shop
