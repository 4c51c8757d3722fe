#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The board-look preview's combinations: every base with every design with every mandala, base
// outermost, shown six to a page.
namespace carrom::shop {

struct BoardIndexer {
  int baseIndex = 0;
  int designIndex = 0;
  int mandelaIndex = 0;
  bool operator==(const BoardIndexer&) const = default;
};

inline constexpr int kLooksPerPage = 6;

std::vector<BoardIndexer> CombineLooks(int bases, int designs, int mandelas);
// The look preview card `card` of page `page` shows; none past the last look.
std::optional<BoardIndexer> LookOnPage(const std::vector<BoardIndexer>& looks, int page, int card);
// The last page that shows a look (0 when there are none).
int LastPage(std::size_t lookCount);

}  // namespace carrom::shop
