/*
 * Runs a loopback HTTP server that answers from in-memory state unless a configured fault delays,
 * holds, replaces or breaks the reply. Each request is logged and takes its fault under one lock,
 * does its waiting off that lock, and at the end completes its log entry and tells the listener.
 * mutex_ guards the state, log, faults and listener, while stop_mutex_ guards the stop flag and
 * held requests, so tests can inspect or release while requests wait. The functions here take one
 * mutex at a time, which leaves no lock order to get wrong.
 */
#include "tests/backend/game_backend.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string_view>

#include "tests/backend/backend_state.h"
#include "tests/backend/connection_drop.h"
#include "tests/backend/request_fields.h"
#include "tests/backend/social_text.h"

namespace kvtest {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kGarbageText = "<html><body><h1>502 Bad Gateway</h1></body></html>";
// The frame of the endless and huge replies: a JSON object whose one text member never ends, or
// ends at the reply's length.
constexpr std::string_view kPaddedHead = R"({"ok":true,"pad":")";
constexpr std::string_view kPaddedTail = R"("})";
constexpr std::size_t kStreamChunkBytes = 16 * 1024;

// Bytes [offset, offset + count) of a padded reply `total` bytes long.
std::string PaddedSlice(std::size_t offset, std::size_t count, std::size_t total) {
  std::string slice(count, 'x');
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = offset + i;
    if (at < kPaddedHead.size()) {
      slice[i] = kPaddedHead[at];
    } else if (at >= total - kPaddedTail.size()) {
      slice[i] = kPaddedTail[at - (total - kPaddedTail.size())];
    }
  }
  return slice;
}

backend::Reply FaultReply(const Fault& fault) {
  switch (fault.kind) {
    case Fault::Kind::kStatus: {
      if (fault.body.empty()) return backend::Refusal("server_error", fault.status);
      // With exceptions off, a failed parse gives a discarded value instead of throwing. So a body
      // of "{}" goes out as JSON and "oops" as HTML.
      bool json = !nlohmann::json::parse(fault.body, nullptr, false).is_discarded();
      return backend::Reply{fault.status, fault.body, json ? "application/json" : "text/html"};
    }
    case Fault::Kind::kGarbage:
      return backend::Reply{200, fault.body.empty() ? kGarbageText : fault.body, "text/html"};
    // Refuses inside a status 200 reply, so the client has to read the body to notice it.
    case Fault::Kind::kRefuse:
      return backend::Refusal(fault.error, 200, fault.code);
    // Handle deals with these kinds itself and doesn't call this function for them.
    case Fault::Kind::kNone:
    case Fault::Kind::kDrop:
    case Fault::Kind::kHold:
    case Fault::Kind::kEndless:
    case Fault::Kind::kHuge:
      break;
  }
  return backend::Reply{};
}

}  // namespace

GameBackend::GameBackend() : state_(std::make_unique<backend::BackendState>()) {}

GameBackend::~GameBackend() {
  // The serving thread has to be joined first: destroying a joinable std::thread terminates the
  // process.
  Stop();
}

bool GameBackend::Start(int port) {
  if (server_) return false;
  // Kept local until the port is bound, so a failed bind leaves server_ null and Start can be
  // tried again.
  auto server = std::make_unique<httplib::Server>();
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server->Get(".*", handler);
  server->Post(".*", handler);
  server->Put(".*", handler);
  server->Patch(".*", handler);
  server->Delete(".*", handler);
  server->Options(".*", handler);
  // One request per connection: no connection then idles in keep-alive, which would hold Stop
  // for httplib's keep-alive time-out.
  server->set_keep_alive_max_count(1);
  // Also called for our own refusals; only fill what httplib left empty (its own 400 and 404).
  server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) {
      backend::Reply reply = backend::Refusal("bad_request", response.status);
      response.set_content(reply.body, reply.contentType);
    }
  });

  int bound = -1;
  if (port == 0) {
    bound = server->bind_to_any_port(kLoopback);
  } else if (server->bind_to_port(kLoopback, port)) {
    bound = port;
  }
  if (bound <= 0) return false;

  {
    std::lock_guard lock(stop_mutex_);
    // An earlier Stop left this true; unless it is cleared before serving, delays and holds would
    // end at once.
    stopping_ = false;
  }
  // Set before the thread exists, because Handle reads it through BaseUrl on server threads.
  port_ = bound;
  server_ = std::move(server);
  // Shared with the thread, which writes it when serving ends, long after a successful Start has
  // returned.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  httplib::Server* serving = server_.get();
  thread_ = std::thread([serving, finished] {
    // A client that gives up early must not take the process down when we answer it.
    backend::BlockBrokenPipeSignal();
    serving->listen_after_bind();
    *finished = true;
  });
  // stop() only reaches a server that is already listening.
  while (!serving->is_running() && !*finished) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Listening ended before Start saw the server running; the thread is joined first because it
  // uses the server through a raw pointer.
  if (*finished) {
    thread_.join();
    server_.reset();
    return false;
  }
  return true;
}

