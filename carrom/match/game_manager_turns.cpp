// The turn cycle: the hand-over after every shot, its scoring, phase 2, the striker settle, the
// undo snapshots and undo.
#include <string>

#include "carrom/coins/coin_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/guide/guide_system.h"
#include "carrom/guide/power_aim_manager.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/player_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"

namespace carrom {
namespace {

// Null stands for "no coin here", whether the object is gone or has no controller, so callers can
// skip it with a single test.
CoinController* CoinOf(platform::GameObject* coin) {
  return coin != nullptr ? coin->GetComponent<CoinController>() : nullptr;
}

void ChatTrigger(const GameManager& referee, CHAT_TYPE trigger) {
  const DataManager* menu = referee.dataManager.Get();
  if (menu == nullptr) return;
  if (MultiplayerUiController* chat = menu->multiplayerUiController.Get()) {
    chat->thinkReplyForP2(trigger, -1);
  }
}

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// The launch path of changePlayerTurn leaves the guide alone, so it is switched off here. This
// comes second because an online launch may draw a new starter, and guideOffClick acts on the
// striker of the current player.
void GameManager::changePlayerTurnLaunch() {
  changePlayerTurn(true);
  guideOffClick();
}

// The first half of a hand-over: it counts the coins, scores the shot and decides whether play
// goes on. The second half, changePlayerTurnPhase2, follows a second later and passes the board
// on. isLaunch is true when no shot came before: at the start, after a revive and after an undo.
void GameManager::changePlayerTurn(bool isLaunch) {
  LocalStorage& storage = LocalStorage::getInstance();
  if (!isLaunch) {
    guideOffClick();
    for (StrikerController* striker : {strikerController1.Get(), strikerController2.Get()}) {
      if (striker != nullptr) striker->resetStrikerMotionVectors();
    }
  }
  // Challenge levels have their own hand-over, so the scoring and end test below do not run for
  // them.
  if (storage.game_Mode == GAME_MODE::CHALLENGE) {
    ChallengeHandOver(isLaunch);
    return;
  }
  if (PlayerManager* players = playerManager.Get()) players->isTimerPaused = true;
  // Has to come before the scoring, which is given these counters.
  updateCoinsCounters();
  // An undo has already restored the tallies and queen state from its snapshot; scoring again
  // could change them.
  if (!undoRelaunch_) updateScoreCall();
  if (isLaunch) {
    // Keeps the starter in place through phase 2. It is set after the scoring because
    // ApplyShotScore writes the same flag.
    isSameTurn = true;
    if (storage.isOnlineMatch && !undoRelaunch_) {
      // The upper end of the range is exclusive, as the word pick in ApplyShotScore also requires.
      // Draws of 6 to 9 let the opponent start, four in ten; 0 to 5 leave the start to player 1.
      const bool opponentStarts = platform::Engine::Current().random().Range(0, 10) >= 6;
      currentPlayerTurn = opponentStarts ? TURN::PLAYER_2 : TURN::PLAYER_1;
      ShowBanner(PlayerName(currentPlayerTurn) + " will start the game");
      ChatTrigger(*this, CHAT_TYPE::WELCOME);
    }
  }
  // Practice has one player, so the turn stays put whatever the scoring decided.
  if (storage.game_Mode == GAME_MODE::PRACTICE) isSameTurn = true;
  // A launch skips the end test. After a shot noCoinsLeft also recounts the coins and sets
  // winnerIndex, which EndGame needs.
  if (isLaunch || !noCoinsLeft()) {
    // Two hand-overs in quick succession must yield a single phase 2, since a second run could
    // swap the player again and add another snapshot.
    CancelInvoke("changePlayerTurnPhase2");
    Invoke("changePlayerTurnPhase2", 1, [this] { changePlayerTurnPhase2(); });
    return;
  }
  EndGame();
}

void GameManager::EndGame() {
  LocalStorage& storage = LocalStorage::getInstance();
  // Statistics are added once per match, so a loss already noted by matchLost is not followed by
  // another result. A winnerIndex of NONE adds neither a win nor a loss, yet the match still
  // counts as recorded.
  if (!isResultRecorded) {
    if (DataManager* menu = dataManager.Get()) {
      if (winnerIndex == TURN::PLAYER_2) {
        menu->Stats().addGamesLost();
      } else if (winnerIndex == TURN::PLAYER_1) {
        menu->Stats().addGamesWon();
      }
    }
    isResultRecorded = true;
  }
  storage.setGameoverParams(storage.game_Mode, winnerIndex, 0, 0, 0, 0, 0, 0);
  // From here on updateCoinsCounters keeps winnerIndex instead of clearing it, and CanUndo
  // refuses.
  storage.isGameOver = true;
  // The reason marks a board played to its end; which player won is carried by winnerIndex.
  storage.gameOverReason = GM_Reason::WON;
  ShowToast("Game Completed...", TOAST_TYPE::GAME_WON);
  CancelInvoke("commitGameOver");
  Invoke("commitGameOver", 2, [this] { commitGameOver(); });
}

void GameManager::changePlayerTurnWithDelay() {
  // A repeated call restarts the half-second wait instead of queuing a second hand-over.
  CancelInvoke("changePlayerTurn");
  Invoke("changePlayerTurn", 0.5, [this] { changePlayerTurn(false); });
}

void GameManager::changePlayerTurnPhase2() {
  // The member flag itself is cleared only after ToggleStriker, which reads it to decide where the
  // striker's glide begins.
  const bool sameTurn = isSameTurn;
  if (!sameTurn) currentPlayerTurn = OtherPlayer();
  // The snapshot names the player who plays from this board, so that taking back the shot they
  // make from it hands the board back to them.
  updateMovesOutput();
  if (PlayerManager* players = playerManager.Get()) players->resetClock();
  SetShown(player1Complete, false);
  SetShown(player2Complete, false);
  if (sameTurn) {
    platform::Log::Info("IsamePlayer");
    ToggleStriker(currentPlayerTurn, true);
    // A launch also arrives here as a same turn; while the match is still starting nobody has won
    // another turn, so the banner is held back.
    if (!isGameStarting) ShowBanner(PlayerName(currentPlayerTurn) + " wins another turn");
    isSameTurn = false;
    if (LocalStorage::getInstance().isOnlineMatch) ChatTrigger(*this, CHAT_TYPE::JUSTSEND);
  } else {
    ToggleStriker(currentPlayerTurn, true);
    ShowBanner(PlayerName(currentPlayerTurn) + " is playing now");
    isSameTurn = false;
    // The view needs turning only when the player changes. Code that sets the player and keeps the
    // turn, such as undoLastMove, has to call fixView itself.
    fixView();
  }
  showQueenHighlight();
}

void GameManager::updateCoinsCounters() {
  totalCoinsLeft = blackCoinsCount = whiteCoinsCount = queenCoinsCount = 0;
  // The winner is worked out afresh on each count until the game is over; after that the decided
  // winner must survive a recount.
  if (!LocalStorage::getInstance().isGameOver) winnerIndex = TURN::NONE;
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    const CoinController* controller = CoinOf(coin.Get());
    // Coins off the board stay in coinList and are told apart by isCoinActive, so the list's order
    // and length do not depend on pots.
    if (controller == nullptr || !controller->isCoinActive) continue;
    totalCoinsLeft += 1;
    if (controller->coinType == CoinKind::COIN_BLACK) blackCoinsCount += 1;
    if (controller->coinType == CoinKind::COIN_WHITE) whiteCoinsCount += 1;
    if (controller->coinType == CoinKind::COIN_QUEEN) queenCoinsCount += 1;
  }
}

// More than a question: it recounts the coins and, when the game has ended, sets winnerIndex.
bool GameManager::noCoinsLeft() {
  const LocalStorage& storage = LocalStorage::getInstance();
  // When the lives have run out the game ends whatever is left on the board, with counters and
  // winner untouched.
  if (storage.isGameOver && storage.gameOverReason == GM_Reason::NoLife) return true;
  // Counted again because the scoring may have sent coins home since changePlayerTurn counted
  // them.
  updateCoinsCounters();
  const bool byCount = storage.game_Mode == GAME_MODE::CHALLENGE || isFreeStyleMode;
  if (GameGoesOn(byCount, {blackCoinsCount, whiteCoinsCount, queenCoinsCount})) return false;
  winnerIndex = DecideWinner(Rules(), CurrentTallies());
  return true;
}

// Called for a potted coin while the shot is still running. The pot is only noted here; its fate
// is decided for the whole shot in updateScoreCall.
void GameManager::updateScoreForPlayer(int, platform::GameObject* coinObj) {
  somthingPotted = true;
  whoPottedLast = currentPlayerTurn;
  turnPotList.emplace_back(coinObj);
  const int count = ComboCount() + 1;
  const DataManager* menu = dataManager.Get();
  CheersManager* cheers = menu != nullptr ? menu->cheersManager.Get() : nullptr;
  // The first pot of a run makes the count 1 and goes to the label. With ComboCount() at 1 the
  // next makes 2 and shows the combo cheer, or goes to the label if there is no cheers manager.
  if (count >= 2 && cheers != nullptr) {
    cheers->showCheer(std::to_string(count), CHEER_TYPE::COMBO);
  } else {
    SetComboCount(std::to_string(count));
  }
}

// Turns the noted pots into plain kinds, has ScoreShot judge them, and hands the verdict to
// ApplyShotScore to carry out.
void GameManager::updateScoreCall() {
  std::vector<platform::GameObject*> pots;
  std::vector<int> kinds;
  for (const platform::Handle<platform::GameObject>& pot : turnPotList) {
    platform::GameObject* live = pot.Get();
    const CoinController* controller = CoinOf(live);
    // Skipped pots are left out of both lists, so pots[i] and kinds[i] speak of the same coin.
    // ApplyShotScore matches fates by that index and uses the controller without a null test.
    if (controller == nullptr) continue;
    pots.push_back(live);
    kinds.push_back(controller->coinType);
  }
  const ShotScore score =
      ScoreShot(Rules(), currentPlayerTurn, {isQueenHolding, isCoverPotted}, CurrentTallies(),
                kinds, {blackCoinsCount, whiteCoinsCount, queenCoinsCount}, isStrikerPotted);
  ApplyShotScore(score, pots);
}

void GameManager::ApplyShotScore(const ShotScore& score,
                                 const std::vector<platform::GameObject*>& pots) {
  isSameTurn = score.isSameTurn;
  isInFoul = score.isInFoul;
  for (std::size_t i = 0; i < pots.size(); ++i) {
    CoinController* coin = CoinOf(pots[i]);
    // Remembered beyond this shot: a queen waiting for its cover will not be among the pots of the
    // next one.
    if (coin->coinType == CoinKind::COIN_QUEEN) queenObjectRef = pots[i];
    switch (score.fates[i]) {
      case PotFate::GlideHome:
        coin->resetCoinToPos();
        break;
      case PotFate::ShooterTray:
      case PotFate::OpponentTray:
      case PotFate::QueenToShooter:
        coin->MoveToSpot();
        break;
      // A held queen is not moved yet; a later score returns or covers it through queenObjectRef
      // below.
      case PotFate::QueenHeld:
        break;
    }
  }
  for (const ToastLine& toast : score.toasts)
    ShowToast(toast.text, toast.type);
  // Read before the reference is dropped further down, so a queen held since an earlier shot can
  // still be sent home or to its tray.
  CoinController* queen = CoinOf(queenObjectRef.Get());
  if (queen != nullptr && score.queenGoesHome) queen->resetCoinToPos();
  if (queen != nullptr && score.queenCovered) queen->MoveToSpot();
  isQueenHolding = score.queen.isQueenHolding;
  isCoverPotted = score.queen.isCoverPotted;
  if (!isQueenHolding) queenObjectRef.Reset();
  SetTallies(score.tallies);
  if (score.foulBanner.has_value()) {
    if (GameInfoBanner* banner = errorInfoBanner.Get())
      banner->showInfoBannerWithText(*score.foulBanner);
  }
  const DataManager* menu = dataManager.Get();
  CheersManager* cheers = menu != nullptr ? menu->cheersManager.Get() : nullptr;
  if (cheers != nullptr && score.foulCheer) cheers->showCheer("Foul", CHEER_TYPE::FOUL);
  if (cheers != nullptr && score.happyWordCheer) {
    const std::vector<std::string>& words = HappyWords();
    const int pick = platform::Engine::Current().random().Range(0, static_cast<int>(words.size()));
    cheers->showCheer(words[static_cast<std::size_t>(pick)], CHEER_TYPE::HAPPY_WORD);
  }
  // The pots are used up here; left in place they would be scored again at the next hand-over.
  turnPotList.clear();
  if (score.comboReset) SetComboCount("0");
  // The foul and striker marks belong to one shot and must not reach the next.
  isInFoul = false;
  isStrikerPotted = false;
  if (PlayerManager* players = playerManager.Get()) players->UI_Update(false);
}

void GameManager::showQueenHighlight() {
  CoinController* queen = nullptr;
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    CoinController* controller = CoinOf(coin.Get());
    if (controller != nullptr && controller->coinType == CoinKind::COIN_QUEEN) queen = controller;
  }
  if (queen == nullptr || !queen->isCoinActive) return;
  // Free style looks at both colours together, the other rules at each alone. One black and five
  // white highlight the queen under the other rules but not in free style, where the sum is 6.
  const bool lastCoins = isFreeStyleMode ? blackCoinsCount + whiteCoinsCount == 1
                                         : blackCoinsCount == 1 || whiteCoinsCount == 1;
  if (lastCoins) {
    if (platform::GameObject* highlight = queen->coinHighLight.Get()) highlight->SetActive(true);
  }
}

