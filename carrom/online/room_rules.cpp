/*
 * Holds the room tables and the small decisions of online play as functions without state of their
 * own. Chance comes from the generator the caller passes in.
 */
#include "carrom/online/room_rules.h"

#include <array>

namespace carrom::rooms {
namespace {

constexpr std::array<RoomRow, 4> kRegular{{
    {"MUMBAI", 400, 1000},
    {"MOSCOW", 1000, 2000},
    {"WASHINGTON", 3000, 6000},
    {"THAILAND", 10000, 20000},
}};

constexpr std::array<RoomRow, 6> kElite{{
    {"MUMBAI MAHEL", 500, 1000},
    {"DELHI DELIGHT", 2000, 4000},
    {"NEW YORK", 5000, 10000},
    {"DUBAI", 10000, 20000},
    {"SYDNEY", 25000, 50000},
    {"LONDON", 50000, 100000},
}};

}  // namespace

// The spans point into constant tables that last for the whole program, so callers may keep them.
std::span<const RoomRow> RoomTable(ONLINE_MODE mode) {
  switch (mode) {
    case ONLINE_MODE::ORIGINAL:
      return kRegular;
    case ONLINE_MODE::ELITE_CLUB:
      return kElite;
    default:
      return {};
  }
}

int DrawPlayersActive(platform::Random& random) {
  const int lo = random.Range(1, 10000);
  const int hi = random.Range(lo, 50000);
  // Equal bounds would leave Range nothing to draw from.
  return hi == lo ? lo : random.Range(lo, hi);
}

RoomTap DecideRoomTap(bool isLocked, int coins, int entryFee) {
  // The lock is tested first, so a locked room answers Locked even when coins are short too.
  if (isLocked) return RoomTap::Locked;
  if (coins < entryFee) return RoomTap::TooFewCoins;
  return RoomTap::Search;
}

int DrawSearchSteps(platform::Random& random, int minRange, int maxRange, bool isQuickFind,
                    int quickFindReduction) {
  // Both ends move together: 10 to 20 with a reduction of 4 becomes 6 to 16.
  if (isQuickFind) {
    minRange -= quickFindReduction;
    maxRange -= quickFindReduction;
  }
  return random.Range(minRange, maxRange);
}

std::string NextDots(std::string_view text) {
  if (text == ".") return "..";
  if (text == "..") return "...";
  if (text == "...") return "....";
  return ".";
}

bool PictureNameIsGenerated(std::string_view pictureName) {
  return pictureName.find('1') != std::string_view::npos;
}

bool DrawRematchAccepted(platform::Random& random) {
  // b averages 59.5 over 20 to 99, which gives the 0.595.
  const int a = random.Range(0, 100);
  const int b = random.Range(20, 100);
  return a < b;
}

}  // namespace carrom::rooms
