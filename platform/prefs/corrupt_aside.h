#pragma once

#include <string>
#include <string_view>

namespace platform {

class PrefStore;

// Damaged data is kept aside under a name that tells when it was found, never deleted: a
// maintainer or a later version may still read it. The time comes from the engine's wall clock
// when one runs (UTC, "20260101T120000Z").

// A free name to move a damaged file to, beside it: "<path>.corrupt-<UTC time>", with "-2",
// "-3"... when that is taken (by the file or its SQLite companions).
std::string CorruptAsidePath(const std::string& path);

// Copies what the store holds under `key`, of whatever type, to a free key beside it,
// "<key>.corrupt-<UTC time>" with "-2", "-3"... when that is taken, saves the store and returns
// that key. The value under `key` itself stays; an absent key copies nothing and gives "".
std::string SetAsidePreference(PrefStore& store, std::string_view key);

}  // namespace platform
