/*
 * Runs a Ludo turn as a chain of steps: a roll is taken, its animation ends, the pegs are offered,
 * one hops to its target, and its arrival hands the turn over. Start schedules initializeGame,
 * which seats the players and opens the first turn; later turns come through changePlayerTurn,
 * reached from enableDice or passTurnNow. People and computer seats share takeRoll and
 * onPegClicked and differ in what triggers them. The run-wide store holds the roll, the seat in
 * turn and the active flags, while cycle_ holds the phase and the hand-over number that tell
 * whether a roll, a tap or a delayed call still counts.
 */
#include "ludo/engine/ludo_game_manager.h"

#include <algorithm>

#include "ludo/board/ludo_peg_location_manager.h"
#include "ludo/cpu/cpu_choice.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/dice_rules.h"
#include "ludo/engine/ludo_dice_holder.h"
#include "ludo/engine/ludo_dice_manager.h"
#include "ludo/engine/ludo_game_controller.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/engine/seat_rules.h"
#include "ludo/screen/ld_in_game.h"
#include "ludo/screen/ludo_cheers_manager.h"
#include "ludo/screen/ludo_color_manager.h"
#include "ludo/shell/game_events.h"
#include "ludo/shell/loading_manager.h"
#include "ludo/shell/ludo_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo {
namespace {

constexpr float kSoundVolume = 0.5f;
constexpr double kStartDelay = 1;
constexpr double kHandOverDelay = 1;
constexpr double kCpuRollDelay = 1;
// The animation lasts a random time in this range, in seconds; the roll's value is already fixed
// when it starts.
constexpr float kRollMinSeconds = 0.2f;
constexpr float kRollMaxSeconds = 0.4f;
constexpr float kMoveWaitSeconds = 0.4f;
constexpr float kHopPower = 5;
constexpr float kHopSeconds = 0.2f;

Ludo_LocalStorage& Store() {
  return Ludo_LocalStorage::getInstance();
}

// Parents go in before their children, so the container itself is entry 0 and its first child
// entry 1. The paths address tiles by these positions: adding or reordering objects under the
// container shifts the tiles after them.
void CollectDepthFirst(platform::GameObject* object,
                       std::vector<platform::Handle<platform::RectTransform>>& list) {
  // An object without a RectTransform still takes an entry, with an empty handle, so the numbers
  // after it hold.
  list.emplace_back(dynamic_cast<platform::RectTransform*>(&object->transform()));
  for (platform::GameObject* child : object->children())
    CollectDepthFirst(child, list);
}

void SetButtonClickable(const platform::Handle<platform::Button>& button, bool clickable) {
  if (platform::Button* live = button.Get()) live->SetInteractable(clickable);
}

}  // namespace

// --- Game start -------------------------------------------------------------------------

void Ludo_GameManager::Start() {
  tilesTranformList.clear();
  if (platform::GameObject* container = tilesContrainer.Get()) {
    CollectDepthFirst(container, tilesTranformList);
  }
  audioSource = AddSoundSource(gameObject());
  pegMoveClip = platform::AudioClip::Load("Sounds/token_move");
  pegHomeClip = platform::AudioClip::Load("Sounds/ludo_token_home");
  diceRollClip = platform::AudioClip::Load("Sounds/diceroll");
  changeTurnClip = platform::AudioClip::Load("Sounds/opponent_turn");
  pegKilledClip = platform::AudioClip::Load("Sounds/kill_alter");
  // The controls stay hidden until initializeGame has set up the pegs, the seats and the first
  // turn.
  if (Ludo_GameController* controls = gameController.Get()) controls->Hide();
  Invoke("initializeGame", kStartDelay, [this] { initializeGame(); });
}

void Ludo_GameManager::initializeGame() {
  sittingSides = Store().sittingSides;
  if (Ludo_ColorManager* colors = colorManager.Get()) {
    colors->setPlayerColor();
    colors->setPlayerSeating();
  }
  // The order matters: resetPegs clears isGameOver, which would block hand-overs, and the seats
  // must be active before a turn runs. The launch turn goes to PLAYER_4 without a look at its
  // active flag, so the starting seats have to include it.
  resetPegs();
  startWithPlayers();
  changePlayerTurn(true);
  ShowLoading(false, false);
  if (Ludo_GameController* controls = gameController.Get()) controls->Show();
  isGameStarting = false;
  AnnounceGameStart();
}

