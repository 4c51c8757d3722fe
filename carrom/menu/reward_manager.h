#pragma once

#include "platform/core/component.h"

namespace carrom {

// The bonus cards. They come with the shop; until then nothing opens them.
class RewardManager : public platform::Component {};

}  // namespace carrom
