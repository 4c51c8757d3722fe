/*
 * Turns peg step counts into tiles and reacts when pegs share one. It keeps the scene handles,
 * while the decisions are made by the plain functions of peg_rules, which are fed numbers copied
 * from the pegs by spots() and answer with indices into pegsList. After a move,
 * checkOtherPegsOnSameLocation handles the mover against other colours, and startPegCheck lays one
 * colour out afresh; both end in arrangeSamePegs, which asks FanOut for offsets and places the
 * pegs. Start has to run first, since the arrival check and the opponent query read the list it
 * builds.
 */
#include "ludo/board/ludo_peg_location_manager.h"

#include <algorithm>

#include "ludo/board/peg_rules.h"
#include "ludo/shell/ludo_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace ludo {
namespace {

constexpr float kSafeVolume = 0.5f;

PegSpot SpotOf(const Ludo_Peg_Controller& peg) {
  return {peg.pegColor, peg.pegCurrentValue, peg.isPegInHouse};
}

}  // namespace

void Ludo_PegLocationManager::Start() {
  // The vector holds copies of the handles, so the colour fields must be set before this runs; a
  // field assigned later changes pegsOf but not the registry.
  pegsList = {red1,    red2,    red3,    red4,    green1, green2, green3, green4,
              yellow1, yellow2, yellow3, yellow4, blue1,  blue2,  blue3,  blue4};
  redSameList.clear();
  greenSameList.clear();
  yellowSameList.clear();
  blueSameList.clear();
  safeList.clear();
  audioSource = AddSoundSource(gameObject());
  safeClip = platform::AudioClip::Load("Sounds/safe_cell");
}

int Ludo_PegLocationManager::getPathValue(const Ludo_Peg_Controller& peg) const {
  return PathTile(peg.pegColor, peg.pegCurrentValue);
}

bool Ludo_PegLocationManager::isInSafeZone(const Ludo_Peg_Controller& peg) const {
  const int tile = getPathValue(peg);
  platform::Log::Infof("###### PegInSpot {}", tile);
  return IsSafeTile(tile);
}

void Ludo_PegLocationManager::startPegCheck(Ludo_PEG_COLOR color) {
  redSameList.clear();
  greenSameList.clear();
  yellowSameList.clear();
  blueSameList.clear();
  // The reset precedes the fan-out, so that it cannot undo the new placement. Only this colour's
  // list is filled again; the other three stay empty.
  resetOverLaps(color);
  const std::vector<Ludo_Peg_Controller*> pegs = pegsOf(color);
  checkPegsOnSameLocation(color, pegs[0], pegs[1], pegs[2], pegs[3]);
  arrangeSamePegs(sameListOf(color));
}

void Ludo_PegLocationManager::checkOtherPegsOnSameLocation(Ludo_Peg_Controller& mover) {
  safeList.clear();
  // The mover heads the list, so on a safe tile it is member 0 of the fan-out and the pegs it
  // meets follow in registry order. On an unsafe tile the list keeps the mover alone, for which
  // FanOut has no placement, so nothing is laid out.
  safeList.push_back(&mover);
  const auto found = std::ranges::find(pegsList, PegHandle(&mover));
  // With -1 CheckArrival returns an empty arrival, so a mover outside the registry captures
  // nothing.
  const int moverIndex = found != pegsList.end() ? static_cast<int>(found - pegsList.begin()) : -1;
  const Arrival arrival = CheckArrival(spots(), moverIndex);
  for (int index : arrival.sameTile) {
    Ludo_Peg_Controller* other = pegsList[static_cast<std::size_t>(index)].Get();
    // The others stand on the mover's tile, so the answer is the same for each of them. The clip
    // is started once per peg met.
    if (isInSafeZone(*other)) {
      safeList.push_back(other);
      playOneShotAudio(safeClip, kSafeVolume);
    } else if (index == arrival.captured) {
      other->pegKilled();
    }
  }
  arrangeSamePegs(safeList);
}

void Ludo_PegLocationManager::checkPegsOnSameLocation(Ludo_PEG_COLOR color,
                                                      Ludo_Peg_Controller* peg1,
                                                      Ludo_Peg_Controller* peg2,
                                                      Ludo_Peg_Controller* peg3,
                                                      Ludo_Peg_Controller* peg4) {
  const std::array<Ludo_Peg_Controller*, 4> pegs{peg1, peg2, peg3, peg4};
  std::array<int, 4> steps{};
  // A missing peg counts as 0 steps, which SameStepList leaves out.
  for (std::size_t i = 0; i < pegs.size(); ++i)
    steps[i] = pegs[i] != nullptr ? pegs[i]->pegCurrentValue : 0;
  for (int member : SameStepList(steps))
    addToSameList(color, pegs[static_cast<std::size_t>(member)]);
}