void Ludo_GameManager::resetPegs() {
  // Left set from a finished game, this flag would make enableDice and passTurnNow return early,
  // and play would stop after the first turn.
  isGameOver = false;
  if (Ludo_PlayerManager* clock = playerManager.Get()) clock->resetClock();
  if (Ludo_PegLocationManager* locations = pegLocationManager.Get()) {
    for (const auto& peg : locations->pegsList) {
      if (Ludo_Peg_Controller* live = peg.Get()) live->pegReset();
    }
  }
  playOneShotAudio(changeTurnClip);
}

// Empties the four seats before filling the chosen ones, because the store outlives the scene and
// may still hold the active flags of an earlier game. Passing true as isLaunch skips the
// two-player refusal and the turn passing in removePlayer.
void Ludo_GameManager::startWithPlayers() {
  for (Ludo_TURN seat : kSeats)
    removePlayer(seat, true);
  // This is the menu's choice, not numberOfPlayers, which the removals above have just recounted.
  Ludo_NUMBER_OF_PLAYERS players = Store().playerNumber;
  if (players == Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER) {
    // No menu chose a count (a scene opened directly): the menu's first choice.
    platform::Log::Warning("Ludo game started for ONE_PLAYER: seating TWO_PLAYER");
    players = Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER;
  }
  Store().numberOfPlayers = players;
  for (Ludo_TURN seat : StartingSeats(players))
    addPlayer(seat);
}

// --- Seats -------------------------------------------------------------------------------

void Ludo_GameManager::removePlayer(Ludo_TURN seat, bool isLaunch) {
  // With two players left, a removal in play is refused before any flag changes, so the game keeps
  // an opponent.
  if (!isLaunch && Store().numberOfPlayers == Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER) {
    setTurnText("Can't Remove, Only 2 Players Playing");
    return;
  }
  // Cleared before any hand-over below, since changePlayerTurn reads these flags to find the next
  // seat.
  Store().activeFlag(seat) = false;
  if (Ludo_Peg_Container* container = containerOf(seat)) container->gameObject().SetActive(false);
  if (!isLaunch && seat == Store().currentPlayerTurn) {
    // A six rolled before leaving would otherwise still count as an extra turn.
    isSameTurn = false;
    // cycle_ decides from the phase whether the turn passes at once. For a seat that leaves while
    // its peg moves, pegArrived asks moverLeft and drops the extra turn.
    if (cycle_.RemoveSeatInTurn() == TurnCycle::Removal::PASS_NOW) passTurnNow();
  }
  setNumberOfPlayersInfo();
}

void Ludo_GameManager::addPlayer(Ludo_TURN seat) {
  Store().activeFlag(seat) = true;
  if (Ludo_Peg_Container* container = containerOf(seat)) container->gameObject().SetActive(true);
  setNumberOfPlayersInfo();
}

// Counts the flags afresh instead of adjusting a counter, so adding a seat twice or removing one
// that is already gone cannot skew the number.
void Ludo_GameManager::setNumberOfPlayersInfo() {
  const int active = static_cast<int>(
      std::ranges::count_if(kSeats, [](Ludo_TURN seat) { return Store().activeFlag(seat); }));
  Store().numberOfPlayers = PlayersForCount(active);
}

// --- Turn hand-over ----------------------------------------------------------------------

