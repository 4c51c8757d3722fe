#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player's credentials in the engine's protected storage. They never go to the preference
// store; without a protected store running they are kept for this run only.
namespace PlovanSDK::credentials {

std::optional<std::string> Get(std::string_view key);
// True when stored.
bool Set(std::string_view key, std::string_view value);
// Protected storage holds text without NUL bytes: a value holding one would be in force for this
// run only and gone at the next start.
bool CanStore(std::string_view value);
void Delete(std::string_view key);

// Moves a value that an earlier version left in the preference store under the same key into
// protected storage and deletes it from the preference store. A value that protected storage
// refuses stays where it was, so nothing is lost.
void MoveOutOfPreferences(std::string_view key);

}  // namespace PlovanSDK::credentials