void GameManager::toggleStriker1Value(bool on) {
  ToggleStriker(TURN::PLAYER_1, on);
}

void GameManager::toggleStriker2Value(bool on) {
  ToggleStriker(TURN::PLAYER_2, on);
}

// Switching a side on shows its mark and slider, wakes an AI striker and starts the settle that
// brings the striker to its base line.
void GameManager::ToggleStriker(TURN player, bool on) {
  const bool second = player == TURN::PLAYER_2;
  SetShown(second ? player2Complete : player1Complete, on);
  SetShown(second ? slider2 : slider1, on);
  // Only the shooter's slider shows: the other takes no moves until its owner's turn.
  if (on) SetShown(second ? slider1 : slider2, false);
  StrikerController* striker = StrikerOf(player);
  if (striker == nullptr) return;
  if (striker->isControllerAI) {
    // Hides the slider shown a few lines above, since an AI side takes no input from it.
    SetShown(second ? slider2 : slider1, false);
    striker->isAIWorking();
  }
  // After a change of player the striker body starts from its waiting place outside. On a repeated
  // turn it glides in from where it lies.
  if (!isSameTurn) {
    const platform::GameObject* waiting = striker->spawnOuterRef.Get();
    platform::GameObject* body = striker->visualObject.Get();
    if (waiting != nullptr && body != nullptr) {
      body->transform().SetPosition(waiting->transform().position());
      body->transform().SetRotation(waiting->transform().rotation());
      body->transform().SetLocalScale(waiting->transform().localScale());
    }
  }
  if (on) StartSettle(player);
}

