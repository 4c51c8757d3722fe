#pragma once

namespace carrom::board {

// The board in world units: the playing field spans -kField..kField in x and z, the frame's
// outer edge kFrame; the camera looks straight down, +z up the screen for player 1.
inline constexpr float kField = 3.3f;
inline constexpr float kFrame = 3.7f;
inline constexpr float kWallThickness = 1.0f;
inline constexpr float kWallHeight = 1.0f;

inline constexpr float kCoinRadius = 0.15f;
inline constexpr float kStrikerRadius = 0.2f;
inline constexpr float kCoinMass = 1.8f;
inline constexpr float kStrikerMass = 2.4f;
// Tuned so that the gentlest shot (3600) carries the striker about a board's width and the
// hardest (18000) rebounds it from two walls or more, a break settling within about 5 s.
inline constexpr float kCoinDrag = 2.9f;
inline constexpr float kStrikerDrag = 2.9f;

// Player 1's baseline at z = -kBaseline, player 2's at +kBaseline; the sliders move the
// striker along it within -kSliderRange..kSliderRange.
inline constexpr float kBaseline = 2.45f;
inline constexpr float kSliderRange = 1.35f;
// The baseline's two lines, each side of it, and the circles at its ends.
inline constexpr float kBaselineHalfGap = 0.2f;

// The pockets' spots, in each corner; a coin whose centre comes within kPocketCatch of a spot
// falls in. The spot lies so close to the corner that a coin sent into it, however fast, stops
// against the walls inside the catch (the physics stops discs at the walls).
inline constexpr float kPocketSpot = 3.06f;
inline constexpr float kPocketHole = 0.25f;
inline constexpr float kPocketTriggerRadius = 0.13f;
inline constexpr float kPocketCatch = kPocketTriggerRadius + kCoinRadius;

// The opening rosette: the queen in the middle, six coins around it, twelve around those.
inline constexpr float kRosetteStep = 2.02f * kCoinRadius;

}  // namespace carrom::board

namespace carrom::layers {

// Each kind of piece on a layer of its own, so the computer's and the guide's casts can pick
// what they see; touch colliders, the floor and the game's spots lie on Physics::kNoCastLayer.
inline constexpr int kCoin = 8;
inline constexpr int kBoundary = 9;
inline constexpr int kObstacle = 10;
inline constexpr int kPocket = 11;
inline constexpr int kStriker = 12;

}  // namespace carrom::layers