void GameBackend::Stop() {
  if (!server_) return;
  {
    std::lock_guard lock(stop_mutex_);
    // Changed under the mutex so that a waiter can't check the flag, miss the notification and
    // then sleep on. It also has to come before the join below, since a held request would
    // otherwise keep its handler, and with it the join, waiting forever.
    stopping_ = true;
  }
  stop_signal_.notify_all();
  server_->stop();
  thread_.join();
  server_.reset();
}

bool GameBackend::IsRunning() const {
  return server_ != nullptr;
}

int GameBackend::Port() const {
  return port_;
}

std::string GameBackend::BaseUrl() const {
  return std::string("http://") + kLoopback + ":" + std::to_string(port_);
}

void GameBackend::Sleep(std::chrono::milliseconds delay) {
  std::unique_lock lock(stop_mutex_);
  // Release notifies the same condition variable; the predicate sends such a wake-up back to wait
  // for the rest of the delay.
  stop_signal_.wait_for(lock, delay, [this] { return stopping_; });
}

void GameBackend::Hold(const std::string& action) {
  std::unique_lock lock(stop_mutex_);
  // The ticket tells this request's release from earlier ones. If the count is 3 on arrival, the
  // request waits until Release makes it 4; one that arrives after that remembers 4 and waits for
  // the next release.
  const std::uint64_t ticket = releases_[action];
  held_[action] += 1;
  stop_signal_.wait(lock, [&] { return stopping_ || releases_[action] != ticket; });
  // A release has already counted this request off (so a test that releases sees none held at
  // once); only a wake by Stop must.
  if (releases_[action] == ticket) held_[action] -= 1;
}

int GameBackend::Release(const std::string& action) {
  int released = 0;
  {
    std::lock_guard lock(stop_mutex_);
    released = held_[action];
    held_[action] = 0;
    // Counts up even when nothing is held; a request arriving later starts from the new count, so
    // a release is never saved up for it.
    releases_[action] += 1;
  }
  // All waiters share one condition variable, whatever their action, so waking just one could pick
  // a request that has to go on waiting.
  stop_signal_.notify_all();
  return released;
}

int GameBackend::HeldCount(const std::string& action) const {
  std::lock_guard lock(stop_mutex_);
  const auto found = held_.find(action);
  return found == held_.end() ? 0 : found->second;
}

int GameBackend::HeldCount() const {
  std::lock_guard lock(stop_mutex_);
  int count = 0;
  for (const auto& [action, held] : held_)
    count += held;
  return count;
}

// The caller must hold mutex_. A fault with times 2 is handed out twice and then removed; a
// negative count is never lowered, so that fault stays until it is cleared or replaced.
std::optional<Fault> GameBackend::TakeFault(const std::string& path, const std::string& action) {
  auto apply = [](Fault& fault) {
    Fault taken = fault;
    if (fault.times > 0) fault.times -= 1;
    return taken;
  };
  // The exact path is tried first, then the empty path that stands for any. Only the fault that is
  // returned uses up one of its times.
  for (const FaultKey& key : {FaultKey{path, action}, FaultKey{"", action}}) {
    auto found = faults_.find(key);
    if (found == faults_.end()) continue;
    Fault taken = apply(found->second);
    if (found->second.times == 0) faults_.erase(found);
    return taken;
  }
  if (global_fault_) {
    Fault taken = apply(*global_fault_);
    if (global_fault_->times == 0) global_fault_.reset();
    return taken;
  }
  return std::nullopt;
}

