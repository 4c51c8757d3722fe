#pragma once

#include <vector>

#include "ludo/board/peg_rules.h"

#include "ludo/board/ludo_constants.h"
#include "ludo/board/ludo_peg_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
}

namespace ludo {

// Where the pegs stand: the registry of all sixteen, the arrival check that finds captures and
// shared safe tiles, and the fan-out that lays pegs sharing a tile side by side.
class Ludo_PegLocationManager : public platform::Component {
 public:
  using PegHandle = platform::Handle<Ludo_Peg_Controller>;
  using PegList = std::vector<PegHandle>;

  PegHandle red1, red2, red3, red4;
  PegHandle green1, green2, green3, green4;
  PegHandle yellow1, yellow2, yellow3, yellow4;
  PegHandle blue1, blue2, blue3, blue4;
  // Red 1-4, green 1-4, yellow 1-4, blue 1-4: this order decides which peg a capture takes.
  PegList pegsList;
  PegList redSameList, greenSameList, yellowSameList, blueSameList;
  PegList safeList;
  float locationDifference = 0.1f;  // the fan-out's offset, in board units
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle safeClip;

  // Builds the registry and adds the sound source.
  void Start() override;

  // The tile the peg stands on; 0 for a peg in its house.
  int getPathValue(const Ludo_Peg_Controller& peg) const;
  bool isInSafeZone(const Ludo_Peg_Controller& peg) const;
  // Re-lays one colour after its move: its pegs that share a tile are fanned out.
  void startPegCheck(Ludo_PEG_COLOR color);
  // After a move: captures, shared safe tiles and their fan-out.
  void checkOtherPegsOnSameLocation(Ludo_Peg_Controller& mover);
  void checkPegsOnSameLocation(Ludo_PEG_COLOR color, Ludo_Peg_Controller* peg1,
                               Ludo_Peg_Controller* peg2, Ludo_Peg_Controller* peg3,
                               Ludo_Peg_Controller* peg4);
  void addToSameList(Ludo_PEG_COLOR color, Ludo_Peg_Controller* peg);
  void resetOverLaps(Ludo_PEG_COLOR color);
  void arrangeSamePegs(const PegList& list);
  void setPegForDisplay(Ludo_Peg_Controller& peg, platform::Vector3 place, float scaleFactor);
  // The computer's opponent query: the first peg of the registry of another colour than `peg`,
  // out of its house, on the tile where `peg` would stand after `location` steps of `path`;
  // nullptr when none is there or `location` is above 57.
  Ludo_Peg_Controller* getPegsAtLocation(int location, const Ludo_Peg_Controller& peg,
                                         const Ludo_Constants::Path& path) const;
  // Lays two pegs out as the two-peg fan-out does.
  void sortOtherColors(Ludo_Peg_Controller& peg1, Ludo_Peg_Controller& peg2);
  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);

  // The four pegs of a colour, in pegIndex order.
  std::vector<Ludo_Peg_Controller*> pegsOf(Ludo_PEG_COLOR color) const;

 private:
  PegList& sameListOf(Ludo_PEG_COLOR color);
  // The registry as the board's rules read it; a missing peg stands in its house.
  std::vector<PegSpot> spots() const;
};

}  // namespace ludo
