#pragma once

#include "app/widgets/axis_rotator.h"

namespace carrom {

// A turning decoration placed in the carrom scenes: the hub's spinner under the carrom name.
class Rotator : public hub::AxisRotator {};

}  // namespace carrom
