#pragma once

#include <cctype>
#include <string>

namespace kvtest {

// A case's name as a test name: every character but letters and digits becomes "_".
inline std::string TestNameOf(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace kvtest
