/*
 * Works out prices, names and preference keys from an item's kind and index, and decides what a
 * tap does. Item, tier and equipped states live in the player preferences and are read afresh on
 * each call, so no copy here can go stale. TapItem ties the parts together: it checks the lock,
 * then compares the price with the coin balance, and stores the outcome.
 */
#include "carrom/shop/shop_rules.h"

#include "app/profile/tq_stats_data.h"
#include "carrom/common/constants.h"
#include "platform/prefs/player_prefs.h"

namespace carrom::shop {

// Prices grow linearly from a free index 0: striker 3 costs 300, puck set 2 costs 3000 and board 2
// costs 6000.
int ItemPrice(ItemKind kind, int index) {
  switch (kind) {
    case ItemKind::Striker:
      return index * 100;
    case ItemKind::Puck:
      return index * 1500;
    case ItemKind::Board:
      return index * 3000;
  }
  return 0;
}

std::string ItemName(ItemKind kind, int index) {
  switch (kind) {
    case ItemKind::Striker:
      return "Striker" + std::to_string(index + 1);
    case ItemKind::Puck:
      return "Set " + std::to_string(index + 1);
    case ItemKind::Board:
      return {};
  }
  return {};
}

std::string ItemStateKey(ItemKind kind, int index) {
  const char* prefix = kind == ItemKind::Striker ? "ItemStriker_"
                       : kind == ItemKind::Puck  ? "ItemPuck_"
                                                 : "ItemBoard_";
  // The key uses the index from 0, while the shown name counts from 1: puck index 4 is stored
  // under "ItemPuck_4" but named "Set 5". Changing the format would orphan states already saved.
  return prefix + std::to_string(index);
}

std::string_view EquippedKey(ItemKind kind) {
  switch (kind) {
    case ItemKind::Striker:
      return Constants::ITEM_STRIKER_EQUIPED_KEY;
    case ItemKind::Puck:
      return Constants::ITEM_PUCK_EQUIPED_KEY;
    case ItemKind::Board:
      return Constants::ITEM_BOARD_EQUIPED_KEY;
  }
  return {};
}

bool ItemUnlocked(ItemKind kind, int index) {
  return platform::PlayerPrefs::GetInt(ItemStateKey(kind, index), Constants::ITEM_LOCKED) ==
         Constants::ITEM_UNLOCKED;
}

void StoreItemUnlocked(ItemKind kind, int index) {
  platform::PlayerPrefs::SetInt(ItemStateKey(kind, index), Constants::ITEM_UNLOCKED);
}

int EquippedIndex(ItemKind kind) {
  // With nothing stored, index 0 counts as the equipped one.
  return platform::PlayerPrefs::GetInt(EquippedKey(kind), 0);
}

void StoreEquipped(ItemKind kind, int index) {
  platform::PlayerPrefs::SetInt(EquippedKey(kind), index);
}

std::string_view StrikerType(int cardPosition) {
  // Positions count from 0 and tiers from 1, so position 2 gives the tier 3 type.
  switch (cardPosition) {
    case 0:
      return Constants::TIER_1_STRIKER_TYPE;
    case 1:
      return Constants::TIER_2_STRIKER_TYPE;
    case 2:
      return Constants::TIER_3_STRIKER_TYPE;
    case 3:
      return Constants::TIER_4_STRIKER_TYPE;
    case 4:
      return Constants::TIER_5_STRIKER_TYPE;
    default:
      return {};
  }
}

std::string TierHeader(ItemKind kind, int tier) {
  const char* prefix = kind == ItemKind::Striker ? "STRIKER TIER - "
                       : kind == ItemKind::Puck  ? "PUCK TIER - "
                                                 : "BOARD TIER - ";
  return prefix + std::to_string(tier);
}

bool TierOpen(ItemKind kind, int tier) {
  // Answered before the preferences are read, so a stored lock cannot close these two first tiers.
  // Board tier 1 goes through the lookup like any other.
  if (tier == 1 && kind != ItemKind::Board) return true;
  const char* prefix = kind == ItemKind::Striker ? "STRIKER_TIER_"
                       : kind == ItemKind::Puck  ? "PUCK_TIER_"
                                                 : "BOARD_TIER_";
  // The fallback decides a tier with no stored state: "PUCK_TIER_2" missing means closed,
  // "STRIKER_TIER_2" missing means open.
  const int fallback = kind == ItemKind::Puck ? Constants::ITEM_LOCKED : Constants::ITEM_UNLOCKED;
  return platform::PlayerPrefs::GetInt(prefix + std::to_string(tier), fallback) ==
         Constants::ITEM_UNLOCKED;
}

TapResult TapItem(ItemKind kind, int index) {
  if (ItemUnlocked(kind, index)) {
    StoreEquipped(kind, index);
    return TapResult::Equipped;
  }
  const int price = ItemPrice(kind, index);
  const int coins = hub::TQ_StatsData::Coins();
  // An exact balance is enough: 300 coins buy a 300 coin striker and leave 0. Returning here keeps
  // both the coins and the lock untouched.
  if (coins < price) return TapResult::TooFewCoins;
  hub::TQ_StatsData::SetCoins(coins - price);
  StoreItemUnlocked(kind, index);
  // The new item is not equipped yet; that takes a second tap, which finds it unlocked.
  return TapResult::Bought;
}

}  // namespace carrom::shop
