// The server clock, timed rewards, remote configuration, analytics batches and error reports.

#include <ctime>

#include <fmt/format.h>

#include "tests/backend/backend_state.h"

namespace kvtest::backend {

namespace {

// gmtime_r fills the caller's own tm, so no shared static buffer is involved. tm_year counts from
// 1900 and tm_mon from 0, hence the two corrections: 86399 gives "1970-01-01T23:59:59Z".
std::string IsoUtc(std::int64_t unixSeconds) {
  std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// False means the member is present with a wrong type, such as 2.5, "7" or null; `out` is then
// left as it was.
bool ReadInt(const Json& object, const char* name, std::int64_t& out) {
  auto found = object.find(name);
  if (found == object.end()) return true;  // absent: the default stays
  if (!found->is_number_integer()) return false;
  out = found->get<std::int64_t>();
  return true;
}

}  // namespace

Reply BackendState::TimeNow(const Call&) {
  return Ok(Json{{"unix", Now()}});
}

// Hands out the token that RewardClaim and RewardStatus later exchange for an owner key. The
// fields are read first and judged together by one Ok() check. A device id alone is enough to
// register, but it does not become part of the owner.
Reply BackendState::RewardRegister(const Call& call) {
  Fields fields(call);
  std::string playerId = fields.OptionalText("player_id");
  std::int64_t gameId = fields.Number("game_id");
  std::string deviceId = fields.OptionalText("device_id");
  std::string sessionToken = fields.OptionalText("session_token");
  if (!fields.Ok()) return fields.Problem();
  if (playerId.empty() && deviceId.empty()) return BadRequest("missing_field: player_id");
  if (!sessionToken.empty() && !IsSessionOf(sessionToken, playerId)) {
    return Refusal("invalid_session");
  }
  std::string token;
  // Draws again while the candidate is already a key of reward_tokens_, since reusing one would
  // overwrite another owner's token.
  while (token.empty()) {
    std::string candidate = RandomText(kHexAlphabet, 32);
    if (reward_tokens_.count(candidate) == 0) token = candidate;
  }
  // Without a session nothing proves who is asking, so naming an id (a device id is easily
  // known) must not hand out that player's rewards: the token starts a reward record of its
  // own. With a session, which names its own player, the token is that player's.
  std::string owner = fmt::format("{}:token:{}", gameId, token);
  if (!sessionToken.empty()) {
    owner = fmt::format("{}:player:{}", gameId, playerId);
    // A player who registers again gets the earlier token back and the fresh one is dropped, so a
    // game and player pair keeps a single token.
    for (const auto& [issued, issuedOwner] : reward_tokens_) {
      if (issuedOwner == owner) token = issued;
    }
  }
  reward_tokens_[token] = owner;
  return Ok(Json{{"token", token}});
}

// Works out the state of one reward type without changing anything: it uses find, as the method is
// const and a status call must not create records. Claimed at 1000 with a cooldown of 3600, at
// 4000 the next claim is 4600 and the wait 600.
Json BackendState::RewardEntry(const std::string& owner, const std::string& rewardType,
                               std::int64_t cooldown) const {
  RewardRecord record;
  if (auto found = rewards_.find({owner, rewardType}); found != rewards_.end()) {
    record = found->second;
  }
  std::int64_t now = Now();
  // claimCount, not lastClaim, tells whether there was a claim; an unclaimed type is available at
  // once.
  std::int64_t next = record.claimCount > 0 ? record.lastClaim + cooldown : now;
  std::int64_t wait = next > now ? next - now : 0;
  Json entry = Json::object();
  entry["available"] = wait == 0;
  entry["wait_seconds"] = wait;
  // Never a past time: once the cooldown is over, the current time is sent.
  entry["next_claim"] = IsoUtc(next > now ? next : now);
  entry["claim_count"] = record.claimCount;
  entry["streak"] = record.streak;
  return entry;
}

// Grants a reward or reports how long to wait. Both outcomes are Ok replies told apart by
// "result"; only an unknown token or reward type is refused.
Reply BackendState::RewardClaim(const Call& call) {
  Fields fields(call);
  std::string token = fields.Text("token");
  std::string rewardType = fields.Text("reward_type");
  if (!fields.Ok()) return fields.Problem();
  auto owner = reward_tokens_.find(token);
  if (owner == reward_tokens_.end()) return Refusal("invalid_token");
  const std::int64_t* cooldown = nullptr;
  for (const auto& [type, seconds] : cooldowns_) {
    // The structured binding is a reference, so this address points into cooldowns_ and outlives
    // the loop. Binding by value would leave it dangling.
    if (type == rewardType) cooldown = &seconds;
  }
  if (cooldown == nullptr) return Refusal("unknown_reward_type");

  // Creates the record on a first claim, so it comes after both refusals; otherwise an unknown
  // type would leave an entry behind.
  RewardRecord& record = rewards_[{owner->second, rewardType}];
  std::int64_t now = Now();
  std::int64_t since = now - record.lastClaim;
  bool tooSoon = record.claimCount > 0 && since < *cooldown;
  if (!tooSoon) {
    // The streak grows when the claim falls between one and two cooldowns after the last. With
    // 3600, a claim after 7199 seconds extends it and one after 7200 starts again at 1.
    record.streak = record.claimCount > 0 && since < 2 * *cooldown ? record.streak + 1 : 1;
    record.claimCount += 1;
    record.lastClaim = now;
  }
  // Uses lastClaim after the update above: a grant reports the full cooldown, a refusal the rest.
  // Last claim 1000, now 2500, cooldown 3600: 2100 seconds remain.
  std::int64_t next = record.lastClaim + *cooldown;
  Json reply = Json::object();
  reply["result"] = tooSoon ? "too_soon" : "granted";
  reply["streak"] = record.streak;
  reply["claim_count"] = record.claimCount;
  reply["wait_seconds"] = next - now;
  reply["next_claim"] = IsoUtc(next);
  reply["server_time"] = now;
  return Ok(reply);
}

Reply BackendState::RewardStatus(const Call& call) {
  Fields fields(call);
  std::string token = fields.Text("token");
  if (!fields.Ok()) return fields.Problem();
  auto owner = reward_tokens_.find(token);
  if (owner == reward_tokens_.end()) return Refusal("invalid_token");
  Json rewards = Json::object();
  // Goes through the configured types rather than the stored records, so types never claimed are
  // listed too.
  for (const auto& [type, cooldown] : cooldowns_) {
    rewards[type] = RewardEntry(owner->second, type, cooldown);
  }
  return Ok(Json{{"server_time", Now()}, {"rewards", rewards}});
}

Reply BackendState::Fetch(const Call& call) {
  Fields fields(call);
  // These reads only validate the request; the values are dropped and the reply is the same
  // configuration for each game, env and cohort.
  fields.Number("game_id");
  fields.Text("env");
  fields.OptionalText("cohort");
  if (!fields.Ok()) return fields.Problem();
  // The clients scan this text by hand: the flat config object must be the last member.
  return Ok(Json{{"config", remote_config_}});
}

Reply BackendState::Batch(const Call& call) {
  Fields fields(call);
  const Json* events = fields.Array("events");
  if (!fields.Ok()) return fields.Problem();
  // Events are gathered here and reach events_ only after the whole array has passed, so one bad
  // event leaves nothing of its batch stored.
  std::vector<ReceivedEvent> received;
  for (const Json& event : *events) {
    if (!event.is_object()) return BadRequest("invalid_field: events");
    std::int64_t g = 0, e = 0, v = 0, v2 = 0, s = 0;
    ReceivedEvent record;
    if (!ReadInt(event, "g", g) || !ReadInt(event, "e", e) || !ReadInt(event, "v", v) ||
        !ReadInt(event, "v2", v2) || !ReadInt(event, "s", s) || !ReadInt(event, "t", record.t)) {
      return BadRequest("invalid_field: events");
    }
    if (auto p = event.find("p"); p != event.end()) {
      if (!p->is_string()) return BadRequest("invalid_field: events");
      record.p = p->get<std::string>();
    }
    record.g = static_cast<int>(g);
    record.e = static_cast<int>(e);
    record.v = static_cast<int>(v);
    record.v2 = static_cast<int>(v2);
    record.s = static_cast<int>(s);
    record.json = Dump(event);
    received.push_back(std::move(record));
  }
  events_.insert(events_.end(), received.begin(), received.end());
  return Ok(Json{{"received", static_cast<int>(received.size())}});
}

// Stores one error report; only game_id and error_type are read as required fields.
Reply BackendState::Log(const Call& call) {
  Fields fields(call);
  CrashReport report;
  report.gameId = fields.Number("game_id");
  report.gameName = fields.OptionalText("game_name");
  report.appVersion = fields.OptionalText("app_version");
  report.errorType = fields.Text("error_type");
  report.stackTrace = fields.OptionalText("stack_trace");
  report.playerId = fields.OptionalText("player_id");
  report.deviceModel = fields.OptionalText("device_model");
  report.osVersion = fields.OptionalText("os_version");
  if (call.fields.contains("extra")) {
    const Json* extra = fields.Object("extra");
    if (extra != nullptr) {
      Call inner;
      // Wrapping the nested object in a Call lets the same Fields reader check its members.
      inner.fields = *extra;
      Fields extraFields(inner);
      report.logType = extraFields.OptionalText("log_type");
      report.env = extraFields.OptionalText("env");
      report.platform = extraFields.OptionalText("platform");
      // A bad nested member is reported under the name "extra", ahead of problems in the outer
      // fields.
      if (!extraFields.Ok()) return BadRequest("invalid_field: extra");
    }
  }
  if (!fields.Ok()) return fields.Problem();
  // The request text is kept beside the parsed fields, so tests can look at exactly what was sent.
  report.body = call.body;
  crashes_.push_back(std::move(report));
  return Ok();
}

}  // namespace kvtest::backend
