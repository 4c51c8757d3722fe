#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

// A type's name without its namespaces and enclosing classes ("runtime_error" for
// "std::runtime_error"); template arguments keep theirs ("Box<std::string>").
constexpr std::string_view WithoutQualifiers(std::string_view name) {
  const auto template_open = name.find('<');
  const auto colon = name.substr(0, template_open).rfind("::");
  if (colon != std::string_view::npos) name.remove_prefix(colon + 2);
  return name;
}

// The name of a type known only at run time (an object's dynamic type, a caught exception's),
// demangled and without qualifiers; the compiler's own name when it cannot be demangled.
std::string UnqualifiedTypeName(const std::type_info& type);

}  // namespace platform
