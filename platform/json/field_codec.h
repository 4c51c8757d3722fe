#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/number.h"

namespace platform::json {

// How one field type is written and read. The built-in types need nothing here; a type with a
// JSON form of its own specialises FieldCodec with
//   static JsonValue Write(const T& value);
//   static bool Read(const JsonValue& in, T& out);  // false: the member is damaged
// Read is not called for JSON null (the field keeps its value) unless the specialisation also
// declares `static constexpr bool kReadsNull = true;`.
template <class T>
struct FieldCodec {
  static constexpr bool kBuiltIn = true;
};

namespace detail {

struct AnyFieldVisitor {
  template <class F>
  void operator()(const char* /*name*/, const F& /*field*/) {}
};

template <class T>
concept Record = requires(T& record, const T& constRecord, AnyFieldVisitor& visitor) {
  record.VisitFields(visitor);
  constRecord.VisitFields(visitor);
};

template <class T>
concept CustomCodec = !requires {
  FieldCodec<T>::kBuiltIn;
};

template <class T>
concept CodecReadsNull = requires {
  FieldCodec<T>::kReadsNull;
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class>
inline constexpr bool kUnsupportedField = false;

template <class T>
JsonValue WriteValue(const T& value);
template <class T>
bool ReadValue(const JsonValue& in, T& out);

template <class T>
bool ReadFloating(const JsonValue& in, T& out) {
  if (!in.is_number()) return false;
  const double value = in.get<double>();
  if (!std::isfinite(value)) return false;
  if constexpr (std::is_same_v<T, float>) {
    constexpr float kMax = std::numeric_limits<float>::max();
    if (std::fabs(value) > kMax) {
      // Up to half a step above the largest float still rounds to it (the shortest text of the
      // largest float reads as such a double); beyond, the number does not fit.
      if (std::fabs(value) >= std::ldexp(1.0, 128) - std::ldexp(1.0, 103)) return false;
      out = value < 0 ? -kMax : kMax;
      return true;
    }
  }
  out = static_cast<T>(value);
  return true;
}

struct FieldWriter {
  JsonValue& object;
  template <class F>
  void operator()(const char* name, const F& field) {
    object[name] = WriteValue(field);
  }
};

struct FieldReader {
  const JsonValue& object;
  bool ok = true;
  template <class F>
  void operator()(const char* name, F& field) {
    if (!ok) return;
    const auto found = object.find(std::string_view(name));
    if (found == object.end()) return;  // a missing member keeps the field's value
    ok = ReadValue(*found, field);
  }
};

template <class T>
JsonValue WriteValue(const T& value) {
  if constexpr (CustomCodec<T>) {
    return FieldCodec<T>::Write(value);
  } else if constexpr (std::is_same_v<T, JsonValue>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return JsonValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return JsonValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return JsonValue(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return DoubleToJson(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return JsonValue(value);
  } else if constexpr (IsOptional<T>::value) {
    return value.has_value() ? WriteValue(*value) : JsonValue(nullptr);
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    JsonValue array = JsonValue::array();
    for (const auto& element : value) {
      array.push_back(WriteValue<typename T::value_type>(element));
    }
    return array;
  } else if constexpr (Record<T>) {
    JsonValue object = JsonValue::object();
    FieldWriter writer{object};
    value.VisitFields(writer);
    return object;
  } else {
    static_assert(kUnsupportedField<T>, "this field type has no JSON form; add a FieldCodec");
    return {};
  }
}

// Reads `in` into `out`. On false `out` may hold part of the value: callers read into a copy.
template <class T>
bool ReadValue(const JsonValue& in, T& out) {
  if (in.is_null()) {
    if constexpr (CustomCodec<T> && CodecReadsNull<T>) {
      return FieldCodec<T>::Read(in, out);
    } else if constexpr (IsOptional<T>::value) {
      out.reset();
    }
    return true;  // null keeps the default
  }
  if constexpr (CustomCodec<T>) {
    return FieldCodec<T>::Read(in, out);
  } else if constexpr (std::is_same_v<T, JsonValue>) {
    out = in;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return false;
    out = in.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!ReadWholeNumber(in, number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadWholeNumber(in, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ReadFloating(in, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) return false;
    out = in.get_ref<const std::string&>();
    return true;
  } else if constexpr (IsOptional<T>::value) {
    typename T::value_type inner{};
    if (out.has_value()) inner = *out;
    if (!ReadValue(in, inner)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) return false;
    T elements;
    elements.reserve(in.size());
    for (const JsonValue& item : in) {
      typename T::value_type element{};
      if (!ReadValue(item, element)) return false;
      elements.push_back(std::move(element));
    }
    out = std::move(elements);
    return true;
  } else if constexpr (IsStdArray<T>::value) {
    // A fixed-size array of another length is a damaged record, not a shorter one.
    if (!in.is_array() || in.size() != std::tuple_size_v<T>) return false;
    T elements{};
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (!ReadValue(in[i], elements[i])) return false;
    }
    out = std::move(elements);
    return true;
  } else if constexpr (Record<T>) {
    if (!in.is_object()) return false;
    FieldReader reader{in};
    out.VisitFields(reader);
    return reader.ok;
  } else {
    static_assert(kUnsupportedField<T>, "this field type has no JSON form; add a FieldCodec");
    return false;
  }
}

}  // namespace detail
}  // namespace platform::json
