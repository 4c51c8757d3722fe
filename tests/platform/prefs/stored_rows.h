#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvtest {

// What the preference file holds for a key, read through a connection of its own: the storage
// class and the value ("integer:5", "real:1.5", "text:abc", "null:"), or nothing.
std::optional<std::string> StoredRow(const std::string& databasePath, std::string_view key);
int StoredRowCount(const std::string& databasePath);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace kvtest
