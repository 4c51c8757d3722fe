#pragma once

#include <string>
#include <string_view>

// The shop's arithmetic: what an item costs and is called, the keys its state lives under and
// which tier cards are open. The components read these so tests can check them without a screen.
namespace carrom::shop {

enum class ItemKind { Striker, Puck, Board };

// Items per board or puck tier card.
inline constexpr int kItemsPerCard = 6;

int ItemPrice(ItemKind kind, int index);
// "Striker" + (i + 1), "Set " + (i + 1); boards carry no name.
std::string ItemName(ItemKind kind, int index);
// "ItemStriker_" + index and its kin: ITEM_LOCKED (also when absent) or ITEM_UNLOCKED.
std::string ItemStateKey(ItemKind kind, int index);
std::string_view EquippedKey(ItemKind kind);

bool ItemUnlocked(ItemKind kind, int index);
void StoreItemUnlocked(ItemKind kind, int index);
int EquippedIndex(ItemKind kind);
void StoreEquipped(ItemKind kind, int index);

// The striker type of the card at a position from 0 ("STANDARD" .. "DRAGON"); empty from
// position 5 on, where the card keeps its own text.
std::string_view StrikerType(int cardPosition);
// "STRIKER TIER - 1" and its kin.
std::string TierHeader(ItemKind kind, int tier);
// Striker and board tiers are open unless a stored state says otherwise; puck tiers stay closed
// unless stored open; striker and puck tier 1 are always open.
bool TierOpen(ItemKind kind, int tier);

// A tap's result on an item: what buyLockedItem did.
enum class TapResult { Equipped, TooFewCoins, Bought };
// The tap: an owned item is equipped; a locked one is bought when the balance covers it.
TapResult TapItem(ItemKind kind, int index);

}  // namespace carrom::shop
