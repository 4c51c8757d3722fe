#pragma once

namespace ludo {

// The analytics events of the Ludo game, each sent with the values 0, 0.
inline constexpr int kGameStartEvent = 104;
inline constexpr int kGameOverEvent = 105;

// The end of a game's start, rematches included: the interstitial asked for at once (no pacing;
// the unit itself shows nothing once ads are removed) and the start event. Without an ad layer
// a line is logged and the game goes on.
void AnnounceGameStart();
// The game-over panel shows.
void AnnounceGameOver();

}  // namespace ludo
