/*
 * Runs the in-game seat panel, where seats join or leave and switch between person and computer.
 * The panel keeps no seat state of its own: a tap changes the game through the engine or the
 * store, and updateUI then redraws all four seats from the store. The eight numbered click methods
 * only name their seat and pass it to seatClicked or cpuClicked.
 */
#include "ludo/screen/ludo_add_remove_player.h"

#include "ludo/board/ludo_peg_container.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/engine/seat_rules.h"
#include "ludo/screen/ludo_color_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo {
namespace {

Ludo_LocalStorage& Store() {
  return Ludo_LocalStorage::getInstance();
}

}  // namespace

void Ludo_AddRemovePlayer::showView() {
  platform::SetActive(bg, true);
  updateUI();
}

void Ludo_AddRemovePlayer::hideView() {
  platform::SetActive(bg, false);
}

void Ludo_AddRemovePlayer::doneButtonAction() {
  hideView();
}

void Ludo_AddRemovePlayer::updateUI() {
  const platform::Handle<platform::Text>* labels[] = {&p1Text, &p2Text, &p3Text, &p4Text};
  const platform::Handle<platform::GameObject>* ticks[] = {&p1CpuTick, &p2CpuTick, &p3CpuTick,
                                                           &p4CpuTick};
  const platform::Handle<platform::Image>* pegs[] = {&p1Peg, &p2Peg, &p3Peg, &p4Peg};
  const platform::Handle<platform::Image>* bases[] = {&p1Base, &p2Base, &p3Base, &p4Base};
  const Ludo_ColorManager* colors = Ludo_ColorManager::instance.Get();
  // Without a colour manager all four entries are null; labels and ticks are still refreshed then,
  // and only the peg and base pictures stay as they are.
  const platform::Handle<Ludo_Peg_Container>* containers[] = {
      colors != nullptr ? &colors->pegs1 : nullptr, colors != nullptr ? &colors->pegs2 : nullptr,
      colors != nullptr ? &colors->pegs3 : nullptr, colors != nullptr ? &colors->pegs4 : nullptr};
  for (std::size_t i = 0; i < kSeats.size(); ++i) {
    const Ludo_TURN seat = kSeats[i];
    if (platform::Text* label = labels[i]->Get()) {
      label->SetText(Store().activeFlag(seat) ? "-" : "+");
    }
    platform::SetActive(*ticks[i], Store().cpuFlag(seat));
    const Ludo_Peg_Container* container = containers[i] != nullptr ? containers[i]->Get() : nullptr;
    // The first peg stands for its container, as its sprites give the pictures for the whole seat.
    const Ludo_Peg_Controller* first = container != nullptr ? container->peg(0) : nullptr;
    if (first == nullptr) continue;
    if (platform::Image* image = pegs[i]->Get()) image->SetSprite(first->pegSprite);
    if (platform::Image* image = bases[i]->Get()) image->SetSprite(first->baseSprite);
  }
}

void Ludo_AddRemovePlayer::seatClicked(Ludo_TURN seat) {
  if (Ludo_GameManager* engine = Ludo_GameManager::instance.Get()) {
    // The flag picks the direction: a seat in play is removed, another is added. Without an engine
    // nothing changes.
    if (Store().activeFlag(seat)) {
      engine->removePlayer(seat, false);
    } else {
      engine->addPlayer(seat);
    }
  }
  // Redrawn from the store, not from the tap, so the label shows whatever the engine left there.
  updateUI();
}

void Ludo_AddRemovePlayer::cpuClicked(Ludo_TURN seat) {
  // The reference matters: flipping a copy would leave the store unchanged. The engine is not
  // called here.
  bool& flag = Store().cpuFlag(seat);
  flag = !flag;
  updateUI();
}

void Ludo_AddRemovePlayer::p1ClikcAction() {
  seatClicked(Ludo_TURN::PLAYER_1);
}
void Ludo_AddRemovePlayer::p2ClikcAction() {
  seatClicked(Ludo_TURN::PLAYER_2);
}
void Ludo_AddRemovePlayer::p3ClikcAction() {
  seatClicked(Ludo_TURN::PLAYER_3);
}
void Ludo_AddRemovePlayer::p4ClikcAction() {
  seatClicked(Ludo_TURN::PLAYER_4);
}
void Ludo_AddRemovePlayer::p1CpuClickAction() {
  cpuClicked(Ludo_TURN::PLAYER_1);
}
void Ludo_AddRemovePlayer::p2CpuClickAction() {
  cpuClicked(Ludo_TURN::PLAYER_2);
}
void Ludo_AddRemovePlayer::p3CpuClickAction() {
  cpuClicked(Ludo_TURN::PLAYER_3);
}
void Ludo_AddRemovePlayer::p4CpuClickAction() {
  cpuClicked(Ludo_TURN::PLAYER_4);
}

}  // namespace ludo
