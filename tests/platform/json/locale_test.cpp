#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/record.h"

namespace {

struct Measures {
  float ratio = 0;
  double precise = 0;
  int whole = 0;
  KV_FIELDS(ratio, precise, whole)
};

// Switches the C locale for one scope and puts the old one back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    previous_ = current != nullptr ? current : "C";
    active_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

// Numbers go out and come in with '.' decimals whatever the process locale says. Locales that
// write "1,5" are tried first; the machine may have none of them installed, so the check also
// runs under "C" and names the locales it covered.
TEST(JsonLocaleTest, NumbersUseTheInvariantFormInEveryLocale) {
  const char* const locales[] = {
      "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8", "C.UTF-8", "C"};
  std::vector<std::string> covered;
  bool commaLocaleCovered = false;
  for (const char* name : locales) {
    ScopedLocale locale(name);
    if (!locale.active()) continue;
    SCOPED_TRACE(name);
    covered.emplace_back(name);
    const std::lconv* conventions = std::localeconv();
    if (conventions != nullptr && std::string(conventions->decimal_point) == ",") {
      commaLocaleCovered = true;
    }

    EXPECT_EQ(platform::json::ToJson(Measures{1.5f, 1234.0625, 1000000}),
              R"({"ratio":1.5,"precise":1234.0625,"whole":1000000})");
    const auto read = platform::json::FromJson<Measures>(R"({"ratio":2.75,"precise":-0.125e2})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ratio, 2.75f);
    EXPECT_EQ(read->precise, -12.5);
    EXPECT_FALSE(platform::json::FromJson<Measures>(R"({"ratio":2,75})").has_value());
    EXPECT_EQ(platform::json::GetDouble(*platform::json::Parse(R"({"x":0.5})"), "x"), 0.5);
  }
  ASSERT_FALSE(covered.empty());
  std::string list;
  for (const auto& name : covered)
    list += name + " ";
  RecordProperty("locales", list);
  if (!commaLocaleCovered) {
    std::printf("note: no locale with ',' decimals is installed; covered: %s\n", list.c_str());
  }
}

}  // namespace