void GameManager::startStriker1Settle() {
  StartSettle(TURN::PLAYER_1);
}

void GameManager::startStriker2Settle() {
  StartSettle(TURN::PLAYER_2);
}

// Resets one striker for a new shot and arms the glide that MoveToSpotStriker carries out step by
// step.
void GameManager::StartSettle(TURN player) {
  LocalStorage::getInstance().isTimeUp = false;
  StrikerController* striker = StrikerOf(player);
  if (striker == nullptr) return;
  // The controller stays inactive until the glide ends, and IsWaitingForShot takes that as not yet
  // ready.
  striker->gameObject().SetActive(false);
  striker->isStrikerRested = true;
  const bool second = player == TURN::PLAYER_2;
  (second ? elapsedTimeS2 : elapsedTimeS1) = 0;
  (second ? waitTimeS2 : waitTimeS1) = 1;
  striker->transform().SetRotation(striker->strikerControllerRot);
  striker->transform().SetPosition(striker->strikerControllerPos);
  if (platform::GameObject* body = striker->visualObject.Get()) {
    body->transform().SetRotation(striker->strikerBaseRot);
    body->transform().SetLocalScale(striker->strikerBaseScale);
    // Speed left over from the last shot would pull the body off the glide.
    if (auto* rigidbody = body->GetComponent<platform::Rigidbody>()) rigidbody->SetVelocity({});
  }
  if (StrikerBaseMover* mover = striker->strikerBaseMover.Get()) {
    if (platform::Slider* slider = mover->baseMoverSlider.Get()) slider->SetValue(0);
  }
  // One side settles at a time; setting both flags also calls off a glide the other striker had
  // not finished.
  settlingS1 = !second;
  settlingS2 = second;
  setGuideSystemOff();
}

