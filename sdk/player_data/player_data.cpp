/*
 * Converts player data to and from JSON object text. FromJson parses an object and normalizes each
 * value before storing it; ToJson walks the stored pairs and builds the text with
 * PlayerDataModule's escaping and value writer.
 */
#include <optional>

#include "platform/core/log.h"
#include "platform/json/json.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

void PlayerData::Set(const std::string& key, PlayerDataValue value) {
  dict_.Set(key, std::move(value));
}

PlayerData PlayerData::FromJson(std::string_view text) {
  PlayerData data;
  if (text.empty() || text == "{}") return data;
  const std::optional<platform::json::JsonValue> parsed = platform::json::Parse(text);
  if (!parsed || !parsed->is_object()) {
    platform::Log::Warning(
        std::string("[PlayerData] FromJson failed: ") +
        (parsed ? "the JSON value is not an object" : "the text is not valid JSON"));
    // Unreadable text gives an empty data set, which the caller can tell from a truly empty one
    // only by the warning.
    return data;
  }
  for (const auto& [key, value] : parsed->items())
    data.dict_.Set(key, NormalizeValue(value));
  return data;
}

std::string PlayerData::ToJson() const {
  std::string text = "{";
  for (const auto& [key, value] : dict_) {
    // A length of 1 means just the opening brace, so the first pair gets no comma.
    if (text.size() > 1) text += ',';
    text += '"';
    text += PlayerDataModule::EscapeJson(key);
    text += "\":";
    text += PlayerDataModule::SerializeValue(value);
  }
  text += '}';
  return text;
}

}  // namespace PlovanSDK
