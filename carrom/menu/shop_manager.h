#pragma once

#include "carrom/shop/shop_manager.h"
