/*
 * Gives the JSON tests a shared record with scalars, text, an enum, containers, nested records,
 * optionals and a raw JSON value, and with defaulted equality so that a whole record can be
 * compared after a round trip.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace jsontest {

// Back is negative and lies outside the run of the others, so the number -3 itself has to be
// written, not a position in the list.
enum class Mode { Off = 0, Slow = 1, Fast = 2, Back = -3 };

struct Inner {
  int value = 7;
  std::string label = "inner";
  KV_FIELDS(value, label)
  bool operator==(const Inner&) const = default;
};

// One field of every supported kind.
struct Everything {
  bool flag = false;
  int count = 1;
  std::int64_t big = 2;
  std::uint8_t small = 3;
  float ratio = 0.5f;
  double precise = 0.25;
  std::string name = "default";
  Mode mode = Mode::Slow;
  std::vector<int> numbers{1, 2};
  std::vector<bool> notes{false, true};
  std::array<int, 3> fixed{4, 5, 6};
  Inner inner;
  std::vector<Inner> inners;
  std::optional<int> maybe;
  std::optional<Inner> maybeInner;
  platform::json::JsonValue raw;
  KV_FIELDS(flag, count, big, small, ratio, precise, name, mode, numbers, notes, fixed, inner,
            inners, maybe, maybeInner, raw)
  bool operator==(const Everything&) const = default;
};

}  // namespace jsontest