void GameManager::moveToSpotStriker1() {
  MoveToSpotStriker(TURN::PLAYER_1);
}

void GameManager::moveToSpotStriker2() {
  MoveToSpotStriker(TURN::PLAYER_2);
}

void GameManager::MoveToSpotStriker(TURN player) {
  const bool second = player == TURN::PLAYER_2;
  // References, so that the writes below reach the fields of the chosen side.
  bool& settling = second ? settlingS2 : settlingS1;
  float& elapsed = second ? elapsedTimeS2 : elapsedTimeS1;
  const float duration = second ? waitTimeS2 : waitTimeS1;
  StrikerController* striker = StrikerOf(player);
  if (!settling || striker == nullptr || elapsed == duration) return;
  platform::GameObject* body = striker->visualObject.Get();
  if (elapsed <= duration) {
    if (body != nullptr) {
      platform::Transform& pose = body->transform();
      const float t = platform::Mathf::Clamp01(elapsed / duration);
      // The glide starts from the present position at each step, not from a fixed point, so it
      // closes a growing share of what remains: at t = 0.5 half of the distance left. With a
      // duration of 1, t equals the elapsed seconds.
      pose.SetPosition(platform::Vector3::Lerp(pose.position(), striker->strikerBasePos, t));
    }
    elapsed += platform::Time::deltaTime();
    return;
  }
  settling = false;
  if (body != nullptr) {
    // Sets the exact end point, so the resting place does not depend on the frame rate.
    body->transform().SetPosition(striker->strikerBasePos);
    body->transform().SetLocalScale(striker->strikerBaseScale);
  }
  if (platform::GameObject* glow = striker->glowCircleObject.Get()) glow->SetActive(true);
  if (StrikerBaseMover* mover = striker->strikerBaseMover.Get()) mover->showSliderBaseMover();
  // Reactivating the controller completes the settle begun in StartSettle and lets
  // IsWaitingForShot succeed.
  striker->gameObject().SetActive(true);
}

