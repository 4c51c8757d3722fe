/*
 * Plays a burst when a coin drops in and, in challenge mode only, switches the extra-strike and
 * glove markers on and off. Each marker is paired with a flag, and CoinController reads
 * isShowingStriker to grant the extra strike. In other modes the show and hide calls, including
 * those from Start, change nothing.
 */
#include "carrom/coins/pocket_controller.h"

#include "carrom/coins/coin_controller.h"
#include "carrom/coins/coin_kinds.h"
#include "carrom/common/local_storage.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite_burst.h"

namespace carrom {
namespace {

bool InChallenge() {
  return LocalStorage::getInstance().game_Mode == GAME_MODE::CHALLENGE;
}

void ShowMarker(const platform::Handle<platform::SpriteBurst>& marker, bool shown) {
  platform::SpriteBurst* burst = marker.Get();
  if (burst == nullptr) return;
  // The object is activated before playing and paused before hiding. With no burst assigned, only
  // the caller's flag changes.
  if (shown) {
    burst->gameObject().SetActive(true);
    burst->Play();
  } else {
    burst->Pause();
    burst->gameObject().SetActive(false);
  }
}

}  // namespace

void PocketController::Start() {
  hideGlove();
  hideExtraStriker();
}

void PocketController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag("Coin")) return;
  const CoinController* coin = other.gameObject().GetComponent<CoinController>();
  // A tagged object without a CoinController gets the ordinary burst.
  const bool queen = coin != nullptr && coin->coinType == CoinKind::COIN_QUEEN;
  if (platform::SpriteBurst* burst = (queen ? pQ : pStars).Get()) burst->Play();
}

void PocketController::showExtraStriker() {
  if (!InChallenge()) return;
  ShowMarker(pStriker, true);
  isShowingStriker = true;
}

void PocketController::hideExtraStriker() {
  if (!InChallenge()) return;
  ShowMarker(pStriker, false);
  isShowingStriker = false;
}

void PocketController::showGlove() {
  if (!InChallenge()) return;
  ShowMarker(pGlove, true);
  isShowingGlove = true;
}

void PocketController::hideGlove() {
  if (!InChallenge()) return;
  ShowMarker(pGlove, false);
  isShowingGlove = false;
}

}  // namespace carrom
