/*
 * Holds the shared colours, type sizes and spacing as compile-time constants, with no state or
 * code to run. Being inline, each has one definition however many sources include it.
 */
#pragma once

#include "platform/core/math.h"

namespace platform {

// One look for the hub and the three games: flat, light surfaces, one blue for actions, one
// amber for rewards. Sizes are canvas units at the 1080 x 1920 reference.
namespace Theme {

inline constexpr Color kBackground = Color::FromBytes(0xF4, 0xF6, 0xFB);
inline constexpr Color kSurface = Color::FromBytes(0xFF, 0xFF, 0xFF);
inline constexpr Color kSurfaceAlt = Color::FromBytes(0xEA, 0xEE, 0xF6);
inline constexpr Color kPrimary = Color::FromBytes(0x3D, 0x6D, 0xF2);
inline constexpr Color kPrimaryDark = Color::FromBytes(0x2A, 0x4F, 0xBF);
inline constexpr Color kAccent = Color::FromBytes(0xFF, 0xB0, 0x20);
inline constexpr Color kSuccess = Color::FromBytes(0x2E, 0xB6, 0x7D);
inline constexpr Color kWarning = Color::FromBytes(0xF5, 0xA5, 0x24);
inline constexpr Color kDanger = Color::FromBytes(0xE5, 0x48, 0x4D);
inline constexpr Color kText = Color::FromBytes(0x1F, 0x2A, 0x44);
inline constexpr Color kTextMuted = Color::FromBytes(0x6B, 0x77, 0x93);
inline constexpr Color kTextOnPrimary = Color::FromBytes(0xFF, 0xFF, 0xFF);
inline constexpr Color kLines = Color::FromBytes(0xD9, 0xDF, 0xEA);
// The only colour with an explicit alpha: 0x99 is 153 of 255, or 60 percent, so what lies behind
// still shows.
inline constexpr Color kScrim = Color::FromBytes(0x10, 0x16, 0x28, 0x99);  // behind popups

// The Sudoku board.
inline constexpr Color kGivenDigit = Color::FromBytes(0x1F, 0x2A, 0x44);
// Several board colours repeat general ones by value, not by reference: this one equals kPrimary,
// kGivenDigit equals kText and kConflictDigit equals kDanger. Changing one of a pair leaves the
// other as it was.
inline constexpr Color kUserDigit = Color::FromBytes(0x3D, 0x6D, 0xF2);
inline constexpr Color kNoteDigit = Color::FromBytes(0x6B, 0x77, 0x93);
inline constexpr Color kCell = Color::FromBytes(0xFF, 0xFF, 0xFF);
// The three blue tints get paler from the selection, through equal numbers, to related cells, so
// they stay distinct side by side.
inline constexpr Color kSelection = Color::FromBytes(0xBF, 0xD3, 0xFF);
inline constexpr Color kRelatedHighlight = Color::FromBytes(0xE6, 0xEE, 0xFF);
inline constexpr Color kSameNumberHighlight = Color::FromBytes(0xD3, 0xE1, 0xFF);
inline constexpr Color kConflict = Color::FromBytes(0xFF, 0xD6, 0xD8);
inline constexpr Color kConflictDigit = Color::FromBytes(0xE5, 0x48, 0x4D);
inline constexpr Color kBoardLineThick = Color::FromBytes(0x1F, 0x2A, 0x44);
inline constexpr Color kBoardLineThin = Color::FromBytes(0xC5, 0xCE, 0xDE);

// Type scale.
inline constexpr float kCaption = 28;
// Equal to the default font size in TextLayoutSettings.
inline constexpr float kBody = 36;
inline constexpr float kTitle = 48;
inline constexpr float kHeadline = 64;
inline constexpr float kDisplay = 96;

// Shapes and spacing.
inline constexpr float kRadiusSmall = 16;
inline constexpr float kRadius = 28;
inline constexpr float kRadiusLarge = 44;
inline constexpr float kSpacing = 24;
inline constexpr float kPadding = 40;
// An icon of kIconSize centred in this height has 28 units above and below it.
inline constexpr float kButtonHeight = 128;
inline constexpr float kIconSize = 72;

}  // namespace Theme
}  // namespace platform