void Ludo_GameManager::changePlayerTurn(bool isLaunch) {
  // Comes first because setDiceSettings, called below at launch and by enableDicePart2 on later
  // turns, reads the phase to decide whether the dice can be clicked.
  cycle_.BeginTurn();
  Ludo_LocalStorage& store = Store();
  if (isLaunch) {
    store.currentPlayerTurn = Ludo_TURN::PLAYER_4;
    for (Ludo_TURN seat : kSeats) {
      if (Ludo_Peg_Container* container = containerOf(seat)) container->setPlayerTurnIndex(seat);
    }
    setDiceSettings();
  } else if (isSameTurn && store.activeFlag(store.currentPlayerTurn)) {
    // turnId stays as it is, so the rolls of an extra turn are recorded under the same number as
    // the roll that earned it.
    showCheer("EXTRA TURN", hub::CHEER_TYPE::COMBO);
  } else {
    // A seat that left never keeps the turn.
    const std::array<bool, 4> active{store.isP1_Active, store.isP2_Active, store.isP3_Active,
                                     store.isP4_Active};
    store.currentPlayerTurn = NextActiveSeat(store.currentPlayerTurn, active);
    ++turnId;
    showCheer("CHANGE TURN", hub::CHEER_TYPE::COMBO);
  }
  // Must follow the choice of seat: the branch below and later enableDice, diceThrown and
  // disableDice rely on isTurnCpu for the new seat.
  checkIfCpu();
  if (isTurnCpu) {
    // A computer seat skips activatePegController; its roll comes from this call, which lapses if
    // the turn is handed over within the second.
    invokeForTurn("cpuWorkingPhase1", kCpuRollDelay, [this] { cpuWorkingPhase1(); });
  } else {
    activatePegController();
  }
  if (Ludo_PlayerManager* clock = playerManager.Get()) clock->resetClock();
}

void Ludo_GameManager::checkIfCpu() {
  isTurnCpu = Store().cpuFlag(Store().currentPlayerTurn);
}

// Locks the four seats, then opens one, so the controls of the seat that just played do not stay
// open.
void Ludo_GameManager::activatePegController() {
  lockPegs();
  const Ludo_TURN seat = Store().currentPlayerTurn;
  if (Ludo_Peg_Container* container = containerOf(seat)) {
    SetButtonClickable(container->playerActiveBtn, true);
  }
  if (Ludo_DiceHolder* holder = diceHolderOf(seat)) holder->clickUnBlocked();
}

// Covers the peg containers and the separate dice holders. The shared diceObject is not touched
// here; unSetDiceSettings blocks that one.
void Ludo_GameManager::lockPegs() {
  for (Ludo_TURN seat : kSeats) {
    if (Ludo_Peg_Container* container = containerOf(seat)) {
      SetButtonClickable(container->playerActiveBtn, false);
      container->setContainerInactive();
    }
    if (Ludo_DiceHolder* holder = diceHolderOf(seat)) holder->clickBlocked();
  }
}

// Hides both kinds of dice before showing one, so a change of diceType during play does not leave
// the old kind on screen.
void Ludo_GameManager::setDiceSettings() {
  hideAllDiceHolder();
  const Ludo_TURN seat = Store().currentPlayerTurn;
  // Mid-turn (a settings change while a peg is awaited or moves) the dice show the roll and
  // stay blocked: a seat rolls once per turn.
  const bool awaitsRoll = cycle_.AwaitsRoll();
  // With a 5 rolled and a peg awaited, this picks face 5. Once movePeg has set the roll to 0,
  // faceOf gives the blank face.
  const platform::Sprite& face = faceOf(awaitsRoll ? kBlankFace : Store().diceValue);
  // hideAllDiceHolder has just switched the shared animation off, so a roll still running has to
  // be started again here.
  const bool rolling = cycle_.phase() == TurnPhase::ROLLING;
  if (Store().diceType == Ludo_DICE_TYPE::SEPERATE_DICE) {
    if (Ludo_DiceHolder* holder = diceHolderOf(seat)) {
      holder->showDice(face);
      if (!awaitsRoll) holder->clickBlocked();
      if (rolling) holder->animateDice();
    }
    return;
  }
  if (platform::Button* dice = diceObject.Get()) {
    dice->gameObject().SetActive(true);
    dice->SetInteractable(awaitsRoll);
  }
  if (platform::Image* image = diceObjectFace.Get()) image->SetSprite(face);
  if (platform::GameObject* animation = diceAnimator.Get()) animation->SetActive(rolling);
}

// Blocks the dice but leaves them visible, so the player can still read the roll while choosing a
// peg.
void Ludo_GameManager::unSetDiceSettings() {
  if (Store().diceType == Ludo_DICE_TYPE::SEPERATE_DICE) {
    if (Ludo_DiceHolder* holder = diceHolderOf(Store().currentPlayerTurn)) holder->clickBlocked();
    return;
  }
  SetButtonClickable(diceObject, false);
}