void GameBackend::Handle(const httplib::Request& request, httplib::Response& response) {
  backend::Call call;
  call.method = request.method;
  call.path = request.path;
  call.query = backend::ParseQuery(request.target);
  // The first "action" wins: "?action=save&action=load" is handled as save.
  for (const auto& [name, value] : call.query) {
    if (name == "action") {
      call.action = value;
      break;
    }
  }
  call.contentType = request.get_header_value("Content-Type");
  call.body = request.body;
  call.baseUrl = BaseUrl();

  RecordedRequest record;
  record.method = call.method;
  record.path = call.path;
  record.action = call.action;
  record.target = request.target;
  record.query = call.query;
  for (const auto& [name, value] : request.headers)
    record.headers.emplace_back(name, value);
  record.body = call.body;

  std::int64_t index = 0;
  std::optional<Fault> fault;
  {
    // Logging and taking the fault under one lock keeps them in the same order: a fault with times
    // 1 goes to the matching request that was logged first.
    std::lock_guard lock(mutex_);
    // The log only grows, so this index stays valid, whereas a reference could dangle once another
    // thread's push_back reallocates the vector.
    index = static_cast<std::int64_t>(requests_.size());
    record.index = index;
    record.serverTime = state_->Now();
    requests_.push_back(std::move(record));
    fault = TakeFault(call.path, call.action);
  }

  // The delay applies to every kind of fault and runs before the kind takes effect. It is waited
  // out without mutex_, so other requests are still answered.
  if (fault && fault->delay.count() > 0) Sleep(fault->delay);
  // Held under the request's own action, even if the fault was global, so Release needs that
  // action's name.
  if (fault && fault->kind == Fault::Kind::kHold) Hold(call.action);

  if (fault && fault->kind == Fault::Kind::kDrop) {
    if (!backend::ShutDownConnection(request.local_port, request.remote_port)) {
      // Not found: send headers, then fail the body, which closes the connection mid-reply.
      response.set_content_provider(
          1, "application/json",
          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }
    // A dropped request is logged with status 0 and an empty body, as no reply was completed.
    Finish(index, 0, "");
    return;
  }

  if (fault && (fault->kind == Fault::Kind::kEndless || fault->kind == Fault::Kind::kHuge)) {
    // The call only installs the provider; httplib runs it after this handler returns, so the log
    // entry is complete before the body is sent.
    Finish(index, 200, StreamPaddedReply(*fault, response));
    return;
  }

  backend::Reply reply;
  // kNone gets the normal answer, which makes a fault with only a delay a slow reply; a released
  // hold gets it too. The other kinds never reach the state, so their action has no effect there.
  if (fault && fault->kind != Fault::Kind::kNone && fault->kind != Fault::Kind::kHold) {
    reply = FaultReply(*fault);
  } else {
    std::lock_guard lock(mutex_);
    reply = state_->Answer(call);
  }
  response.status = reply.status;
  response.set_content(reply.body, reply.contentType);
  Finish(index, reply.status, reply.body);
}

bool GameBackend::Stopping() {
  std::lock_guard lock(stop_mutex_);
  return stopping_;
}

std::string GameBackend::StreamPaddedReply(const Fault& fault, httplib::Response& response) {
  response.status = 200;
  if (fault.kind == Fault::Kind::kEndless) {
    response.set_chunked_content_provider(
        "application/json", [this](std::size_t offset, httplib::DataSink& sink) {
          // The client going away ends the write; so does Stop.
          if (Stopping()) return false;
          // The first call sends just the head and each later one 16 KiB of filler, so the JSON
          // string is never closed.
          const std::string chunk =
              offset == 0 ? std::string(kPaddedHead) : std::string(kStreamChunkBytes, 'x');
          return sink.write(chunk.data(), chunk.size());
        });
    return "(endless reply)";
  }
  // Raises a size below 20 to 20, the head's 18 bytes plus the tail's 2, as PaddedSlice requires.
  const std::size_t total = std::max(fault.size, kPaddedHead.size() + kPaddedTail.size());
  response.set_content_provider(
      total, "application/json",
      [this, total](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        if (Stopping()) return false;
        // Sends at most one chunk per call, so Stop is noticed between chunks. A total of 20000
        // goes out as 16384 and then 3616 bytes.
        const std::string slice = PaddedSlice(offset, std::min(length, kStreamChunkBytes), total);
        return sink.write(slice.data(), slice.size());
      });
  return "(" + std::to_string(total) + " bytes)";
}

void GameBackend::Finish(std::int64_t index, int status, const std::string& body) {
  std::function<void(const RecordedRequest&)> listener;
  RecordedRequest done;
  {
    std::lock_guard lock(mutex_);
    RecordedRequest& record = requests_[static_cast<std::size_t>(index)];
    record.replyStatus = status;
    record.replyBody = body;
    if (!listener_) return;
    listener = listener_;
    // Copied while locked, since the log may reallocate as soon as the lock is gone.
    done = record;
  }
  // Called off the lock so that the listener can use the getters, which lock mutex_ themselves.
  // For an ordinary reply the handler hasn't returned yet, so a slow listener holds up the answer.
  listener(done);
}

void GameBackend::SetServerTime(std::int64_t unixSeconds) {
  std::lock_guard lock(mutex_);
  state_->SetFixedTime(unixSeconds);
}

void GameBackend::UseRealClock() {
  std::lock_guard lock(mutex_);
  state_->SetFixedTime(std::nullopt);
}

std::int64_t GameBackend::ServerTime() const {
  std::lock_guard lock(mutex_);
  return state_->Now();
}

void GameBackend::AnswerStaleSave(bool on) {
  std::lock_guard lock(mutex_);
  state_->SetStaleSave(on);
}

void GameBackend::SetVerifyReward(std::int64_t coins, int gems) {
  std::lock_guard lock(mutex_);
  state_->SetVerifyReward(coins, gems);
}

void GameBackend::SetRewardCooldown(const std::string& rewardType, std::int64_t seconds) {
  std::lock_guard lock(mutex_);
  state_->SetRewardCooldown(rewardType, seconds);
}

void GameBackend::SetRemoteConfig(nlohmann::ordered_json flatConfig) {
  std::lock_guard lock(mutex_);
  state_->SetRemoteConfig(std::move(flatConfig));
}

void GameBackend::SetFault(const std::string& action, Fault fault) {
  SetFault("", action, std::move(fault));
}

void GameBackend::SetFault(const std::string& path, const std::string& action, Fault fault) {
  std::lock_guard lock(mutex_);
  // Zero times means no fault. If it were stored, TakeFault would still hand it out once before
  // erasing it.
  if (fault.times == 0) {
    faults_.erase(FaultKey{path, action});
  } else {
    faults_[FaultKey{path, action}] = std::move(fault);
  }
}

void GameBackend::SetGlobalFault(Fault fault) {
  std::lock_guard lock(mutex_);
  if (fault.times == 0) {
    global_fault_.reset();
  } else {
    global_fault_ = std::move(fault);
  }
}

void GameBackend::ClearFault(const std::string& action) {
  ClearFault("", action);
}

void GameBackend::ClearFault(const std::string& path, const std::string& action) {
  std::lock_guard lock(mutex_);
  // Removes this exact key only: clearing by action alone leaves faults set for a path and that
  // action, and the global one, in place.
  faults_.erase(FaultKey{path, action});
}

void GameBackend::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
  global_fault_.reset();
}

