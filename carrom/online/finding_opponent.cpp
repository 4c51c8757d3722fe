/*
 * Runs the panel shown before and after a room match. findOpponent prepares the search, the entry
 * animation starts startFindingPlayer, and that repeats itself until howMany is used up.
 * stopFindingPlayer then takes the fee, settles the opponent's name and schedules the coin flight
 * and startGame. showGameOver brings the cards in again for the result and pays the prize to a
 * winner. The steps are chained by named invokes and tween callbacks, so leaving early has to stop
 * both kinds.
 */
#include "carrom/online/finding_opponent.h"

#include <string>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/feedback/coin_flyer.h"
#include "carrom/feedback/count_up.h"
#include "carrom/menu/data_manager.h"
#include "carrom/online/room_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"

namespace carrom {
namespace {

using platform::Ease;
using platform::GameObject;
using Object = platform::Handle<GameObject>;

// Every tween of the panel carries this target, so a cancelled search kills them all.
const void* TweenTarget(const FindingOpponent& panel) {
  return &panel;
}

void SetScale(const Object& object, float scale) {
  if (GameObject* live = object.Get()) live->transform().SetLocalScale({scale, scale, 1});
}

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

void SetChildText(const Object& object, const std::string& text) {
  if (GameObject* live = object.Get()) {
    if (auto* label = live->GetComponentInChildren<platform::Text>(true)) label->SetText(text);
  }
}

// Without a selected room the fee is 0, so the coin arithmetic in stopFindingPlayer still works
// and changes nothing.
int EntryFee() {
  const auto& room = LocalStorage::getInstance().roomSelected;
  return room ? room->roomCost : 0;
}

int Prize() {
  const auto& room = LocalStorage::getInstance().roomSelected;
  return room ? room->roomPrize : 0;
}

platform::RectTransform* RectOf(const Object& object) {
  GameObject* live = object.Get();
  return live != nullptr ? dynamic_cast<platform::RectTransform*>(&live->transform()) : nullptr;
}

}  // namespace

void FindingOpponent::Awake() {
  LoadClips();
}

// Fills only the clips that are still null, so assigned ones are kept. findOpponent and
// showGameOver call it again and therefore do not rely on Awake having run.
void FindingOpponent::LoadClips() {
  if (matchMakingStart == nullptr) matchMakingStart = LoadClip("Sounds/MatchMakingStart");
  if (opponentFinding == nullptr) opponentFinding = LoadClip("Sounds/OpponentFinding");
  if (opponentFound == nullptr) opponentFound = LoadClip("Sounds/OpponentFound");
  if (coinsCollected == nullptr) coinsCollected = LoadClip("Sounds/sfx_coinsCollected");
  if (winnerClip == nullptr) winnerClip = LoadClip("Sounds/mWin");
  if (loserClip == nullptr) loserClip = LoadClip("Sounds/sfx2_gameover");
}

void FindingOpponent::Update() {
  // Applies for as long as the panel is active, so a connection lost on the result view leaves the
  // panel as well. UNKNOWN does not count as lost.
  if (LocalStorage::getInstance().connectionState == CONNECTION_STATE::DISCONNECTED) {
    cancelInvokesAndExit();
  }
}

void FindingOpponent::OnDisable() {
  // Resets p2CardAnimating_ together with the tween. If the flag stayed on, the next search would
  // find it set and the card would not animate.
  SetCardTwoAnimation(false);
}

float FindingOpponent::ScreenWidth() const {
  const auto* rect = dynamic_cast<const platform::RectTransform*>(&transform());
  const float width = rect != nullptr ? rect->rect().width : 0;
  // A missing rectangle or a width of 0 falls back to 1080; with 0, the card positions computed
  // from it would all land on the same x.
  return width > 0 ? width : 1080;
}

void FindingOpponent::SetTitle(const std::string& text) {
  SetChildText(title, text);
}

void FindingOpponent::findOpponent() {
  if (!dataManager) {
    if (GameObject* menu = GameObject::Find("DataManager")) {
      dataManager = menu->GetComponent<DataManager>();
    }
  }
  LoadClips();
  if (platform::Button* rematch = rematchBtn.Get()) rematch->SetInteractable(true);
  if (auto* own = GetComponent<platform::Image>()) own->SetEnabled(true);
  platform::Random& random = platform::Engine::Current().random();
  // Each step lasts 0.2 seconds, so this number sets the length of the search: 15 steps take about
  // 3 seconds.
  howMany = rooms::DrawSearchSteps(random, minRange, maxRange, isQuickFind, quickFindReduction);
  SetText(p1Name, PlayerOneName());
  if (const DataManager* menu = dataManager.Get()) {
    if (platform::Image* picture = p1Image.Get()) {
      picture->SetSprite(menu->getAvatarImageForIndex(PlovanSDK::Core::Player().AvatarId()));
    }
  }
  // An earlier round leaves these at full size. They stay at 0 until Grow brings them up during
  // the coin flight.
  SetScale(coinPile, 0);
  SetScale(feeP1, 0);
  SetScale(feeP2, 0);
  SetChildText(feeP1, std::to_string(EntryFee()));
  SetChildText(feeP2, std::to_string(EntryFee()));
  const auto& room = LocalStorage::getInstance().roomSelected;
  const bool pictured = room && static_cast<bool>(room->roomImg);
  // A room without a picture hides the block, so the image of an earlier room does not stay on
  // show.
  if (GameObject* info = roomInfo.Get()) info->SetActive(pictured);
  if (pictured) {
    if (platform::Image* picture = roomImage.Get()) picture->SetSprite(room->roomImg);
  }
  animateCardsInView();
}

// Puts the cards at their starting places left and right and keeps their heights. With a width of
// 1080 they wait at -1080 and 2160, and AppendTitleAndCardsIn later moves them to 270 and 810.
void FindingOpponent::CardsOut() {
  const float width = ScreenWidth();
  if (platform::RectTransform* one = RectOf(player1Card)) {
    one->SetAnchoredPosition({-width, one->anchoredPosition().y});
  }
  if (platform::RectTransform* two = RectOf(player2Card)) {
    two->SetAnchoredPosition({2 * width, two->anchoredPosition().y});
  }
  SetScale(title, 0);
}

// Appended steps play one after another: the title, then card one, then card two. An absent object
// drops only its own step, and the sequence gets shorter by that time.
void FindingOpponent::AppendTitleAndCardsIn(platform::Sequence& sequence) {
  const float width = ScreenWidth();
  if (GameObject* live = title.Get()) {
    sequence.Append(platform::DOScale(live->transform(), 1, 0.1f).SetEase(Ease::OutBack));
  }
  if (platform::RectTransform* one = RectOf(player1Card)) {
    sequence.Append(platform::DOAnchorPosX(*one, width / 4, 0.2f));
  }
  if (platform::RectTransform* two = RectOf(player2Card)) {
    sequence.Append(platform::DOAnchorPosX(*two, width - width / 4, 0.2f));
  }
}

void FindingOpponent::animateCardsInView() {
  SetText(statusText, "MATCHING");
  SetTitle("FINDING OPPONENT");
  SetScale(buttonCoinPile, 0);
  SetScale(crown1, 0);
  SetScale(crown2, 0);
  CardsOut();
  SetScale(centerRays, 0);
  SetScale(vsImage, 0);
  // The callbacks hold a handle instead of this, because the panel may be gone by the time they
  // fire; each one checks it first.
  platform::Handle<FindingOpponent> self(this);
  platform::Sequence sequence = platform::Tweens::NewSequence();
  sequence.AppendInterval(0.2f);
  sequence.AppendCallback([self] {
    if (FindingOpponent* live = self.Get())
      PlayOneShotAudio(live->audioSource.Get(), live->matchMakingStart, 1);
  });
  AppendTitleAndCardsIn(sequence);
  // With the title and both cards present, the search starts 0.2 + 0.1 + 0.2 + 0.2 = 0.7 seconds
  // after the sequence begins. Because it starts from the sequence, killing the sequence also
  // prevents it.
  sequence.AppendCallback([self] {
    FindingOpponent* live = self.Get();
    if (live == nullptr) return;
    live->startFindingPlayer();
    if (platform::AudioSource* loop = live->matchingSource.Get();
        loop != nullptr && SoundEffectsOn()) {
      loop->SetClip(live->opponentFinding);
      loop->SetLoop(true);
      loop->Play();
    }
  });
  if (GameObject* rays = centerRays.Get()) {
    sequence.Append(platform::DOScale(rays->transform(), 1, 0.1f));
  }
  sequence.SetTarget(TweenTarget(*this)).SetLink(gameObject());
  SetCardTwoAnimation(true);
}

void FindingOpponent::SetCardTwoAnimation(bool on) {
  GameObject* card = player2Card.Get();
  // Asking for the current state again does nothing, so a second endless tween is not stacked on
  // the first.
  if (card == nullptr || on == p2CardAnimating_) return;
  p2CardAnimating_ = on;
  // The searching card breathes while the pictures cycle.
  platform::Transform& shape = card->transform();
  if (on) {
    // This loop carries the card's transform as its target, not the panel. Killing the panel's
    // tweens does not reach it, which is why cancelInvokesAndExit also calls
    // SetCardTwoAnimation(false).
    platform::DOScale(shape, 1.06f, 0.4f)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetTarget(&shape)
        .SetLink(*card);
  } else {
    platform::DOKill(shape);
    platform::Tweens::Kill(&shape);
    // The kill can catch the card anywhere between 1 and 1.06, so the scale is put back by hand.
    shape.SetLocalScale({1, 1, 1});
  }
}

// One step of the search: shows a random candidate, counts down and books the next step. Each step
// overwrites foundPlayerIndex, so the last candidate shown is the opponent. With more than 10
// pictures the index points into usersList, otherwise it is an avatar index; stopFindingPlayer and
// DataManager::foundPlayerPicture test the same limit, so all three must change together.
void FindingOpponent::startFindingPlayer() {
  if (howMany <= 0) {
    stopFindingPlayer();
    return;
  }
  DataManager* menu = dataManager.Get();
  platform::Random& random = platform::Engine::Current().random();
  if (menu != nullptr && menu->usersList.size() > 10) {
    menu->foundPlayerIndex = random.Range(0, static_cast<int>(menu->usersList.size()));
    if (platform::Image* picture = p2Image.Get()) {
      picture->SetSprite(menu->usersList[static_cast<std::size_t>(menu->foundPlayerIndex)].picture);
    }
    // Only the dots move on here; the name for a listed picture is settled in stopFindingPlayer.
    if (platform::Text* name = p2Name.Get()) name->SetText(rooms::NextDots(name->text()));
  } else if (menu != nullptr) {
    menu->foundPlayerIndex = menu->GetRandomAvatar();
    if (platform::Image* picture = p2Image.Get()) {
      picture->SetSprite(menu->getAvatarImageForIndex(menu->foundPlayerIndex));
    }
    SetText(p2Name, menu->GetRandomName());
  }
  --howMany;
  // Dropping a step that is still pending keeps a single chain running; two would use up howMany
  // twice as fast.
  CancelInvoke("startFindingPlayer");
  Invoke("startFindingPlayer", 0.2, [this] { startFindingPlayer(); });
}

// Ends the search and commits the player to the match. The fee leaves the balance here, not at the
// room tap, so a search cancelled before this point costs nothing.
void FindingOpponent::stopFindingPlayer() {
  SetTitle("OPPONENT FOUND");
  const int fee = EntryFee();
  hub::TQ_StatsData::SetCoins(hub::TQ_StatsData::Coins() - fee);
  Grow(vsImage, 0.4f);
  if (platform::AudioSource* loop = matchingSource.Get()) loop->Stop();
  PlayOneShotAudio(audioSource.Get(), opponentFound, 1);
  SetCardTwoAnimation(false);
  DataManager* menu = dataManager.Get();
  if (menu != nullptr) {
    // A picture of the list names the opponent unless its name holds a "1"; a search that drew
    // from the avatars (too few pictures) keeps the name it generated.
    const bool fromList = menu->usersList.size() > 10 && menu->foundPlayerIndex >= 0 &&
                          static_cast<std::size_t>(menu->foundPlayerIndex) < menu->usersList.size();
    if (fromList) {
      const std::string& pictureName =
          menu->usersList[static_cast<std::size_t>(menu->foundPlayerIndex)].name;
      SetText(p2Name,
              rooms::PictureNameIsGenerated(pictureName) ? menu->GetRandomName() : pictureName);
    }
    // Read back from the label, so it matches what the player sees whether the name came from the
    // list, was generated here or was kept from the search.
    if (const platform::Text* name = p2Name.Get()) menu->onlinePlayerName = name->text();
    // The fee is booked as a loss before the match is played, and a win later adds the whole
    // prize. With a fee of 100 and a prize of 190, a winner ends 90 up.
    menu->Stats().addLosses(fee);
  }
  // Both delays count from this moment: the coins fly after 1 second and the match opens after 3,
  // which leaves 2 seconds for the coins and the counter.
  Invoke("startCoinFly", 1, [this] {
    startCoinFly1();
    startCoinFly2();
    coinPileJump();
  });
  Invoke("startGame", 3, [this] { startGame(); });
}

// Places up to count coins at the source and hands each CoinFlyer its destination. With either end
// or the coinFlyer hook missing there are no coins and no sound; a single coin that cannot be made
// is skipped. The sound plays once for the whole batch.
void FindingOpponent::FlyCoins(GameObject* from, GameObject* to, int count) {
  if (from == nullptr || to == nullptr || !coinFlyer) return;
  for (int i = 0; i < count; ++i) {
    GameObject* coin = coinFlyer(gameObject());
    if (coin == nullptr) continue;
    coin->transform().SetPosition(from->transform().position());
    if (auto* flyer = coin->GetComponent<CoinFlyer>()) flyer->destination = &to->transform();
  }
  PlayOneShotAudio(audioSource.Get(), coinsCollected, 1);
}

// Starts at once, outside any sequence, and carries the panel's target so that
// cancelInvokesAndExit stops it too. The growth shows only if the object was scaled down
// beforehand.
void FindingOpponent::Grow(const platform::Handle<GameObject>& object, float seconds) {
  if (GameObject* live = object.Get()) {
    platform::DOScale(live->transform(), 1, seconds)
        .SetEase(Ease::OutBack)
        .SetTarget(TweenTarget(*this))
        .SetLink(gameObject());
  }
}

void FindingOpponent::startCoinFly1() {
  Grow(feeP1, 0.2f);
  FlyCoins(player1Card.Get(), coinPile.Get(), 20);
}

void FindingOpponent::startCoinFly2() {
  Grow(feeP2, 0.2f);
  FlyCoins(player2Card.Get(), coinPile.Get(), 20);
}

void FindingOpponent::coinPileJump() {
  Grow(coinPile, 0.4f);
  // The pile counts up to the room's prize, which is a value of its own and not the sum of the two
  // fees.
  if (platform::Text* value = coinPileValue.Get()) CountUp(*value, Prize(), 1);
}

void FindingOpponent::startGame() {
  gameObject().SetActive(false);
  if (DataManager* menu = dataManager.Get()) menu->startOnlineMatchF();
}

// Shows the result and settles the coins. A win adds the prize on every call, so this must run
// once per finished match.
void FindingOpponent::showGameOver() {
  LoadClips();
  if (platform::AudioSource* loop = matchingSource.Get()) loop->Stop();
  const LocalStorage& storage = LocalStorage::getInstance();
  // With no lastGameInfo the result counts as a loss, and no prize is paid.
  const bool won = storage.lastGameInfo && storage.lastGameInfo->wonIndex == TURN::PLAYER_1;
  if (won) {
    SetText(statusText, "YOU WON!");
    hub::TQ_StatsData::SetCoins(hub::TQ_StatsData::Coins() + Prize());
    if (DataManager* menu = dataManager.Get()) menu->Stats().addWinnings(Prize());
  } else {
    SetText(statusText, "YOU LOST..");
  }
  SetTitle("GAME COMPLETE");
  CardsOut();
  SetScale(crown1, 0);
  SetScale(crown2, 0);
  platform::Handle<FindingOpponent> self(this);
  platform::Sequence sequence = platform::Tweens::NewSequence();
  sequence.AppendInterval(0.2f);
  sequence.AppendCallback([self, won] {
    if (FindingOpponent* live = self.Get())
      PlayOneShotAudio(live->audioSource.Get(), won ? live->winnerClip : live->loserClip, 1);
  });
  AppendTitleAndCardsIn(sequence);
  // From here on the winner's side is used: the crown, the coins' destination and the fee label
  // follow won.
  if (GameObject* crown = (won ? crown1 : crown2).Get()) {
    sequence.Append(platform::DOScale(crown->transform(), 1, 0.3f).SetEase(Ease::OutBack));
  }
  sequence.AppendInterval(0.4f);
  sequence.AppendCallback([self, won] {
    if (FindingOpponent* live = self.Get()) won ? live->startCoinFlyGM1() : live->startCoinFlyGM2();
  });
  if (GameObject* fee = (won ? feeP1 : feeP2).Get()) {
    // Joined, not appended, so the winner's fee label shrinks while the coins leave the pile.
    sequence.Join(platform::DOScale(fee->transform(), 0, 0.2f));
  }
  if (GameObject* buttons = buttonCoinPile.Get()) {
    sequence.Append(platform::DOScale(buttons->transform(), 1, 0.2f));
  }
  sequence.SetTarget(TweenTarget(*this)).SetLink(gameObject());
}

void FindingOpponent::startCoinFlyGM1() {
  // 40 coins match the two batches of 20 that flew into the pile before the match.
  FlyCoins(coinPile.Get(), player1Card.Get(), 40);
}

void FindingOpponent::startCoinFlyGM2() {
  FlyCoins(coinPile.Get(), player2Card.Get(), 40);
}

void FindingOpponent::rematchButtonAction() {
  SetTitle("Waiting for Opponent..");
  // The answer is a local random draw, and either branch sets its own title within this same call.
  if (rooms::DrawRematchAccepted(platform::Engine::Current().random())) {
    playAccepted();
  } else {
    playerDeclined();
  }
}

void FindingOpponent::playAccepted() {
  SetTitle("Starting Re-Match, Please Wait!");
  // A repeated acceptance restarts the 2 second wait, so the scene is not loaded twice.
  CancelInvoke("playAfterWait");
  Invoke("playAfterWait", 2, [this] { playAfterWait(); });
}

void FindingOpponent::playerDeclined() {
  // The button stays disabled until findOpponent enables it for a new search.
  if (platform::Button* rematch = rematchBtn.Get()) rematch->SetInteractable(false);
  SetTitle("Re-match Declined by Opponent");
}

void FindingOpponent::playAfterWait() {
  // The room, the opponent and isOnlineMatch stay; the navigator keeps its scene and history.
  LocalStorage::getInstance().matchTimeout = false;
  if (const platform::Scene* scene = platform::SceneManager::GetActiveScene()) {
    platform::SceneManager::LoadSceneAsync(scene->name());
  }
  if (DataManager* menu = dataManager.Get()) menu->hideALL();
}

void FindingOpponent::homeButtonAction() {
  if (DataManager* menu = dataManager.Get()) menu->backButtonAction();
}

void FindingOpponent::cancelInvokesAndExit() {
  // Without a name this drops whatever is pending, be it a search step, the coin flight, startGame
  // or the rematch wait.
  CancelInvoke();
  // The entry animation's callback would otherwise start the search on the hidden panel, take
  // the fee and open a match from the home screen.
  platform::Tweens::Kill(TweenTarget(*this));
  if (platform::AudioSource* loop = matchingSource.Get()) loop->Stop();
  SetCardTwoAnimation(false);
  if (DataManager* menu = dataManager.Get()) menu->backButtonAction();
}

}  // namespace carrom