void Ludo_GameManager::hideAllDiceHolder() {
  for (Ludo_TURN seat : kSeats) {
    if (Ludo_DiceHolder* holder = diceHolderOf(seat)) holder->hideDice();
  }
  if (platform::GameObject* animation = diceAnimator.Get()) animation->SetActive(false);
  if (platform::Button* dice = diceObject.Get()) dice->gameObject().SetActive(false);
}

void Ludo_GameManager::enableManualDice() {
  for (const auto& button : diceManualButtons)
    SetButtonClickable(button, true);
}

// Runs once a roll has settled. While the dice still animate these buttons stay enabled, and
// TakeRoll turns further presses down.
void Ludo_GameManager::disableManualDice() {
  for (const auto& button : diceManualButtons)
    SetButtonClickable(button, false);
}

void Ludo_GameManager::enableDice() {
  // pegArrived calls this after a winning move too; returning here is what keeps a finished game
  // from starting another turn.
  if (isGameOver) return;
  // Must come before invokeForTurn below, which notes the current hand-over number; begun
  // afterwards, the hand-over would cancel its own delayed call.
  cycle_.BeginHandOver();
  if (!isTurnCpu) {
    enableDicePart2();
    return;
  }
  // Two hand-overs of one computer turn collapse into one.
  CancelInvoke("enableDicePart2");
  invokeForTurn("enableDicePart2", kHandOverDelay, [this] { enableDicePart2(); });
}

// changePlayerTurn goes first because it picks the seat whose dice setDiceSettings then shows.
// Pegs stay refused until that seat's roll has settled in disableDice.
void Ludo_GameManager::enableDicePart2() {
  changePlayerTurn(false);
  enableManualDice();
  canMovePeg = false;
  setDiceSettings();
}

// Used when the seat in turn leaves: it skips the usual delay and drops hand-overs already
// waiting, which would pass the turn a second time.
void Ludo_GameManager::passTurnNow() {
  CancelInvoke("enableDice");
  CancelInvoke("enableDicePart2");
  if (isGameOver) return;
  cycle_.BeginHandOver();
  enableDicePart2();
}

// --- The roll ----------------------------------------------------------------------------

void Ludo_GameManager::diceThrown() {
  // The computer test comes first, so a tap during a computer's turn is dropped before TakeRoll
  // could use up that seat's roll.
  if (isTurnCpu || !cycle_.TakeRoll()) {
    platform::Log::Infof("DICETHROWN RETURNED {}", turnId);
    return;
  }
  // diceValue is -1 only before the first roll of the run, which is therefore a 6. Later games in
  // the same run find the last roll or 0 and go to the random roll.
  takeRoll(Store().diceValue == -1 ? 6 : checkDiceProbability());
}

void Ludo_GameManager::diceThrownCpu() {
  platform::Log::Infof("DICE THROWN CPU {}", turnId);
  if (!cycle_.TakeRoll()) {
    platform::Log::Infof("DICETHROWN RETURNED {}", turnId);
    return;
  }
  takeRoll(Store().diceValue == -1 ? 6 : checkDiceProbability());
}

// Does not test isTurnCpu, so it can also roll for a computer seat; that seat's own delayed roll
// then finds the roll taken and returns.
void Ludo_GameManager::diceManual(int value) {
  if (!cycle_.TakeRoll()) {
    platform::Log::Infof("DICETHROWN RETURNED {}", turnId);
    return;
  }
  takeRoll(value);
}

void Ludo_GameManager::takeRoll(int roll) {
  // Each roll starts without an extra turn. A 6 grants one here; with a 4 it stays false unless a
  // capture or a peg reaching home sets it later.
  isSameTurn = false;
  Store().diceValue = roll;
  if (roll == 6) isSameTurn = true;
  const platform::Sprite& face = faceOf(roll);
  if (platform::Image* image = diceObjectFace.Get()) image->SetSprite(face);
  for (Ludo_TURN seat : kSeats) {
    if (Ludo_DiceHolder* holder = diceHolderOf(seat)) holder->setDiceValue(face);
  }
  addToDiceList();
  playOneShotAudio(diceRollClip);
}