void GameManager::updateMovesOutput() {
  MovesOutput snapshot;
  snapshot.moveIndex = static_cast<int>(movesOutputList.size());
  snapshot.playerTurn = currentPlayerTurn;
  // Every slot of coinList gets an entry, even one without a coin, because undoLastMove matches
  // positions to coins by index.
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    const platform::GameObject* live = coin.Get();
    const CoinController* controller = CoinOf(coin.Get());
    platform::Vector3 place;
    bool onBoard = false;
    if (controller != nullptr) {
      // A coin gliding home or to its undo place is on the board where the glide ends.
      if (controller->isResettingCoin) {
        place = controller->isChallengeCoin ? controller->challengeCoinPos : controller->coinPos;
        onBoard = true;
      } else if (controller->isUndoing) {
        place = controller->undoLastPos;
        onBoard = true;
      } else {
        place = live->transform().position();
        onBoard = controller->isCoinActive;
      }
    }
    snapshot.positions.push_back(place);
    snapshot.onBoard.push_back(onBoard);
  }
  // The scores and queen state are stored with the board, so an undo restores what the players had
  // when this turn began.
  snapshot.tallies = CurrentTallies();
  snapshot.queen = {isQueenHolding, isCoverPotted};
  movesOutputList.push_back(std::move(snapshot));
}

// True when the current striker rests on its line and no shot, hand-over or settle is under way.
// The settle flags are tested as well as the queued calls, since phase 2 is over before the glide
// ends.
bool GameManager::IsWaitingForShot() const {
  if (movesOutputList.empty() || IsInvoking("changePlayerTurnPhase2") ||
      IsInvoking("changePlayerTurnLaunch") || settlingS1 || settlingS2) {
    return false;
  }
  const StrikerController* striker = StrikerOf(currentPlayerTurn);
  return striker != nullptr && striker->gameObject().activeInHierarchy() &&
         striker->isStrikerRested && !striker->isMouseDown && !striker->strikerThrusted &&
         !striker->IsInvoking("changePlayerTurn") && !striker->IsInvoking("setThrustedTrue");
}

