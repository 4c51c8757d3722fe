#pragma once

namespace ludo {

// The Ludo speed lives in the frame pacer's TIME_SCALE (which the pacer writes into the engine
// every frame) only while a Ludo scene shows; the run keeps it in Ludo_LocalStorage::gameSpeed,
// so that leaving for the hub brings every other game back to normal speed.

// The pacer's TIME_SCALE; 1 without a pacer.
float CurrentTimeScale();
// The settings' choice: kept for the run and in force at once.
void SetGameSpeed(float speed);
// A Ludo scene starts: the run's speed is in force.
void ApplyGameSpeed();
// Leaving Ludo: normal speed, the run's choice kept for the next visit.
void LeaveGameSpeed();

}  // namespace ludo