int Ludo_GameManager::checkDiceProbability() {
  const Ludo_Peg_Container* container = containerOf(Store().currentPlayerTurn);
  // A missing container counts as having no peg on the board.
  const bool onBoard = container != nullptr && container->hasPegOnBoard();
  return RollDice(platform::Engine::Current().random(), onBoard);
}

// Records the roll and also carries the turn on: a foul ends it as a miss, and another roll starts
// the animation that leads to disableDice.
void Ludo_GameManager::addToDiceList() {
  const int roll = Store().diceValue;
  if (roll == 6) showCheer("SIX", hub::CHEER_TYPE::HAPPY_WORD);
  const bool foul =
      RecordRoll(Ludo_DiceManager::Instance()->diceRolls, turnId, Store().currentPlayerTurn, roll);
  if (foul) {
    showCheer("Too Many Sixes!", hub::CHEER_TYPE::FOUL);
    lockPegs();
    // Also clears the isSameTurn that takeRoll set for the six, so a foul gives no extra turn.
    invalidDiceRoll();
    return;
  }
  animateDiceRoll();
}

void Ludo_GameManager::animateDiceRoll() {
  const Ludo_TURN seat = Store().currentPlayerTurn;
  if (Store().diceType == Ludo_DICE_TYPE::SEPERATE_DICE) {
    if (Ludo_DiceHolder* holder = diceHolderOf(seat)) holder->animateDice();
  } else if (platform::GameObject* animation = diceAnimator.Get()) {
    animation->SetActive(true);
  }
  const float seconds =
      platform::Engine::Current().random().Range(kRollMinSeconds, kRollMaxSeconds);
  // If the turn is handed over while the dice spin, only the animation is stopped and the roll is
  // not judged. The seat is captured because currentPlayerTurn may name another seat by then.
  invokeForTurn(
      "stopDiceAnimation", seconds, [this] { stopDiceAnimation(); },
      [this, seat] { stopRollAnimation(seat); });
}

void Ludo_GameManager::stopDiceAnimation() {
  stopRollAnimation(Store().currentPlayerTurn);
  disableDice();
}

void Ludo_GameManager::stopRollAnimation(Ludo_TURN seat) {
  if (Store().diceType == Ludo_DICE_TYPE::SEPERATE_DICE) {
    if (Ludo_DiceHolder* holder = diceHolderOf(seat)) holder->stopAnimateDice();
  } else if (platform::GameObject* animation = diceAnimator.Get()) {
    animation->SetActive(false);
  }
}

// Judges the settled roll: it becomes a miss, a move that the container makes itself, a wait for a
// person's tap, or a computer's choice.
void Ludo_GameManager::disableDice() {
  if (checkInvalidDiceRoll()) {
    invalidDiceRoll();
    return;
  }
  unSetDiceSettings();
  // Has to be true before diceRolled below, since a lone movable peg moves inside that call and
  // onPegClicked tests this flag.
  canMovePeg = true;
  disableManualDice();
  Ludo_Peg_Container* container = containerOf(Store().currentPlayerTurn);
  if (container == nullptr) {
    invalidDiceRoll();
    return;
  }
  // Before the container marks its pegs: a lone movable peg moves at once, through the gate.
  cycle_.AwaitPeg();
  container->diceRolled(Store().diceValue);
  // A miss is still possible here: the earlier check asked only for a six or a peg on the board,
  // while the container now judges its pegs against the roll.
  if (container->checkInvalidCondition()) {
    invalidDiceRoll();
    return;
  }
  int movable = 0;
  for (int i = 0; i < 4; ++i)
    movable += container->canMovePeg(i) ? 1 : 0;
  if (movable == 1) return;  // moved already
  // For a person nothing more happens here; the turn goes on when a tap reaches onPegClicked.
  if (isTurnCpu) cpuWorkingPhase2();
}

bool Ludo_GameManager::checkInvalidDiceRoll() {
  const Ludo_Peg_Container* container = containerOf(Store().currentPlayerTurn);
  // A 3 with no peg on the board is a miss, but a 6 passes because it can bring a peg out of its
  // house.
  return Store().diceValue != 6 && (container == nullptr || !container->hasPegOnBoard());
}

