#pragma once

#include "app/widgets/axis_rotator.h"

namespace ludo {

// The Ludo menu's turning decoration: the hub's spinner under the Ludo name.
class Ludo_Rotator : public hub::AxisRotator {};

}  // namespace ludo
