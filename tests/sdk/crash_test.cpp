// Error reports against the loopback backend: which log lines become reports, the report's body
// as the backend reads it, the trace's cut, the callers' reports, and that no report ever
// causes another.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/net/web_request.h"
#include "sdk/core/core.h"
#include "sdk/core/device_facts.h"
#include "sdk/core/envelope.h"
#include "sdk/crash/crash_module.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "tests/backend/test_client.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/fake_transport.h"

namespace sdktest {
namespace {

using platform::Log;
using platform::LogLevel;
using PlovanSDK::CrashModule;

// Reaches the crash module in two ways, through log lines that its subscription picks up and
// through direct calls to Report or OnLogMessage, and compares what the backend then holds.
// Reports pumps the run before it reads, so a test can take the count, act, and take it again
// without racing the sends. For failures inside a send, a transport that throws takes the place of
// the HTTP client. ParseFailure is a type of the tests' own: its type name must arrive as the
// error type, while its message must stay out of the body.
struct ParseFailure : std::runtime_error {
  ParseFailure() : std::runtime_error("the message is not sent") {}
};

// The test transport in place of the HTTP client, breaking down on demand: a send then logs an
// error while the line is handled and throws out of the transport.
class BreakingTransport : public kvtest::FakeTransport {
 public:
  // Behaves like the plain fake until broken is set, so a run can get through its start-up first.
  void Start(const std::shared_ptr<platform::WebRequestState>& state) override {
    if (!broken) {
      FakeTransport::Start(state);
      return;
    }
    // Counted before the throw, so the number covers attempts. If the error logged next were
    // reported as well, that report would come back here and raise the count to two.
    ++sends;
    Log::Error("[Net] the transport broke down");
    throw std::runtime_error("transport broke");
  }

  bool broken = false;
  int sends = 0;
};

class CrashTest : public SdkTest {
 protected:
  CrashModule& Crash() { return CrashModule::Instance(); }

  // The reports the backend has received, once every report in flight has been answered.
  std::vector<kvtest::CrashReport> Reports() {
    run_->Pump();
    return backend_.CrashReports();
  }

  // The last report's trace, "" when there is none.
  std::string LastTrace() {
    const std::vector<kvtest::CrashReport> reports = Reports();
    // With no report at all this answers a marker text, so a missing report cannot pass for one
    // with an empty trace.
    return reports.empty() ? std::string("<no report>") : reports.back().stackTrace;
  }

  int FailedSendWarnings() const {
    // Counts by the fixed part of the line, since the reason after the colon differs from failure
    // to failure.
    return logs_.Count("[PlovanSDK.Crash] Failed to send report: ");
  }
};

TEST_F(CrashTest, ErrorAndExceptionLinesAreReportedWithTheBodyInTheBackendsOrder) {
  StartGame();
  const std::string playerId = PlovanSDK::PlayerModule::Instance().PlayerId();
  ASSERT_FALSE(playerId.empty());
  struct Case {
    LogLevel level;
    std::string trace;
    const char* logType;  // "" when no report goes out
  };
  const Case cases[] = {
      {LogLevel::Info, "", ""},
      {LogLevel::Warning, "", ""},
      {LogLevel::Error, "", "Error"},
      {LogLevel::Exception, "at Board.Place()\nat Game.Update()", "Exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logType);
    // The backend keeps the reports of earlier rows, so a row is judged by how much the list
    // grows.
    const std::size_t before = Reports().size();
    const std::string text = "line of level " + std::string(Log::LevelName(c.level));
    Log::Write(c.level, text, c.trace);
    const std::vector<kvtest::CrashReport> reports = Reports();
    if (*c.logType == '\0') {
      EXPECT_EQ(reports.size(), before);
      // Nothing was sent for this level, so the last report in the list would belong to another
      // line.
      continue;
    }
    ASSERT_EQ(reports.size(), before + 1);
    const kvtest::CrashReport& report = reports.back();
    EXPECT_EQ(report.gameId, 1);
    EXPECT_EQ(report.gameName, "Kivanta");
    EXPECT_EQ(report.appVersion, "2.3.4");
    EXPECT_EQ(report.errorType, text);
    EXPECT_EQ(report.stackTrace, c.trace);
    EXPECT_EQ(report.playerId, playerId);
    EXPECT_EQ(report.deviceModel, PlovanSDK::device_facts::DeviceModel());
    EXPECT_EQ(report.osVersion, PlovanSDK::device_facts::OperatingSystem());
    EXPECT_FALSE(report.osVersion.empty());
    EXPECT_EQ(report.logType, c.logType);
    EXPECT_EQ(report.env, "prod");
    EXPECT_EQ(report.platform, "LinuxPlayer");

    // One compact object, members in the backend's order.
    EXPECT_EQ(report.body.find(' ', report.body.find("\"extra\"")), std::string::npos)
        << report.body;
    // The ordered variant keeps the members as they were sent. The plain json type sorts them by
    // name, and the order check below would then say nothing about the body.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(report.body);
    std::vector<std::string> names;
    for (const auto& [name, value] : body.items())
      names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"game_id", "game_name", "app_version", "error_type",
                                               "stack_trace", "player_id", "device_model",
                                               "os_version", "extra"}));
    EXPECT_TRUE(body["game_id"].is_number());
    std::vector<std::string> extra;
    for (const auto& [name, value] : body["extra"].items())
      extra.push_back(name);
    EXPECT_EQ(extra, (std::vector<std::string>{"log_type", "env", "platform"}));
  }
  const kvtest::RecordedRequest sent = backend_.RequestsFor("log").back();
  EXPECT_EQ(sent.target, "/api/crash.php?action=log");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  EXPECT_FALSE(sent.Header("Cache-Control").has_value());
  // Goes over the reports of the whole test: neither the session token nor the recovery code may
  // appear anywhere in a body.
  for (const kvtest::CrashReport& report : backend_.CrashReports()) {
    for (const std::string& secret : {PlovanSDK::PlayerModule::Instance().SessionToken(),
                                      PlovanSDK::PlayerModule::Instance().RecoveryCode()}) {
      EXPECT_EQ(report.body.find(secret), std::string::npos) << "a credential was reported";
    }
  }
}