void Ludo_GameManager::invalidDiceRoll() {
  unSetDiceSettings();
  canMovePeg = false;
  cycle_.BeginHandOver();
  // A computer seat's miss takes two seconds to pass: one here and one more in enableDice.
  invokeForTurn("enableDice", kHandOverDelay, [this] { enableDice(); });
  isSameTurn = false;
  showCheer("MISS", hub::CHEER_TYPE::COMBO);
}

// --- The move ----------------------------------------------------------------------------

void Ludo_GameManager::onPegClicked(Ludo_Peg_Controller& peg) {
  // A tap refused by these tests, or by the house rule below, has not used TakePeg, so the turn
  // still awaits a peg and another can be chosen.
  if (!canMovePeg || peg.myPlayer != Store().currentPlayerTurn) return;
  Ludo_Peg_Container* container = containerOf(peg.pegColor);
  if (container == nullptr || !container->canMovePeg(peg.pegIndex) || !cycle_.AwaitsPeg()) return;
  if (peg.isPegInHouse) {
    if (Store().diceValue != 6) {
      setTurnText("Invalid Move");
      return;
    }
    // It enters onto its start tile; the rest of the six is not used, its extra turn stays.
    peg.isPegInHouse = false;
    // For a peg whose pegCurrentValue is 0, movePeg then gets target 1 and lays a single hop to
    // path[0].
    Store().diceValue = 1;
  }
  cycle_.TakePeg();
  // Locked before the move: a move that is refused hands over, and the next seat's controls
  // must stay as the hand-over left them.
  lockPegs();
  switch (peg.pegColor) {
    case Ludo_PEG_COLOR::RED:
      diceRed(peg.pegIndex);
      break;
    case Ludo_PEG_COLOR::GREEN:
      diceGreen(peg.pegIndex);
      break;
    case Ludo_PEG_COLOR::YELLOW:
      diceYellow(peg.pegIndex);
      break;
    case Ludo_PEG_COLOR::BLUE:
      diceBlue(peg.pegIndex);
      break;
  }
}

void Ludo_GameManager::diceRed(int pegIndex) {
  movePeg(red_pegContainer.Get(), pegIndex);
}

void Ludo_GameManager::diceGreen(int pegIndex) {
  movePeg(green_pegContainer.Get(), pegIndex);
}

void Ludo_GameManager::diceYellow(int pegIndex) {
  movePeg(yellow_pegContainer.Get(), pegIndex);
}

void Ludo_GameManager::diceBlue(int pegIndex) {
  movePeg(blue_pegContainer.Get(), pegIndex);
}

void Ludo_GameManager::movePeg(Ludo_Peg_Container* container, int pegIndex) {
  Ludo_Peg_Controller* peg = container != nullptr ? container->peg(pegIndex) : nullptr;
  if (peg == nullptr) return;
  const int start = peg->pegCurrentValue;
  // A peg that has gone n steps stands on path[n - 1]. From 10 with a roll of 4 the target is 14,
  // and the hops go over path[10] to path[13].
  const int target = start + Store().diceValue;
  // The roll is used up even when the move is refused below.
  Store().diceValue = 0;
  Ludo_PlayerManager* clock = playerManager.Get();
  // A roll past home leaves the peg where it is. isSameTurn is not cleared, so a 6 that overshoots
  // still earns another roll.
  if (target > Ludo_Constants::kHomeSteps) {
    // Paused before the hand-over, which for a person's seat resets the clock for the next
    // turn at once: paused after it, that turn would never run out.
    if (clock != nullptr) clock->pauseClock();
    enableDice();
    return;
  }
  const Ludo_Constants::Path& path = Ludo_Constants::PathOf(peg->pegColor);
  const float height = peg->position().y;
  platform::Sequence move = platform::Tweens::NewSequence();
  move.AppendInterval(kMoveWaitSeconds);
  // The steps count up as the hops are laid: the peg holds its target before it has moved.
  for (int step = start; step < target; ++step) {
    const int tile = path[static_cast<std::size_t>(step)];
    const platform::RectTransform* tileRect =
        tile < static_cast<int>(tilesTranformList.size())
            ? tilesTranformList[static_cast<std::size_t>(tile)].Get()
            : nullptr;
    // A tile without a live transform costs the peg that hop, but the step still counts and its
    // sound still plays.
    if (tileRect != nullptr) {
      const platform::Vector2 ground = tileRect->anchoredPosition();
      // Tiles lie in a plane, so a tile's y becomes the peg's z, and the peg keeps its own height.
      move.Append(peg->jumpTo({ground.x, height, ground.y}, kHopPower, 1, kHopSeconds));
    }
    move.AppendCallback([this] { playOneShotAudio(pegMoveClip); });
    peg->pegCurrentValue = step + 1;
  }
  // Noted now and compared on arrival: if the turn was handed over meanwhile, the arrival has no
  // effect on the new turn.
  const int handOver = cycle_.handOver();
  // Handles rather than raw pointers, because the peg or its container may be destroyed before the
  // last hop ends.
  platform::Handle<Ludo_Peg_Controller> mover(peg);
  ContainerHandle owner(container);
  move.OnComplete([this, mover, owner, target, handOver] {
    if (!cycle_.IsCurrent(handOver) || !mover || !owner) return;
    pegArrived(*mover, *owner, target);
  });
  // The callbacks use this manager, so the sequence is tied to its object.
  move.SetLink(gameObject());
  if (clock != nullptr) clock->pauseClock();
}

