#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player's answer to the ad consent form, as the test network keeps it in the data folder:
// {"answer":"given"} or {"answer":"refused"}.
namespace platform::consent_store {

// true: consent given, false: refused; none for any other text (the form then asks again).
std::optional<bool> Parse(std::string_view text);
std::string Text(bool given);

// The answer kept in the file; none when there is none or it cannot be read (logged).
std::optional<bool> Read(const std::string& path);
// False (logged) when it could not be kept.
bool Write(const std::string& path, bool given);
void Forget(const std::string& path);

}  // namespace platform::consent_store
