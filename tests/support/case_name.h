#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace kvtest {

// The test name of a table case from its readable `name`: every character but the ASCII letters
// and digits becomes "_".
//   INSTANTIATE_TEST_SUITE_P(Replies, ScanTest, ::testing::ValuesIn(kCases),
//                            kvtest::CaseName<ScanCase>);
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace kvtest