void Ludo_GameManager::pegArrived(Ludo_Peg_Controller& peg, Ludo_Peg_Container& container,
                                  int target) {
  peg.pegCurrentPosition = peg.position();
  if (Ludo_PegLocationManager* locations = pegLocationManager.Get()) {
    locations->startPegCheck(peg.pegColor);
    locations->checkOtherPegsOnSameLocation(peg);
  }
  if (target == Ludo_Constants::kHomeSteps) {
    // Reaching home earns another roll. If it was the last peg, checkGameOver sets isGameOver and
    // the extra turn is not played.
    isSameTurn = true;
    playOneShotAudio(pegHomeClip);
    peg.hasReached = true;
    checkGameOver(container);
  }
  // A seat that left during its move keeps no extra turn.
  if (cycle_.moverLeft()) isSameTurn = false;
  // Last, because a person's hand-over runs changePlayerTurn at once, and that reads the
  // isSameTurn settled above.
  enableDice();
}

// --- Arrival effects ---------------------------------------------------------------------

void Ludo_GameManager::pegKilled(Ludo_Peg_Controller& /*peg*/) {
  // Grants the extra turn for a capture; the captured peg itself is not moved here.
  isSameTurn = true;
  playOneShotAudio(pegKilledClip);
  showCheer("GREAT", hub::CHEER_TYPE::HAPPY_WORD);
}

void Ludo_GameManager::checkGameOver(Ludo_Peg_Container& container) {
  if (!container.allHome()) return;
  isGameOver = true;
  // Together with isGameOver this stops play: the flag blocks new hand-overs, and delayed calls
  // already waiting find themselves out of date.
  cycle_.End();
  if (Ludo_PlayerManager* clock = playerManager.Get()) clock->pauseClock();
  // Stored before the game-over screen opens, so the winner is in place when it is shown.
  Store().winnerColor = container.pegAssignedColor;
  if (LD_InGame* screen = LD_InGame::instance.Get()) screen->Click_GameOver();
}

// --- Computer seats ----------------------------------------------------------------------

void Ludo_GameManager::cpuWorkingPhase1() {
  diceThrownCpu();
}

void Ludo_GameManager::cpuWorkingPhase2() {
  Ludo_Peg_Container* container = containerOf(Store().currentPlayerTurn);
  if (container != nullptr) {
    // The answer may be -1 for no choice, so a move follows only if peg() finds a peg for it.
    const int answer = cpuWorkingPhase3(*container, Ludo_Constants::PathOf(container->pegColor));
    // Through the tap rule, as a person's tap: a peg in its house enters onto its start tile.
    if (Ludo_Peg_Controller* peg = container->peg(answer)) onPegClicked(*peg);
  }
  // With no answer the turn rests on the clock.
  lockPegs();
}