bool GameManager::CanUndo() const {
  const LocalStorage& storage = LocalStorage::getInstance();
  // The newest snapshot is the board now in play, so taking back a shot needs one before it. After
  // the launch there is one snapshot and nothing to undo; after the first shot there are two.
  return !storage.isGameOver && storage.game_Mode != GAME_MODE::CHALLENGE &&
         movesOutputList.size() >= 2 && IsWaitingForShot();
}

void GameManager::undoLastMove() {
  if (!CanUndo()) return;
  const std::optional<MovesOutput> snapshot = TakeBackLastShot(movesOutputList);
  if (!snapshot.has_value()) return;
  platform::GameObject* queenCoin = nullptr;
  // Bounded by both lists, so a snapshot shorter than coinList leaves the extra coins alone.
  for (std::size_t i = 0; i < coinList.size() && i < snapshot->positions.size(); ++i) {
    platform::GameObject* coin = coinList[i].Get();
    CoinController* controller = CoinOf(coin);
    if (controller == nullptr) continue;
    if (controller->coinType == CoinKind::COIN_QUEEN) queenCoin = coin;
    if (snapshot->onBoard[i]) {
      const platform::Vector3 place = snapshot->positions[i];
      controller->undoCoinToPos(place.x, place.y, place.z);
    } else if (coin->activeSelf()) {
      // Off the board when the turn began (the queen returned since): off it again.
      controller->isResettingCoin = false;
      controller->isUndoing = false;
      controller->isCoinActive = false;
      coin->SetActive(false);
    }
  }
  currentPlayerTurn = snapshot->playerTurn;
  SetTallies(snapshot->tallies);
  isQueenHolding = snapshot->queen.isQueenHolding;
  isCoverPotted = snapshot->queen.isCoverPotted;
  // Points at the queen again only if the restored state was holding it, so the next score can
  // return or cover it.
  queenObjectRef = isQueenHolding ? queenCoin : nullptr;
  turnPotList.clear();
  isStrikerPotted = false;
  isSameTurn = true;
  // Up just for the direct call below, where it suppresses the scoring and the online draw for the
  // starter. Phase 2 runs later and does not read it.
  undoRelaunch_ = true;
  changePlayerTurn(true);
  undoRelaunch_ = false;
  // Needed here because phase 2 sees a same turn and does not turn the view, though the player may
  // have changed.
  fixView();
  if (PlayerManager* players = playerManager.Get()) players->UI_Update(false);
}

// Does not flip anything: it shows the state already in isGuideActive, with guide and arrow as
// opposites. Callers set the flag first.
void GameManager::toggleGuide() {
  StrikerController* striker = StrikerOf(currentPlayerTurn);
  if (striker == nullptr) return;
  if (GuideSystem* guide = striker->guideSystem.Get()) guide->gameObject().SetActive(isGuideActive);
  if (platform::GameObject* arrow = striker->guideArrow.Get()) arrow->SetActive(!isGuideActive);
}

void GameManager::setGuideSystemOn() {
  isGuideActive = true;
  toggleGuide();
  if (StrikerController* striker = StrikerOf(currentPlayerTurn)) striker->setStrikerPowered();
}

// Switches the guide off without touching the booster, unlike setGuideSystemOff, which also calls
// guideUsed.
void GameManager::guideOffClick() {
  isGuideActive = false;
  toggleGuide();
  if (StrikerController* striker = StrikerOf(currentPlayerTurn)) striker->setStrikerNormal();
}

void GameManager::setGuideSystemOff() {
  PowerAimManager* booster = powerAimManager.Get();
  // Without an active booster there is nothing to use up, so the settle that calls this at the
  // start of a turn leaves the guide as it is.
  if (booster == nullptr || !booster->isActive) return;
  isGuideActive = false;
  toggleGuide();
  booster->guideUsed();
  if (StrikerController* striker = StrikerOf(currentPlayerTurn)) striker->setStrikerNormal();
}

}  // namespace carrom
