#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/singleton.h"
#include "app/widgets/cheer_type.h"
#include "ludo/board/ludo_constants.h"
#include "ludo/board/ludo_peg_container.h"
#include "ludo/board/ludo_peg_controller.h"
#include "ludo/engine/ludo_enums.h"
#include "ludo/engine/turn_cycle.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace ludo {

class Ludo_ColorManager;
class Ludo_DiceHolder;
class Ludo_GameController;
class Ludo_PegLocationManager;
class Ludo_PlayerManager;

// The turn engine of the Ludo game scene: pass-and-play Ludo for two to four seats. It seats
// the players, runs the turns (roll, miss, foul, choice of peg, move, arrival, extra turn,
// hand-over), adds and removes seats in play, and ends the game when a colour has all four
// pegs home. Its timed steps are delayed calls by name in game time.
//
// Every roll, peg tap, delayed call and move goes through the turn's phase (TurnCycle): a roll
// is taken only while the seat in turn awaits it, a tap only while a peg is awaited, and a
// delayed call or a move begun before a later hand-over does nothing when it fires.
class Ludo_GameManager : public hub::InstanceOF<Ludo_GameManager> {
 public:
  using ContainerHandle = platform::Handle<Ludo_Peg_Container>;
  using HolderHandle = platform::Handle<Ludo_DiceHolder>;

  static constexpr int kBlankFace = 0;

  bool isGameOver = false;  // a colour won: no turn follows
  platform::Handle<platform::GameObject> tilesContrainer;
  // The container and every object under it, depth first: entry n is tile n.
  std::vector<platform::Handle<platform::RectTransform>> tilesTranformList;
  ContainerHandle red_pegContainer, green_pegContainer, yellow_pegContainer, blue_pegContainer;
  // The shared dice (SAME_DICE): its button, the face on it and its rolling animation.
  platform::Handle<platform::Button> diceObject;
  platform::Handle<platform::Image> diceObjectFace;
  platform::Handle<platform::GameObject> diceAnimator;
  // Buttons that each roll their own value (entry 0 rolls 1).
  std::vector<platform::Handle<platform::Button>> diceManualButtons;
  // Seven faces: entry 0 blank, entries 1 to 6 the faces.
  std::vector<platform::Sprite> diceNumbersList;
  platform::Handle<platform::Text> playerTurnText;  // short notices
  bool canMovePeg = false;                          // a peg tap is accepted
  bool isSameTurn = false;                          // the seat in turn keeps the turn
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle pegMoveClip, pegHomeClip, diceRollClip, changeTurnClip, pegKilledClip;
  platform::Handle<Ludo_PegLocationManager> pegLocationManager;
  int turnId = 0;  // real turn changes, not extra turns
  HolderHandle diceP1, diceP2, diceP3, diceP4;
  platform::Handle<Ludo_ColorManager> colorManager;
  Ludo_SITTING_TYPE sittingSides = Ludo_SITTING_TYPE::OPPOSITE_SIDE;
  platform::Handle<Ludo_GameController> gameController;
  bool isGameStarting = true;  // until the game is initialised
  platform::Handle<Ludo_PlayerManager> playerManager;
  bool isTurnCpu = false;  // the seat in turn is a computer seat

  // Collects the tiles, loads the sounds, hides the controls; the game starts a second later.
  void Start() override;

  // Game start.
  void initializeGame();
  void resetPegs();
  void startWithPlayers();

  // Seats.
  void removePlayer(Ludo_TURN seat, bool isLaunch);
  void addPlayer(Ludo_TURN seat);
  void setNumberOfPlayersInfo();

  // Turn hand-over.
  void changePlayerTurn(bool isLaunch);
  void checkIfCpu();
  void activatePegController();
  void lockPegs();
  // Shows the dice of the seat in turn (also run by the settings panel): clickable only while
  // that seat awaits its roll.
  void setDiceSettings();
  void unSetDiceSettings();
  void hideAllDiceHolder();
  void enableManualDice();
  void disableManualDice();
  void enableDice();
  void enableDicePart2();

  // The roll.
  void diceThrown();  // a person's dice tap
  void diceThrownCpu();
  void diceManual(int value);
  int checkDiceProbability();
  void addToDiceList();
  void animateDiceRoll();
  void stopDiceAnimation();
  void disableDice();
  bool checkInvalidDiceRoll();
  void invalidDiceRoll();

  // A tapped (or the lone movable) peg: moves when the turn awaits a peg and it may move.
  void onPegClicked(Ludo_Peg_Controller& peg);
  // The move of one colour's peg by the current roll.
  void diceRed(int pegIndex);
  void diceGreen(int pegIndex);
  void diceYellow(int pegIndex);
  void diceBlue(int pegIndex);

  // Arrival effects.
  void pegKilled(Ludo_Peg_Controller& peg);
  void checkGameOver(Ludo_Peg_Container& container);

  // The computer seat's roll, a second after its turn began.
  void cpuWorkingPhase1();
  // The computer seat's move, when two or more of its pegs can move the roll: the chosen peg
  // moves as a tapped one would; with none chosen the pegs are locked and the turn rests on
  // the clock.
  void cpuWorkingPhase2();
  // The choice (CpuChoice) over the container's pegs and its path: a peg index, or -1.
  int cpuWorkingPhase3(Ludo_Peg_Container& container, const Ludo_Constants::Path& path);

  const TurnCycle& turnCycle() const { return cycle_; }
  Ludo_Peg_Container* containerOf(Ludo_TURN seat) const;
  Ludo_Peg_Container* containerOf(Ludo_PEG_COLOR color) const;
  Ludo_DiceHolder* diceHolderOf(Ludo_TURN seat) const;

 private:
  // A delayed call by name that does nothing once a later hand-over has come (or the game has
  // ended); whenStale runs in its place then.
  void invokeForTurn(std::string name, double delay, std::function<void()> call,
                     std::function<void()> whenStale = {});
  void takeRoll(int roll);
  void stopRollAnimation(Ludo_TURN seat);
  void movePeg(Ludo_Peg_Container* container, int pegIndex);
  void pegArrived(Ludo_Peg_Controller& peg, Ludo_Peg_Container& container, int target);
  const platform::Sprite& faceOf(int roll) const;
  void showCheer(const std::string& message, hub::CHEER_TYPE type);
  void setTurnText(const std::string& text);
  void playOneShotAudio(const platform::AudioClipHandle& clip);
  // Hands the turn over at once, whoever holds it.
  void passTurnNow();

  TurnCycle cycle_;
};

}  // namespace ludo
