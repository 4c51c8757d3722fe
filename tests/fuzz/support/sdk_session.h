#pragma once

#include <string>

#include "platform/core/routine.h"
#include "tests/fuzz/support/fuzz_run.h"

// What the SDK clients' fuzz targets share: a fresh SDK whose requests go to the run's fake
// transport, fixed good replies for the requests a case needs on the way, and a player signed
// in through them.
namespace kvfuzz {

// The player the fixed registration reply signs in.
inline constexpr const char* kSignedInPlayer = "42";
inline constexpr const char* kSignedInToken = "tok42";

// A fresh SDK facade whose backend origin is set: requests go out, to the transport.
void ResetSdk();

// The fixed good reply of an SDK action: the registration of kSignedInPlayer for "register",
// {"ok":true} for the others.
std::string GoodSdkReply(const std::string& action);

// Answers every request as it is sent: the fuzzed action's with the status and body, the others
// with GoodSdkReply.
void AnswerSdkAction(FuzzRun& run, std::string fuzzedAction, long status, std::string body);

// Runs the routine to its end. With every request answered as it is sent, a routine that does
// not end within a few frames is a fault.
void RequireEnds(FuzzRun& run, platform::Routine routine);

// Registers through the transport; requires the player and the token of the fixed reply.
void SignIn(FuzzRun& run);

}  // namespace kvfuzz