std::vector<RecordedRequest> GameBackend::Requests() const {
  std::lock_guard lock(mutex_);
  // The copy includes requests still being answered, whose reply fields Finish has yet to fill in.
  return requests_;
}

std::vector<RecordedRequest> GameBackend::RequestsFor(const std::string& action) const {
  std::lock_guard lock(mutex_);
  std::vector<RecordedRequest> matching;
  for (const RecordedRequest& record : requests_) {
    if (record.action == action) matching.push_back(record);
  }
  return matching;
}

int GameBackend::RequestCount(const std::string& action) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const RecordedRequest& record : requests_)
    count += record.action == action ? 1 : 0;
  return count;
}

int GameBackend::RequestCount(const std::string& path, const std::string& action) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const RecordedRequest& record : requests_) {
    // && binds tighter than ?:, so 1 is added only when both path and action match.
    count += record.path == path && record.action == action ? 1 : 0;
  }
  return count;
}

std::map<std::string, int> GameBackend::RequestCounts() const {
  std::lock_guard lock(mutex_);
  std::map<std::string, int> counts;
  for (const RecordedRequest& record : requests_)
    counts[record.action] += 1;
  return counts;
}

std::vector<StoredPlayer> GameBackend::Players() const {
  std::lock_guard lock(mutex_);
  return state_->Players();
}

