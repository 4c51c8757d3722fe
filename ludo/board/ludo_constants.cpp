/*
 * Picks a colour's path by name, since the enumeration's values follow another order; blue is also
 * the fallback.
 */
#include "ludo/board/ludo_constants.h"

namespace ludo {

const Ludo_Constants::Path& Ludo_Constants::PathOf(Ludo_PEG_COLOR color) {
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return redPath;
    case Ludo_PEG_COLOR::GREEN:
      return greenPath;
    case Ludo_PEG_COLOR::YELLOW:
      return yellowPath;
    case Ludo_PEG_COLOR::BLUE:
      break;
  }
  return bluePath;
}

}  // namespace ludo
