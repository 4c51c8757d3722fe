#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/type_name.h"

namespace platform {
namespace enum_detail {

inline constexpr int kMin = -16;
inline constexpr int kMax = 128;

// g++ prints an enumerator template argument by name ("V = Difficulty::Easy") and a value that
// names no enumerator as a cast ("V = (Difficulty)7"); clang prints the same two shapes.
template <auto V>
constexpr std::string_view RawName() {
  std::string_view text = __PRETTY_FUNCTION__;
  const auto start = text.find("V = ");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start + 4);
  const auto end = text.find_first_of(";]");
  text = text.substr(0, end);
  if (text.empty() || text.front() == '(') return {};
  const auto colon = text.rfind("::");
  if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
  return text;
}

template <typename E, int... I>
constexpr auto NameTable(std::integer_sequence<int, I...>) {
  return std::array<std::string_view, sizeof...(I)>{RawName<static_cast<E>(I + kMin)>()...};
}

template <typename E>
inline constexpr auto kNames = NameTable<E>(std::make_integer_sequence<int, kMax - kMin>{});

}  // namespace enum_detail

// The name of an enumerator ("UNDO" for RESOURCE_TYPE::UNDO); for a value that names none, its
// number in decimal, as the engine prints such values. Enumerators from -16 to 127 are named.
template <typename E>
requires std::is_enum_v<E> std::string EnumName(E value) {
  const int number = static_cast<int>(value);
  if (number >= enum_detail::kMin && number < enum_detail::kMax) {
    const std::string_view name = enum_detail::kNames<E>[number - enum_detail::kMin];
    if (!name.empty()) return std::string(name);
  }
  return std::to_string(number);
}

template <typename E>
requires std::is_enum_v<E> std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; i < enum_detail::kMax - enum_detail::kMin; ++i) {
    if (!enum_detail::kNames<E>[i].empty() && enum_detail::kNames<E>[i] == name) {
      return static_cast<E>(i + enum_detail::kMin);
    }
  }
  return std::nullopt;
}

// The unqualified name of a type, as the engine names an object made for a component.
template <typename T>
constexpr std::string_view TypeName() {
  std::string_view text = __PRETTY_FUNCTION__;
  const auto start = text.find("T = ");
  text.remove_prefix(start + 4);
  return WithoutQualifiers(text.substr(0, text.find_first_of(";]")));
}

}  // namespace platform
