#pragma once

namespace ludo {

// Where the turn of the seat in turn stands. A turn runs: awaiting its roll -> rolling (the
// dice animation) -> awaiting a peg (markers shown) -> moving -> handing over (at once, or a
// second later) -> the next turn or an extra turn; a miss or a foul goes from rolling straight
// to handing over. The game ends in OVER, from which nothing leaves.
enum class TurnPhase {
  NOT_STARTED,
  AWAITING_ROLL,
  ROLLING,
  AWAITING_PEG,
  MOVING,
  HANDING_OVER,
  OVER
};

// The turn's phase and its hand-over count: the gates every roll, tap, delayed call and move
// goes through, so only what the turn awaits is taken and nothing of an earlier turn fires
// into a later one.
class TurnCycle {
 public:
  TurnPhase phase() const { return phase_; }

  // Raised at every hand-over, extra turns included. A delayed call or a move carries the count
  // it began under; fired under a later one (or after the game ended) it is stale.
  int handOver() const { return hand_over_; }
  bool IsCurrent(int handOver) const { return handOver == hand_over_ && phase_ != TurnPhase::OVER; }

  // A hand-over: the seat now in turn (the next one, or the same for an extra turn) awaits its
  // roll. Nothing after the game ended.
  void BeginTurn();
  // A roll is taken only while the seat in turn awaits it; then the dice roll.
  bool TakeRoll();
  // The roll is shown: a peg is awaited (also while a lone movable peg moves at once).
  void AwaitPeg();
  // A peg tap counts only while a peg is awaited: one move at a time.
  bool TakePeg();
  // A miss, a foul, a refused move, or the end of a move: the turn is being handed over.
  void BeginHandOver();
  void End();

  bool AwaitsRoll() const { return phase_ == TurnPhase::AWAITING_ROLL; }
  bool AwaitsPeg() const { return phase_ == TurnPhase::AWAITING_PEG; }
  bool IsMoving() const { return phase_ == TurnPhase::MOVING; }

  // The seat in turn leaves the game. Mid-move its move still ends on the board and its
  // arrival hands over, with no extra turn; in every other phase of play the turn passes at
  // once; before the start or after the end nothing happens.
  enum class Removal { NOTHING, PASS_NOW, PASS_AFTER_MOVE };
  Removal RemoveSeatInTurn();
  // The move now ending was begun by a seat that has left since.
  bool moverLeft() const { return mover_left_; }

 private:
  TurnPhase phase_ = TurnPhase::NOT_STARTED;
  int hand_over_ = 0;
  bool mover_left_ = false;
};

}  // namespace ludo
