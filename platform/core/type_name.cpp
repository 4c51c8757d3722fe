/*
 * Turns a run-time type record into a short readable name by demangling it and then cutting the
 * qualifiers.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string UnqualifiedTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates this text with malloc, so free releases it; the returned string is
  // copied before that happens.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  const std::string_view name =
      status == 0 && demangled != nullptr ? std::string_view(demangled.get()) : type.name();
  return std::string(WithoutQualifiers(name));
}

}  // namespace platform
