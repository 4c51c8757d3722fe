/*
 * Keeps the consent answer as a JSON file with one field. Read and Write wrap Parse and Text with
 * file access, and an empty path means no storage: Read finds no answer, Write reports success and
 * Forget does nothing.
 */
#include "platform/ads/consent_store.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/device/system_facts.h"
#include "platform/json/record.h"

namespace platform::consent_store {
namespace {

constexpr std::size_t kMaxFileBytes = 4096;

struct StoredConsent {
  std::string answer;
  KV_FIELDS(answer)
};

}  // namespace

std::optional<bool> Parse(std::string_view text) {
  const std::optional<StoredConsent> stored = json::FromJson<StoredConsent>(text);
  if (!stored) return std::nullopt;
  if (stored->answer == "given") return true;
  if (stored->answer == "refused") return false;
  return std::nullopt;
}

std::string Text(bool given) {
  return json::ToJson(StoredConsent{given ? "given" : "refused"});
}

std::optional<bool> Read(const std::string& path) {
  std::error_code error;
  // A missing file is the normal first run, so it returns without the warning that unreadable text
  // gets. The error_code form keeps exists from throwing on a file system error.
  if (path.empty() || !std::filesystem::exists(path, error)) return std::nullopt;
  const std::optional<bool> answer = Parse(system_facts::ReadTextFile(path, kMaxFileBytes));
  if (!answer) {
    Log::Warning("The kept ad consent answer in " + path + " cannot be read; the form asks again");
  }
  return answer;
}

bool Write(const std::string& path, bool given) {
  // Having nowhere to keep the answer counts as success, so there is no warning.
  if (path.empty()) return true;
  if (system_facts::WriteTextFileReplacing(path, Text(given))) return true;
  Log::Warning("The ad consent answer could not be kept in " + path + "; the form asks again");
  return false;
}

void Forget(const std::string& path) {
  if (!path.empty()) std::remove(path.c_str());
}

}  // namespace platform::consent_store
