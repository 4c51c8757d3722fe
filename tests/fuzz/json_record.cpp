// The record serializer that reads every stored record and reply: a record with one field of
// each supported kind, read whole and read over an existing record, then written and read again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/record.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

enum class Shade { Light = 0, Dark = 1 };

struct Inner {
  int number = 7;
  std::string text = "inner";
  KV_FIELDS(number, text)
};

struct Everything {
  bool flag = false;
  std::int8_t tiny = 0;
  std::uint8_t byte = 0;
  std::int16_t shortNumber = 0;
  std::uint16_t unsignedShort = 0;
  int number = 0;
  unsigned unsignedNumber = 0;
  std::int64_t wide = 0;
  std::uint64_t unsignedWide = 0;
  float single = 0;
  double precise = 0;
  std::string text;
  Shade shade = Shade::Light;
  std::vector<int> numbers;
  std::array<float, 3> triple{};
  Inner inner;
  std::optional<Inner> maybe;
  std::vector<std::optional<std::string>> names;
  std::vector<std::vector<Inner>> nested;
  platform::json::JsonValue any;
  KV_FIELDS(flag, tiny, byte, shortNumber, unsignedShort, number, unsignedNumber, wide,
            unsignedWide, single, precise, text, shade, numbers, triple, inner, maybe, names,
            nested, any)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kvfuzz::AsText(data, size);
  const std::optional<Everything> read = platform::json::FromJson<Everything>(text);

  // Over a record of defaults the overwriting read agrees with the plain one.
  Everything over;
  const bool overRead = platform::json::FromJsonOverwrite(text, over);
  kvfuzz::Check(overRead == read.has_value(), "FromJson and FromJsonOverwrite disagree");
  if (!read) {
    kvfuzz::Check(platform::json::ToJson(over) == platform::json::ToJson(Everything{}),
                  "a refused read changed the record");
    return 0;
  }
  const std::string written = platform::json::ToJson(*read);
  kvfuzz::Check(platform::json::ToJson(over) == written, "the two reads give other records");

  // What was written reads back to the same record, compact and pretty alike.
  const std::optional<Everything> again = platform::json::FromJson<Everything>(written);
  kvfuzz::Check(again.has_value(), "a written record does not read back");
  kvfuzz::Check(platform::json::ToJson(*again) == written, "a record does not round-trip");
  const std::optional<Everything> pretty =
      platform::json::FromJson<Everything>(platform::json::ToJson(*read, true));
  kvfuzz::Check(pretty && platform::json::ToJson(*pretty) == written,
                "a pretty record does not round-trip");
  return 0;
}
