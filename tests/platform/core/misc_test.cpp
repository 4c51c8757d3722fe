/*
 * Checks the conversion between enumerators and their names, and how an event treats subscribers
 * that throw. The event tests put a throwing subscriber ahead of a working one, so a value
 * reaching the later one proves that the call went on.
 */
#include <gtest/gtest.h>

#include "platform/core/enum_name.h"
#include "platform/core/event.h"
#include "tests/support/log_capture.h"

namespace {

// The gap at 2 gives a value without a name, and the negative enumerator checks that names are not
// limited to values from zero up.
enum class Sample { NONE = 0, CLOSED = 1, COMPLETED = 3, Negative = -2 };
enum Plain { ALPHA, BETA };

TEST(EnumNameTest, NamesEnumeratorsAndNumbersTheRest) {
  EXPECT_EQ(platform::EnumName(Sample::COMPLETED), "COMPLETED");
  EXPECT_EQ(platform::EnumName(Sample::NONE), "NONE");
  EXPECT_EQ(platform::EnumName(Sample::Negative), "Negative");
  EXPECT_EQ(platform::EnumName(static_cast<Sample>(2)), "2");
  EXPECT_EQ(platform::EnumName(BETA), "BETA");
  EXPECT_EQ(platform::EnumFromName<Sample>("CLOSED"), Sample::CLOSED);
  // Names are matched with their case, and a miss gives an empty optional.
  EXPECT_FALSE(platform::EnumFromName<Sample>("closed").has_value());
  EXPECT_EQ(platform::TypeName<kvtest::LogCapture>(), "LogCapture");
}

TEST(EventTest, ContainsThrowingSubscribersAndGoesOn) {
  kvtest::LogCapture logs;
  platform::Event<int> event;
  int sum = 0;
  event += [](int) { throw std::runtime_error("subscriber broke"); };
  const auto id = event += [&](int value) { sum += value; };
  event.Invoke(5);
  EXPECT_EQ(sum, 5);
  EXPECT_TRUE(logs.Has("subscriber broke"));
  event.Unsubscribe(id);
  event.Invoke(5);
  EXPECT_EQ(sum, 5);
  // Only the throwing subscriber is left by now, and this way of invoking lets its exception
  // through to the caller.
  EXPECT_THROW(event.InvokeUncontained(1), std::runtime_error);
}

TEST(EventTest, InvokeEachHandsEveryFailureToTheCallerAndGoesOn) {
  kvtest::LogCapture logs;
  platform::Event<int> event;
  std::vector<int> seen;
  event += [](int) { throw std::runtime_error("first broke"); };
  event += [&](int value) { seen.push_back(value); };
  // An int carries no message, so this failure reaches the caller as "unknown exception".
  event += [](int) { throw 7; };
  event += [&](int value) { seen.push_back(value * 10); };
  std::vector<std::string> failures;
  event.InvokeEach([&](std::string_view failure) { failures.emplace_back(failure); }, 3);
  // The value 3 reaches both working subscribers, as 3 and as 3 * 10, in the order they
  // subscribed.
  EXPECT_EQ(seen, (std::vector<int>{3, 30}));
  EXPECT_EQ(failures, (std::vector<std::string>{"first broke", "unknown exception"}));
  EXPECT_TRUE(logs.Lines().empty()) << "reporting is the caller's";
}

}  // namespace
