#pragma once

#include "ludo/engine/ludo_enums.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace ludo {

// The in-game seat panel: each seat taken out of the game or brought back ("-" / "+"), and
// switched between a person and the computer. Every change goes through the turn engine: a
// seat in turn that leaves passes its turn once, two seats are the least, and a computer
// toggle counts from the seat's next turn.
class Ludo_AddRemovePlayer : public platform::Component {
 public:
  platform::Handle<platform::GameObject> bg;
  platform::Handle<platform::Button> doneBtn;
  platform::Handle<platform::Text> p1Text, p2Text, p3Text, p4Text;  // "-" or "+"
  platform::Handle<platform::Button> p1Cpu, p2Cpu, p3Cpu, p4Cpu;
  platform::Handle<platform::GameObject> p1CpuTick, p2CpuTick, p3CpuTick, p4CpuTick;
  platform::Handle<platform::Image> p1Peg, p2Peg, p3Peg, p4Peg;
  platform::Handle<platform::Image> p1Base, p2Base, p3Base, p4Base;

  void showView();
  void hideView();
  void doneButtonAction();
  void updateUI();
  void p1ClikcAction();
  void p2ClikcAction();
  void p3ClikcAction();
  void p4ClikcAction();
  void p1CpuClickAction();
  void p2CpuClickAction();
  void p3CpuClickAction();
  void p4CpuClickAction();

 private:
  void seatClicked(Ludo_TURN seat);
  void cpuClicked(Ludo_TURN seat);
};

}  // namespace ludo
