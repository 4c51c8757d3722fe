#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hub {

// What the kivanta command line asks for. Flags come in any order.
//   kivanta [--data-dir DIR] [--backend-url URL]                 the game in a window
//   ... [--standalone-clients]   also the standalone configuration, time and analytics clients
//   ... [--deep-link URL]        the link the game was opened with ("kivanta://i?c=CODE")
//   kivanta --headless --run-for SECONDS [--data-dir DIR] ...    no window, real-time pace
//   kivanta --snapshot SCENE OUT.png [--data-dir DIR] [--after SECONDS]
//   kivanta --scene SCENE [--headless --run-for SECONDS] [--data-dir DIR]
//                                  a scene no player path reaches, opened alone (developers, tests)
struct LaunchOptions {
  std::string dataDir;             // empty: the user's data folder
  std::string backendUrl;          // empty: KIVANTA_BACKEND_URL, else offline
  bool standaloneClients = false;  // placed on the splash
  std::string deepLink;            // empty: the game was not opened through a link
  bool headless = false;
  std::optional<double> runFor;
  std::string snapshotScene;
  std::string snapshotPath;
  double snapshotAfter = 1.0;
  std::string scene;  // --scene: opened directly, without the splash's start-up
  bool help = false;
};

struct ParsedCommandLine {
  LaunchOptions options;
  std::string error;  // non-empty when the command line cannot be used
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace hub
