/*
 * Checks which argument lists ParseCommandLine accepts and what it reports for the others. A call
 * returns both the filled options and an error text, and an empty error means the list was
 * accepted. Accepted lists are then checked through their options, refused ones through a
 * non-empty error or its exact wording.
 */
#include <gtest/gtest.h>

#include "app/launch/command_line.h"

namespace {

using hub::ParseCommandLine;

TEST(CommandLineTest, FlagsInAnyOrder) {
  const auto window =
      ParseCommandLine({"--backend-url", "http://127.0.0.1:8787", "--data-dir", "d"});
  EXPECT_TRUE(window.error.empty());
  EXPECT_EQ(window.options.dataDir, "d");
  EXPECT_EQ(window.options.backendUrl, "http://127.0.0.1:8787");
  EXPECT_FALSE(window.options.headless);

  const auto headless = ParseCommandLine({"--run-for", "2.5", "--headless"});
  EXPECT_TRUE(headless.error.empty());
  EXPECT_TRUE(headless.options.headless);
  EXPECT_DOUBLE_EQ(*headless.options.runFor, 2.5);

  const auto snapshot =
      ParseCommandLine({"--after", "3", "--snapshot", "Splash", "out.png", "--data-dir", "x"});
  EXPECT_TRUE(snapshot.error.empty());
  EXPECT_EQ(snapshot.options.snapshotScene, "Splash");
  EXPECT_EQ(snapshot.options.snapshotPath, "out.png");
  EXPECT_DOUBLE_EQ(snapshot.options.snapshotAfter, 3);
  // Without --after, snapshotAfter falls back to 1.0; the list above set it to 3.
  EXPECT_DOUBLE_EQ(ParseCommandLine({"--snapshot", "A", "b.png"}).options.snapshotAfter, 1.0);

  const auto linked = ParseCommandLine({"--deep-link", "kivanta://i?c=AB12", "--data-dir", "d"});
  EXPECT_TRUE(linked.error.empty());
  EXPECT_EQ(linked.options.deepLink, "kivanta://i?c=AB12");
  EXPECT_TRUE(ParseCommandLine({"--headless", "--run-for", "1", "--deep-link", "app://x?c=1"})
                  .error.empty());
  // The first list had no --deep-link, so its option stays empty and this is no error.
  EXPECT_EQ(window.options.deepLink, "");
}

TEST(CommandLineTest, ASceneOpensAloneInTheWindowOrHeadless) {
  const auto window = ParseCommandLine({"--scene", "Splash_Carrom"});
  EXPECT_TRUE(window.error.empty());
  EXPECT_EQ(window.options.scene, "Splash_Carrom");
  // --headless comes with --run-for here because --headless alone is refused, with or without its
  // place in the order.
  const auto headless = ParseCommandLine(
      {"--data-dir", "/tmp/x", "--scene", "Tutorial_Carrom", "--headless", "--run-for", "1"});
  EXPECT_TRUE(headless.error.empty()) << headless.error;
  EXPECT_TRUE(headless.options.headless);
  EXPECT_NE(hub::UsageText().find("--scene SCENE"), std::string::npos);
}

TEST(CommandLineTest, UnusableCommandLinesSayWhy) {
  // Each list must fail on its own: a flag lacks its value or has an empty one, a value does not
  // parse or is out of range (1e999 overflows a double), a flag is unknown, or flags clash. The
  // last list fails for want of --headless; the test above accepts --scene with --run-for once it
  // is there.
  const std::vector<std::vector<std::string>> bad = {
      {"--headless"},
      {"--run-for", "3"},
      {"--headless", "--run-for", "soon"},
      {"--headless", "--run-for", "-1"},
      {"--snapshot", "Splash"},
      {"--data-dir"},
      {"--frobnicate"},
      {"--after", "1e999"},
      {"--backend-url", "http://127.0.0.1:8787/?x=1"},
      {"--backend-url", "https://api.example.com#top"},
      {"--deep-link"},
      {"--deep-link", ""},
      {"--snapshot", "Splash", "out.png", "--deep-link", "kivanta://i?c=AB12"},
      {"--scene"},
      {"--scene", ""},
      {"--scene", "Splash_Carrom", "--snapshot", "Splash", "out.png"},
      {"--scene", "Splash_Carrom", "--deep-link", "kivanta://i?c=AB12"},
      {"--scene", "Splash_Carrom", "--standalone-clients"},
      {"--scene", "Splash_Carrom", "--run-for", "2"},
  };
  for (const auto& arguments : bad) {
    // front() needs a non-empty list, so a case with no arguments cannot be added here.
    EXPECT_FALSE(ParseCommandLine(arguments).error.empty()) << arguments.front();
  }
}

TEST(CommandLineTest, ABackendUrlWithAQueryOrFragmentIsRefusedWithTheReason) {
  EXPECT_EQ(ParseCommandLine({"--backend-url", "http://127.0.0.1:8787?a=1"}).error,
            "--backend-url takes the backend's origin alone, but it has a query (\"?...\"): "
            "http://127.0.0.1:8787?a=1");
  EXPECT_EQ(ParseCommandLine({"--backend-url", "https://api.example.com/v2#x"}).error,
            "--backend-url takes the backend's origin alone, but it has a fragment (\"#...\"): "
            "https://api.example.com/v2#x");
  // A path with a trailing slash passes, so the refusals above come from the ? and # parts alone.
  EXPECT_TRUE(ParseCommandLine({"--backend-url", "https://api.example.com/v2/"}).error.empty());
}

}  // namespace
