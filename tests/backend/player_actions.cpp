// Account, session and data actions of the player path.

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "tests/backend/backend_state.h"

namespace kvtest::backend {

namespace {

// Accepts 3 to 20 bytes of ASCII letters, digits and underscores: "Ab_1" passes, "ab" is too short
// and "a-b" has a forbidden character. Any byte of a non-ASCII letter fails the ranges too.
bool IsValidUsername(const std::string& name) {
  if (name.size() < 3 || name.size() > 20) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The device facts that register and load send; absent ones keep what is stored.
void RecordDevice(Fields& fields, StoredPlayer& player) {
  // The current value is passed as the fallback. A value of the wrong type also yields the
  // fallback but leaves a problem in fields, so callers must check Ok() before they keep the
  // result.
  player.deviceModel = fields.OptionalText("device_model", player.deviceModel);
  player.platform = fields.OptionalText("platform", player.platform);
  player.osVersion = fields.OptionalText("os_version", player.osVersion);
  player.appVersion = fields.OptionalText("app_version", player.appVersion);
}

}  // namespace

// Needs no session, since this is where one is opened. The device id decides who is meant: a bound
// device gets its existing player back, any other gets a new one, and either way a session token
// is returned.
Reply BackendState::Register(const Call& call) {
  Fields fields(call);
  std::string deviceId = fields.Text("device_id");
  std::int64_t gameId = fields.Number("game_id");
  // The facts are read into a scratch player so that a bad field is answered before any player,
  // binding or session is created.
  StoredPlayer facts;
  RecordDevice(fields, facts);
  if (!fields.Ok()) return fields.Problem();
  if (deviceId.empty()) return BadRequest("invalid_field: device_id");

  StoredPlayer* player = nullptr;
  if (auto bound = devices_.find(deviceId); bound != devices_.end()) {
    // The lookup can come back null for a binding whose player is not found. That case falls
    // through to creating a player, and the binding is overwritten below.
    player = FindPlayer(bound->second);
  }
  bool isNew = player == nullptr;
  if (isNew) player = &CreatePlayer();
  player->deviceId = deviceId;
  player->gameId = static_cast<int>(gameId);
  player->deviceModel = facts.deviceModel;
  player->platform = facts.platform;
  player->osVersion = facts.osVersion;
  player->appVersion = facts.appVersion;
  devices_[deviceId] = player->playerId;
  std::string token = OpenSession(player->playerId, deviceId);

  Json reply = Json::object();
  reply["is_new"] = isNew;
  reply["session_token"] = token;
  reply["recovery_code"] = player->recoveryCode;
  reply["profile"] = Profile(*player);
  return Ok(reply);
}

Reply BackendState::Load(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  // Works on a copy, so a request with one bad field leaves the stored player untouched even if
  // the fields before it were already read.
  StoredPlayer updated = *player;
  RecordDevice(fields, updated);
  if (!fields.Ok()) return fields.Problem();
  *player = std::move(updated);
  return Ok(Json{{"profile", Profile(*player)}});
}

// Stores only level and xp. The reply repeats the version last set by SetData, which this action
// does not advance.
Reply BackendState::Save(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  // Read only for the check: a missing or non-integer save_version is answered with 400, and the
  // value itself is dropped. The data object below is treated the same way.
  fields.Number("save_version");
  std::int64_t level = fields.Number("level");
  std::int64_t xp = fields.Number("xp");
  fields.Object("data");
  if (!fields.Ok()) return fields.Problem();
  // Tested after the fields, so a malformed save still gets 400 while this flag is set, and before
  // the writes, so a stale save changes nothing.
  if (stale_save_) return Refusal("stale_save", 200, "STALE_SAVE");
  // The data set and its version belong to setdata; a save only records progress.
  player->level = static_cast<int>(level);
  player->xp = xp;
  return Ok(Json{{"save_version", player->saveVersion}});
}

Reply BackendState::Logout(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string deviceId = fields.Text("device_id");
  sessions_.erase(fields.Text("session_token"));
  // The binding is removed only if it still points at this player; a device since bound to
  // somebody else keeps its owner. Once unbound, the same device id creates a new player at the
  // next Register.
  if (auto bound = devices_.find(deviceId);
      bound != devices_.end() && bound->second == player->playerId) {
    devices_.erase(bound);
  }
  return Ok();
}

// Replaces the whole data object without merging, and raises the version by one: a player at
// version 4 gets 5 back.
Reply BackendState::SetData(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  const Json* data = fields.Object("data");
  if (!fields.Ok()) return fields.Problem();
  // The pointer leads into the call's own fields, so the object is copied. It cannot be null here,
  // because Object records a problem whenever it returns null.
  player->data = *data;
  player->saveVersion += 1;
  return Ok(Json{{"save_version", player->saveVersion}});
}

// Coins and gems are amounts to add, whereas level and xp are new values that replace the old
// ones. Absent fields change nothing. With 100 coins stored, coins 20 and level 3 give 120 coins
// and level 3.
Reply BackendState::Earn(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::optional<std::int64_t> coins = fields.OptionalNumber("coins");
  std::optional<std::int64_t> gems = fields.OptionalNumber("gems");
  std::optional<std::int64_t> level = fields.OptionalNumber("level");
  std::optional<std::int64_t> xp = fields.OptionalNumber("xp");
  fields.OptionalText("reason");
  if (!fields.Ok()) return fields.Problem();
  // Both amounts are checked before either is added, so a refused request leaves no half-applied
  // reward.
  if (coins.value_or(0) < 0) return BadRequest("invalid_field: coins");
  if (gems.value_or(0) < 0) return BadRequest("invalid_field: gems");
  player->coins += coins.value_or(0);
  player->gems += static_cast<int>(gems.value_or(0));
  if (level) player->level = static_cast<int>(*level);
  if (xp) player->xp = *xp;
  return Ok(Json{{"profile", Profile(*player)}});
}

// Both amounts are required here, unlike in Earn; a purchase in one currency sends 0 for the
// other.
Reply BackendState::Spend(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::int64_t coins = fields.Number("coins");
  std::int64_t gems = fields.Number("gems");
  fields.OptionalText("reason");
  if (!fields.Ok()) return fields.Problem();
  // A negative amount would pass the balance test below and then raise the balance when
  // subtracted.
  if (coins < 0) return BadRequest("invalid_field: coins");
  if (gems < 0) return BadRequest("invalid_field: gems");
  // One short currency refuses the whole purchase. With 100 coins and 2 gems, a price of 50 coins
  // and 3 gems takes neither.
  if (coins > player->coins || gems > player->gems) {
    return Refusal("insufficient_funds", 200, "INSUFFICIENT_FUNDS");
  }
  player->coins -= coins;
  player->gems -= static_cast<int>(gems);
  return Ok(Json{{"profile", Profile(*player)}});
}

// Confirms the session and answers ok; nothing is written to the player here, and the token is not
// erased as it is in Logout.
Reply BackendState::SessionEnd(const Call& call) {
  Reply refusal;
  if (Authenticate(call, true, refusal) == nullptr) return refusal;
  return Ok();
}

Reply BackendState::PlayerPurchases(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  // Defaults to 50 records. A limit of 0 is allowed and gives an empty list with a full summary.
  std::int64_t limit = fields.OptionalNumber("limit").value_or(50);
  if (!fields.Ok()) return fields.Problem();
  if (limit < 0) return BadRequest("invalid_field: limit");

  Json purchases = Json::array();
  int totalCoins = 0;
  int totalGems = 0;
  // Walks from the back of the stored list, so the latest added entries come first. It runs on
  // past the limit because the totals cover every purchase, not just the listed ones.
  for (auto it = player->purchases.rbegin(); it != player->purchases.rend(); ++it) {
    if (static_cast<std::int64_t>(purchases.size()) < limit) {
      Json record = Json::object();
      record["product_id"] = it->productId;
      record["order_id"] = it->orderId;
      record["amount_coins"] = it->amountCoins;
      record["amount_gems"] = it->amountGems;
      record["credited"] = it->credited ? 1 : 0;
      record["credited_at"] = it->creditedAt;
      record["created_at"] = it->createdAt;
      purchases.push_back(std::move(record));
    }
    // Uncredited purchases are listed and counted in total_purchases but add nothing to the sums.
    // A credited 500 coins and an uncredited 200 give a count of 2 and 500 coins.
    if (it->credited) {
      totalCoins += it->amountCoins;
      totalGems += it->amountGems;
    }
  }
  Json summary = Json::object();
  summary["total_purchases"] = static_cast<int>(player->purchases.size());
  summary["total_coins"] = totalCoins;
  summary["total_gems"] = totalGems;
  return Ok(Json{{"purchases", purchases}, {"summary", summary}});
}

Reply BackendState::SetUsername(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string username = fields.Text("username");
  if (!fields.Ok()) return fields.Problem();
  // A badly formed name is refused with status 200, while a missing or non-text field was already
  // answered with 400 above.
  if (!IsValidUsername(username)) return Refusal("invalid_username");
  player->username = username;
  return Ok(Json{{"username", player->username}, {"avatar_id", player->avatarId}});
}

Reply BackendState::SetAvatar(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::int64_t avatarId = fields.Number("avatar_id");
  if (!fields.Ok()) return fields.Problem();
  // The range is tested on the 64-bit value, before the cast to int could turn a huge number into
  // one that looks valid.
  if (avatarId < 1 || avatarId > 1000000) return Refusal("invalid_avatar");
  player->avatarId = static_cast<int>(avatarId);
  return Ok(Json{{"username", player->username}, {"avatar_id", player->avatarId}});
}

// The id is "g" followed by the hash of the code in hex, padded with zeros to 16 digits. Nothing
// is looked up, so two players sending the same code get the same id.
Reply BackendState::GoogleAuth(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string authCode = fields.Text("server_auth_code");
  fields.Number("game_id");
  if (!fields.Ok()) return fields.Problem();
  // A missing field was reported above as missing_field; this catches one that is present but
  // empty. Both are answered with 400.
  if (authCode.empty()) return Refusal("invalid_auth_code", 400);
  // No Google here: any code stands for one Google account, the same code for the same one.
  player->googlePlayerId = fmt::format("g{:016x}", std::hash<std::string>{}(authCode));
  return Ok(Json{{"google_player_id", player->googlePlayerId}, {"profile", Profile(*player)}});
}

}  // namespace kvtest::backend
