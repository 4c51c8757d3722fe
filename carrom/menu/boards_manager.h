#pragma once

#include "platform/core/component.h"

namespace carrom {

// The board-look preview panel. Its previews come with the shop; until then the panel is empty.
class BoardsManager : public platform::Component {};

}  // namespace carrom
