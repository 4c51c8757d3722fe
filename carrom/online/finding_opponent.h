#pragma once

#include <functional>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class Sequence;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace carrom {

class DataManager;

// The room's opponent search and its result panel, one object in the persistent menu. The search
// cycles pictures and names for 4 to 10 s, takes the entry fee when the opponent is found and
// starts the room match 3 s later; the result pays the prize on a win and offers a rematch that
// the simulated opponent accepts or declines. A lost connection cancels everything pending.
class FindingOpponent : public platform::Component {
 public:
  platform::Handle<platform::GameObject> player1Card;
  platform::Handle<platform::GameObject> player2Card;
  platform::Handle<platform::Image> p1Image;
  platform::Handle<platform::Text> p1Name;
  platform::Handle<platform::Image> p2Image;
  platform::Handle<platform::Text> p2Name;
  platform::Handle<platform::GameObject> title;  // with a text
  platform::Handle<platform::Text> statusText;
  platform::Handle<platform::GameObject> centerRays;
  platform::Handle<platform::GameObject> vsImage;
  platform::Handle<platform::GameObject> coinPile;
  platform::Handle<platform::Text> coinPileValue;
  platform::Handle<platform::GameObject> buttonCoinPile;
  platform::Handle<platform::GameObject> chestFull;
  platform::Handle<platform::GameObject> feeP1;  // with a text
  platform::Handle<platform::GameObject> feeP2;
  platform::Handle<platform::GameObject> crown1;
  platform::Handle<platform::GameObject> crown2;
  platform::Handle<platform::Button> rematchBtn;
  platform::Handle<platform::GameObject> roomInfo;
  platform::Handle<platform::Image> roomImage;
  // Makes one flying coin under the parent (the designer's template of it).
  std::function<platform::GameObject*(platform::GameObject& parent)> coinFlyer;
  int howMany = 20;
  int minRange = 20;
  int maxRange = 50;
  bool isQuickFind = false;
  int quickFindReduction = 15;
  platform::Handle<platform::AudioSource> audioSource;
  platform::Handle<platform::AudioSource> matchingSource;
  platform::AudioClipHandle matchMakingStart;
  platform::AudioClipHandle opponentFinding;
  platform::AudioClipHandle opponentFound;
  platform::AudioClipHandle coinsCollected;
  platform::AudioClipHandle winnerClip;
  platform::AudioClipHandle loserClip;
  platform::Handle<DataManager> dataManager;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void findOpponent();
  void startFindingPlayer();
  void stopFindingPlayer();
  void startCoinFly1();
  void startCoinFly2();
  void coinPileJump();
  void startGame();
  void showGameOver();
  void startCoinFlyGM1();
  void startCoinFlyGM2();
  void rematchButtonAction();
  void playAccepted();
  void playerDeclined();
  void playAfterWait();
  void homeButtonAction();
  void cancelInvokesAndExit();

 private:
  void LoadClips();
  void animateCardsInView();
  // Both cards off screen, the title at scale 0.
  void CardsOut();
  // The title grows in, then card one and card two slide to their places, 0.2 s each.
  void AppendTitleAndCardsIn(platform::Sequence& sequence);
  // Scales to 1 (out-back) under the panel's tween target.
  void Grow(const platform::Handle<platform::GameObject>& object, float seconds);
  void SetTitle(const std::string& text);
  void SetCardTwoAnimation(bool on);
  void FlyCoins(platform::GameObject* from, platform::GameObject* to, int count);
  float ScreenWidth() const;
  bool p2CardAnimating_ = false;
};

}  // namespace carrom