std::optional<StoredPlayer> GameBackend::Player(const std::string& playerId) const {
  std::lock_guard lock(mutex_);
  StoredPlayer* player = state_->FindPlayer(playerId);
  if (player == nullptr) return std::nullopt;
  // Copies the player while locked, because the pointer leads into state that server threads
  // change.
  return *player;
}

std::vector<ReceivedEvent> GameBackend::AnalyticsEvents() const {
  std::lock_guard lock(mutex_);
  return state_->Events();
}

std::vector<CrashReport> GameBackend::CrashReports() const {
  std::lock_guard lock(mutex_);
  return state_->Crashes();
}

std::optional<std::string> GameBackend::LastOtpFor(const std::string& email) const {
  std::lock_guard lock(mutex_);
  return state_->OtpFor(email);
}

bool GameBackend::IsSessionValid(const std::string& sessionToken) const {
  std::lock_guard lock(mutex_);
  return state_->IsSessionValid(sessionToken);
}

bool GameBackend::UpdatePlayer(const std::string& playerId,
                               const std::function<void(StoredPlayer&)>& edit) {
  std::lock_guard lock(mutex_);
  StoredPlayer* player = state_->FindPlayer(playerId);
  if (player == nullptr) return false;
  // The edit runs with mutex_ held, and that mutex isn't recursive: calling one of this object's
  // locking methods from inside it would deadlock. The reference must not be kept after the edit
  // returns.
  edit(*player);
  return true;
}

void GameBackend::RevokeSessions(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  state_->RevokeSessions(playerId);
}

void GameBackend::AddInboxMessage(const std::string& playerId, nlohmann::ordered_json message) {
  std::lock_guard lock(mutex_);
  backend::SocialState& social = state_->Social();
  // The counter advances only when the message brings no id of its own.
  if (!message.contains("id")) message["id"] = std::to_string(social.nextInboxId++);
  if (!message.contains("created_at")) message["created_at"] = backend::DateTimeText(state_->Now());
  social.inbox[playerId].push_back(std::move(message));
}

void GameBackend::AddLeaderboard(LeaderboardSeed board) {
  std::lock_guard lock(mutex_);
  state_->Social().leaderboards.push_back(std::move(board));
}

void GameBackend::SetVorlaneBalance(const std::string& email, int balance) {
  std::lock_guard lock(mutex_);
  // Setting and reading normalise the address alike, so a balance stored for " A@B " is found
  // under "a@b".
  state_->Social().vorlaneBalances[backend::LowerAscii(backend::Trim(email))] = balance;
}

std::optional<int> GameBackend::VorlaneBalance(const std::string& email) const {
  std::lock_guard lock(mutex_);
  const auto& balances = state_->Social().vorlaneBalances;
  const auto found = balances.find(backend::LowerAscii(backend::Trim(email)));
  // Keeps an address that was never seeded apart from one whose balance is 0; find also avoids
  // adding an entry just by asking.
  if (found == balances.end()) return std::nullopt;
  return found->second;
}

std::optional<StoredMatch> GameBackend::Match(const std::string& matchId) const {
  std::lock_guard lock(mutex_);
  for (const StoredMatch& match : state_->Social().matches) {
    if (match.id == matchId) return match;
  }
  return std::nullopt;
}

void GameBackend::SetRequestListener(std::function<void(const RecordedRequest&)> listener) {
  std::lock_guard lock(mutex_);
  // A request that has already copied the old listener in Finish may still call it after this
  // returns, so whatever it captured has to outlive such calls.
  listener_ = std::move(listener);
}

}  // namespace kvtest
