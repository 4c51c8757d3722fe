#pragma once

#include "carrom/shop/boards_manager.h"