// Copies the pegs into plain values, so the choice is made without touching scene objects. A
// missing peg is entered as already home, which rules it out.
int Ludo_GameManager::cpuWorkingPhase3(Ludo_Peg_Container& container,
                                       const Ludo_Constants::Path& path) {
  std::array<CpuPeg, 4> pegs;
  for (int i = 0; i < 4; ++i) {
    if (const Ludo_Peg_Controller* peg = container.peg(i)) {
      pegs[static_cast<std::size_t>(i)] = {peg->pegCurrentValue, peg->isPegInHouse,
                                           peg->hasReached};
    } else {
      pegs[static_cast<std::size_t>(i)] = {0, false, true};  // never moves
    }
  }
  const Ludo_PegLocationManager* locations = pegLocationManager.Get();
  const Ludo_Peg_Controller* anyPeg = container.peg(0);
  CpuChoice::OpponentAt opponentAt;
  // Without a location manager or a peg 0, Choose receives a default-built opponentAt.
  if (locations != nullptr && anyPeg != nullptr) {
    opponentAt = [locations, anyPeg, &path](int location) {
      return locations->getPegsAtLocation(location, *anyPeg, path) != nullptr;
    };
  }
  return CpuChoice::Choose(pegs, Store().diceValue, opponentAt);
}

// --- Helpers -----------------------------------------------------------------------------

Ludo_Peg_Container* Ludo_GameManager::containerOf(Ludo_TURN seat) const {
  const int index = SeatIndex(seat);
  if (index < 0 || index >= 4) return nullptr;
  // The order of this array pairs seats with colours: index 0 is red and index 2 yellow. A seat
  // outside the four gives null, which callers test for.
  const ContainerHandle* containers[] = {&red_pegContainer, &green_pegContainer,
                                         &yellow_pegContainer, &blue_pegContainer};
  return containers[index]->Get();
}

Ludo_Peg_Container* Ludo_GameManager::containerOf(Ludo_PEG_COLOR color) const {
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return red_pegContainer.Get();
    case Ludo_PEG_COLOR::GREEN:
      return green_pegContainer.Get();
    case Ludo_PEG_COLOR::YELLOW:
      return yellow_pegContainer.Get();
    case Ludo_PEG_COLOR::BLUE:
      // Leaves the switch for the final return, so a value outside the enum also yields the blue
      // container.
      break;
  }
  return blue_pegContainer.Get();
}

Ludo_DiceHolder* Ludo_GameManager::diceHolderOf(Ludo_TURN seat) const {
  const int index = SeatIndex(seat);
  if (index < 0 || index >= 4) return nullptr;
  const HolderHandle* holders[] = {&diceP1, &diceP2, &diceP3, &diceP4};
  return holders[index]->Get();
}

// Notes the hand-over number when scheduling and compares it when the delay ends. The name lets
// enableDice and passTurnNow cancel a waiting call.
void Ludo_GameManager::invokeForTurn(std::string name, double delay, std::function<void()> call,
                                     std::function<void()> whenStale) {
  const int handOver = cycle_.handOver();
  Invoke(std::move(name), delay, [this, handOver, call, whenStale] {
    if (cycle_.IsCurrent(handOver)) {
      call();
    } else if (whenStale) {
      whenStale();
    }
  });
}

const platform::Sprite& Ludo_GameManager::faceOf(int roll) const {
  // Static because the method returns a reference, which must outlive the call.
  static const platform::Sprite kNone;
  // Values outside 1 to 6, such as 0 after a move or -1 before the first roll, show the blank
  // face.
  const int face = roll >= 1 && roll <= 6 ? roll : kBlankFace;
  if (face >= static_cast<int>(diceNumbersList.size())) return kNone;
  return diceNumbersList[static_cast<std::size_t>(face)];
}

void Ludo_GameManager::showCheer(const std::string& message, hub::CHEER_TYPE type) {
  // Without a cheers manager the message is dropped and the turn goes on.
  if (Ludo_CheersManager* cheers = Ludo_CheersManager::instance.Get()) {
    cheers->showCheer(message, type);
  }
}

void Ludo_GameManager::setTurnText(const std::string& text) {
  if (platform::Text* label = playerTurnText.Get()) label->SetText(text);
}

void Ludo_GameManager::playOneShotAudio(const platform::AudioClipHandle& clip) {
  PlayOneShotAudio(audioSource.Get(), clip, kSoundVolume);
}

}  // namespace ludo
