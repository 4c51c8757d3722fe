#pragma once

#include <string>

#include "platform/ui/art/shape.h"

namespace platform {

// The icons the screens draw, each a few geometric primitives in the unit square.
enum class IconKind {
  Undo,
  Redo,
  Eraser,
  Hint,
  Pencil,
  Pause,
  Play,
  Home,
  Settings,
  Trophy,
  Lock,
  Star,
  Coin,
  Close,
  Back,
  Check,
  Plus,
  Minus,
  Calendar,
  Chart,
  User,
  Share,
  SoundOn,
  SoundOff,
  Music,
  Trash,
  Menu,
};

inline constexpr int kIconKindCount = static_cast<int>(IconKind::Menu) + 1;

// The icon's shape in the unit square (y up), drawn white.
Shape IconShape(IconKind kind);

}  // namespace platform
