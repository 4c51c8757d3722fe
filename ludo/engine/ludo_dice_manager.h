#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "ludo/engine/dice_rules.h"

namespace ludo {

// The game's dice record: one entry per turn that rolled.
class Ludo_DiceManager : public hub::InstanceOF<Ludo_DiceManager> {
 public:
  std::vector<Ludo_DiceRoll> diceRolls;
};

}  // namespace ludo
