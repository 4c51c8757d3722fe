/*
 * Steps a turn through its phases: a call that comes in the wrong phase changes nothing, and
 * TakeRoll and TakePeg report that as false. Only End works from every phase.
 */
#include "ludo/engine/turn_cycle.h"

namespace ludo {

void TurnCycle::BeginTurn() {
  if (phase_ == TurnPhase::OVER) return;
  ++hand_over_;
  mover_left_ = false;
  phase_ = TurnPhase::AWAITING_ROLL;
}

bool TurnCycle::TakeRoll() {
  if (phase_ != TurnPhase::AWAITING_ROLL) return false;
  phase_ = TurnPhase::ROLLING;
  return true;
}

void TurnCycle::AwaitPeg() {
  if (phase_ == TurnPhase::ROLLING) phase_ = TurnPhase::AWAITING_PEG;
}

bool TurnCycle::TakePeg() {
  if (phase_ != TurnPhase::AWAITING_PEG) return false;
  phase_ = TurnPhase::MOVING;
  return true;
}

void TurnCycle::BeginHandOver() {
  if (phase_ != TurnPhase::OVER && phase_ != TurnPhase::NOT_STARTED) {
    phase_ = TurnPhase::HANDING_OVER;
  }
}

void TurnCycle::End() {
  phase_ = TurnPhase::OVER;
}

TurnCycle::Removal TurnCycle::RemoveSeatInTurn() {
  switch (phase_) {
    case TurnPhase::NOT_STARTED:
    case TurnPhase::OVER:
      return Removal::NOTHING;
    case TurnPhase::MOVING:
      // The phase stays MOVING so that the move can finish; the flag then holds until the next
      // BeginTurn clears it.
      mover_left_ = true;
      return Removal::PASS_AFTER_MOVE;
    default:
      return Removal::PASS_NOW;
  }
}

}  // namespace ludo
