/*
 * Lists the kinds of reward or cost a ResourceItem can carry, each with an explicit number, so
 * reordering the lines changes no value.
 */
#pragma once

namespace hub {

enum class RESOURCE_TYPE {
  FREE = 0,
  ENERGY = 1,
  COIN = 2,
  GEMS = 3,
  SLOTS = 4,
  HAMMER = 5,
  MAGNET = 6,
  MONEY = 7,
  REMOVEAD = 8,
  REMOVEAD24 = 9,
  SKIP_LEVEL = 10,
  GIFT = 11,
  MISS = 12,
  FREEZE_TIME = 13,
  CHECK_POINT = 14,
  SKIP_TOKENS = 15,
  SWEEP = 16,
  TOOLBOX3 = 17,
  TOOLBOX4 = 18,
  SUPER_MAGNET = 19,
  THIRD_TOOLBOX_TIME = 20,
  ALL_TOOLBOX_TIME = 21,
  ZR_KEYS = 22,
  UNDO = 23,
  ERASER = 24,
  HINT = 25,
};

}  // namespace hub