TEST_F(CrashTest, TheHttpClientsTransportLinesAreLeftOut) {
  StartGame();
  struct Case {
    const char* line;
    bool reported;
  };
  // A line is left out only when it holds both "[Net]" and "CURL", in either order and with
  // exactly these capitals. One of the two alone is not enough, so other errors from the network
  // code are still reported.
  const Case cases[] = {
      {"[Net] POST https://api.example/x failed: CURL error 7", false},
      {"CURL says [Net] is down", false},
      {"[Net] curl_multi_init failed", true},  // not the upper-case word
      {"[Net] something else broke", true},
      {"CURL error outside the client", true},
      {"[net] CURL", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::size_t before = Reports().size();
    Log::Error(c.line);
    EXPECT_EQ(Reports().size(), before + (c.reported ? 1 : 0));
  }
}

TEST_F(CrashTest, AReportBeforeReadyNamesNoPlayerAndOneAfterNamesThePlayer) {
  GameRun& run = NewRun();
  // Adds the host without stepping, so it is there to send a report while the module's Init has
  // not run yet.
  run.AddHost();
  // Lines before Init are not captured; the handler itself reports what it is given.
  Log::Error("before the capture starts");
  // Goes past the log subscription. The player is not known at this point, so the report carries
  // "unknown".
  Crash().OnLogMessage("early", "", LogLevel::Error);
  ASSERT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  Log::Error("late");
  const std::vector<kvtest::CrashReport> reports = Reports();
  // Two and not three: the line written before the capture started must not turn up later.
  ASSERT_EQ(reports.size(), 2u) << logs_.Dump();
  EXPECT_EQ(reports[0].errorType, "early");
  EXPECT_EQ(reports[0].playerId, "unknown");
  EXPECT_EQ(reports[1].errorType, "late");
  EXPECT_EQ(reports[1].playerId, PlovanSDK::PlayerModule::Instance().PlayerId());
}

TEST_F(CrashTest, ALongTraceIsCutAtItsFourThousandthCharacterAndMarked) {
  StartGame();
  const std::string e = "\xC3\xA9";  // one character, two bytes
  auto repeat = [](const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
      text += piece;
    return text;
  };
  struct Case {
    const char* name;
    std::string trace;
    std::string arrives;
  };
  // The limit counts characters, not bytes. 4000 two-byte characters are 8000 bytes and arrive
  // whole, and 3999 letters followed by a two-byte character keep that character complete. The
  // four-byte character counts as one as well, although it would take two units in UTF-16. The
  // mark is added after the 4000 characters, so a cut trace arrives longer than the limit.
  const Case cases[] = {
      {"exactly 4000", repeat("a", 4000), repeat("a", 4000)},
      {"4001", repeat("a", 4001), repeat("a", 4000) + "\n[truncated]"},
      {"a two-byte character at the cut", repeat("a", 3999) + e + "b",
       repeat("a", 3999) + e + "\n[truncated]"},
      {"4000 two-byte characters", repeat(e, 4000), repeat(e, 4000)},
      {"4001 two-byte characters", repeat(e, 4001), repeat(e, 4000) + "\n[truncated]"},
      {"a four-byte character at the cut", repeat("a", 3999) + "\xF0\x9F\x8E\xB2" + "!",
       repeat("a", 3999) + "\xF0\x9F\x8E\xB2" + "\n[truncated]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reported directly, so the trace is the only thing that varies between the rows.
    Crash().Report("Trace", c.trace);
    EXPECT_EQ(LastTrace(), c.arrives);
  }
}

TEST_F(CrashTest, QuotesControlCharactersAndLineBreaksArriveAsLogged) {
  StartGame();
  // Logged raw: colour codes and all, as a library's message would be.
  const std::string text =
      "said \"no\" \\ tab\there\r\nnext line \x1B[31mred\x1B[0m bell\x07 form\x0C nul" +
      std::string(1, '\0') + " end \xE2\x80\xA8";
  // The text has a zero byte in its middle, added as a std::string of length one because a literal
  // would end there. Any step that handled the text as a C string would lose what follows "nul".
  Log::Exception(text, "trace with \"quotes\"\n\tand a tab");
  const std::vector<kvtest::CrashReport> reports = Reports();
  ASSERT_EQ(reports.size(), 1u) << logs_.Dump();
  EXPECT_EQ(reports[0].errorType, text);
  EXPECT_EQ(reports[0].stackTrace, "trace with \"quotes\"\n\tand a tab");
  // JSON does not allow raw control characters inside a string, so the escape byte must be written
  // in escaped form. The comparison above shows that the backend gets it back unchanged.
  EXPECT_EQ(reports[0].body.find('\x1B'), std::string::npos) << "escaped in the body";
}

TEST_F(CrashTest, CallersReportNamedErrorsAndCaughtExceptionsWithTheirContext) {
  StartGame();
  struct Case {
    const char* name;
    std::function<void()> report;
    std::string errorType;  // "" when nothing is sent
    std::string trace;
  };
  // A context is put in front of the trace as "Context: slot 2" and a blank line, and those two
  // line breaks stay even when no trace follows. Exceptions are named by their type without its
  // namespace, so std::out_of_range becomes "out_of_range" and a thrown 42 becomes "int". An empty
  // name or a null exception pointer sends nothing.
  const std::vector<Case> cases = {
      {"named", [this] { Crash().Report("SaveFailed", std::string("at Save()")); }, "SaveFailed",
       "at Save()"},
      {"named, with a context",
       [this] { Crash().Report("SaveFailed", std::string("at Save()"), std::string("slot 2")); },
       "SaveFailed", "Context: slot 2\n\nat Save()"},
      {"named, context but no trace",
       [this] { Crash().Report("SaveFailed", std::nullopt, std::string("slot 3")); }, "SaveFailed",
       "Context: slot 3\n\n"},
      {"an empty name", [this] { Crash().Report(std::string(), std::string("x")); }, "", ""},
      {"a library exception",
       [this] { Crash().Report(std::make_exception_ptr(std::out_of_range("index 9"))); },
       "out_of_range", ""},
      {"our own exception, with a context",
       [this] { Crash().Report(std::make_exception_ptr(ParseFailure()), std::string("level 12")); },
       "ParseFailure", "Context: level 12\n\n"},
      {"a thrown number", [this] { Crash().Report(std::make_exception_ptr(42)); }, "int", ""},
      {"no exception", [this] { Crash().Report(std::exception_ptr()); }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = Reports().size();
    c.report();
    const std::vector<kvtest::CrashReport> reports = Reports();
    ASSERT_EQ(reports.size(), before + (c.errorType.empty() ? 0 : 1));
    // For a row that sends nothing, the last report would be the one from an earlier row.
    if (c.errorType.empty()) continue;
    EXPECT_EQ(reports.back().errorType, c.errorType);
    EXPECT_EQ(reports.back().stackTrace, c.trace);
    // Only reports that come from log lines carry a log type, which tells the two sources apart in
    // the backend.
    EXPECT_EQ(reports.back().logType, "");
    // These words come from ParseFailure's message, so finding them would mean that the
    // exception's text was sent along.
    EXPECT_EQ(reports.back().body.find("not sent"), std::string::npos);
  }
}

// A report that cannot be delivered logs warnings only, so it never becomes a report itself.
TEST_F(CrashTest, AFailedReportLeavesWarningsOnlyAndNothingMoreForAMinute) {
  struct Case {
    const char* name;
    std::function<void()> breakDelivery;
    int reachesBackend;
  };
  // The first two cases fail before the backend sees anything. In the other two the request does
  // arrive, but the reply makes it a failure, so the backend counts one request and the log still
  // gets its warning.
  const std::vector<Case> cases = {
      {"offline", [] { PlovanSDK::Core::Config().BaseUrl.clear(); }, 0},
      {"nothing listens", [] { PlovanSDK::Core::Config().BaseUrl = "http://127.0.0.1:1"; }, 0},
      {"the log action answers 500",
       [this] { backend_.SetFault(kvtest::kCrashApi, "log", kvtest::Fault::Status(500)); }, 1},
      // The reply nobody reads is not kept beyond 64 KiB.
      {"a reply of 1 MiB",
       [this] { backend_.SetFault(kvtest::kCrashApi, "log", kvtest::Fault::Huge(1u << 20)); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun& run = StartGame();
    // Broken only after the start-up, which needs a working backend. The next row starts a game
    // again and so does not inherit a changed base address.
    c.breakDelivery();
    const int before = backend_.RequestCount("log");
    // Drops the start-up's lines, so the counts below belong to the one error alone.
    logs_.Clear();
    Log::Error("the one error");
    // 3600 frames of a sixtieth of a second, enough for a retry or a chain of reports to show
    // itself.
    run.StepSeconds(60.0, 1.0 / 60.0);

    EXPECT_EQ(backend_.RequestCount("log") - before, c.reachesBackend);
    EXPECT_EQ(FailedSendWarnings(), 1) << logs_.Dump();
    // The one error is the line written by the test. A second would mean that the failed send had
    // logged an error, which could become a report in turn.
    EXPECT_EQ(logs_.CountLevel(LogLevel::Error), 1) << logs_.Dump();
    EXPECT_EQ(logs_.CountLevel(LogLevel::Exception), 0) << logs_.Dump();
    backend_.ClearFaults();
  }
}

TEST_F(CrashTest, NoFailureInsideASendEscapesOrIsReportedAgain) {
  auto owned = std::make_unique<BreakingTransport>();
  // Taken before the pointer is moved into the run. The object itself stays where it is, so the
  // reference holds as long as the run owns the transport.
  BreakingTransport& transport = *owned;
  GameRun& run = NewRun(std::move(owned));
  run.AddHost();
  // The start-up with the network down: every request fails.
  ASSERT_TRUE(run.StepUntil([&] {
    // Fails whatever requests are waiting until none is left. It is repeated on each check,
    // because the start-up issues new requests as the earlier ones fail.
    while (transport.FailNext()) {
    }
    return PlovanSDK::Core::IsReady();
  })) << logs_.Dump();
  // Switched on only now, so the first send that throws is the one for the error below.
  transport.broken = true;
  logs_.Clear();
  Log::Error("the one error");
  run_->StepFrames(60);
  // One attempt only: the error that the transport logs during the send did not start another
  // report.
  EXPECT_EQ(transport.sends, 1);
  // The exception is caught on the way out and its text ends up in the warning, instead of
  // reaching the code that logged the line.
  EXPECT_EQ(logs_.CountExact("[PlovanSDK.Crash] Failed to send report: transport broke"), 1)
      << logs_.Dump();
  EXPECT_EQ(logs_.CountLevel(LogLevel::Exception), 0) << logs_.Dump();
}

TEST_F(CrashTest, OnlyMainThreadLinesWhileSubscribedAndWithAHostAreReported) {
  GameRun& run = StartGame();
  std::thread other([] { Log::Error("from a worker thread"); });
  // Joined before the check, so the worker's line has certainly been written by the time the
  // reports are counted.
  other.join();
  EXPECT_TRUE(Reports().empty());

  Crash().Shutdown();
  Log::Error("after the shutdown");
  EXPECT_TRUE(Reports().empty());

  // Each Init subscribes once more.
  Crash().Init();
  Crash().Init();
  Log::Error("twice");
  // One line gives two reports, because Init does not check for an existing subscription. A caller
  // must not run it twice without a Shutdown in between. This total of two is also what the later
  // checks compare with.
  EXPECT_EQ(Reports().size(), 2u);
  Crash().Shutdown();

  // Without a host nothing is sent.
  platform::Destroy(&run.host()->gameObject());
  // A frame passes before the host is checked to be gone, so the two calls below really run
  // without one.
  run.Step();
  ASSERT_EQ(PlovanSDK::PlovanSDKManager::Instance(), nullptr);
  // Neither a direct report nor the log handler sends anything here, so the total stays at two.
  Crash().Report("no host");
  Crash().OnLogMessage("no host either", "", LogLevel::Error);
  EXPECT_EQ(Reports().size(), 2u);

  // The module's subscription goes with the module.
  Crash().Init();
  // The run ends before the modules are reset. A subscription left behind would then call into a
  // module that is gone when the next line is logged.
  EndRun();
  PlovanSDK::Core::Reset();
  Log::Error("after the reset");
  // Read straight from the backend, because Reports would pump a run that has already ended.
  EXPECT_EQ(backend_.CrashReports().size(), 2u);
}

}  // namespace
}  // namespace sdktest