void Ludo_PegLocationManager::addToSameList(Ludo_PEG_COLOR color, Ludo_Peg_Controller* peg) {
  if (peg == nullptr || peg->pegCurrentValue == 0) return;
  PegList& list = sameListOf(color);
  if (std::ranges::find(list, PegHandle(peg)) != list.end()) return;
  list.push_back(peg);
}

void Ludo_PegLocationManager::resetOverLaps(Ludo_PEG_COLOR color) {
  for (Ludo_Peg_Controller* peg : pegsOf(color)) {
    if (peg != nullptr) peg->resetOverlap();
  }
}

void Ludo_PegLocationManager::arrangeSamePegs(const PegList& list) {
  std::vector<Ludo_Peg_Controller*> pegs;
  std::vector<int> steps;
  for (const PegHandle& handle : list) {
    Ludo_Peg_Controller* peg = handle.Get();
    // One missing peg ends the whole layout before any peg has been placed.
    if (peg == nullptr) return;
    pegs.push_back(peg);
    steps.push_back(peg->pegCurrentValue);
  }
  const float d = locationDifference;
  for (const FanPlacement& placement : FanOut(steps)) {
    Ludo_Peg_Controller& peg = *pegs[static_cast<std::size_t>(placement.member)];
    // Each offset is taken from the peg's own resting position, and its second component goes to z
    // while y stays. With a distance of 0.1, a pair resting at x 2, z 3 goes to 1.9, 2.9 and 2.1,
    // 3.1, each at its original scale divided by 1.2.
    const platform::Vector3 rest = peg.pegCurrentPosition;
    setPegForDisplay(peg,
                     {rest.x + placement.offset.x * d, rest.y, rest.z + placement.offset.y * d},
                     placement.scaleDivisor);
  }
}

void Ludo_PegLocationManager::setPegForDisplay(Ludo_Peg_Controller& peg, platform::Vector3 place,
                                               float scaleFactor) {
  peg.layOut(place, peg.pegOriginalScale / scaleFactor, peg.hasReached);
}

Ludo_Peg_Controller* Ludo_PegLocationManager::getPegsAtLocation(
    int location, const Ludo_Peg_Controller& peg, const Ludo_Constants::Path& path) const {
  const int index = PegAtLocation(spots(), peg.pegColor, location, path);
  return index < 0 ? nullptr : pegsList[static_cast<std::size_t>(index)].Get();
}

void Ludo_PegLocationManager::sortOtherColors(Ludo_Peg_Controller& peg1,
                                              Ludo_Peg_Controller& peg2) {
  arrangeSamePegs({&peg1, &peg2});
}

void Ludo_PegLocationManager::playOneShotAudio(const platform::AudioClipHandle& clip,
                                               float volume) {
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

std::vector<Ludo_Peg_Controller*> Ludo_PegLocationManager::pegsOf(Ludo_PEG_COLOR color) const {
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return {red1.Get(), red2.Get(), red3.Get(), red4.Get()};
    case Ludo_PEG_COLOR::GREEN:
      return {green1.Get(), green2.Get(), green3.Get(), green4.Get()};
    case Ludo_PEG_COLOR::YELLOW:
      return {yellow1.Get(), yellow2.Get(), yellow3.Get(), yellow4.Get()};
    case Ludo_PEG_COLOR::BLUE:
      break;
  }
  return {blue1.Get(), blue2.Get(), blue3.Get(), blue4.Get()};
}

// Adds one entry per handle, missing or not, so that an index found in these spots is also the
// peg's index in pegsList.
std::vector<PegSpot> Ludo_PegLocationManager::spots() const {
  std::vector<PegSpot> registry;
  registry.reserve(pegsList.size());
  for (const PegHandle& handle : pegsList) {
    const Ludo_Peg_Controller* peg = handle.Get();
    // A missing peg stands in its house: it is never met.
    registry.push_back(peg != nullptr ? SpotOf(*peg) : PegSpot{});
  }
  return registry;
}

Ludo_PegLocationManager::PegList& Ludo_PegLocationManager::sameListOf(Ludo_PEG_COLOR color) {
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return redSameList;
    case Ludo_PEG_COLOR::GREEN:
      return greenSameList;
    case Ludo_PEG_COLOR::YELLOW:
      return yellowSameList;
    case Ludo_PEG_COLOR::BLUE:
      break;
  }
  return blueSameList;
}

}  // namespace ludo
