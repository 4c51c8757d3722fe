/*
 * Turns the argument list into LaunchOptions, or into an error text when it cannot be used. One
 * pass reads the flags, each taking its values from the arguments right after it. The checks on
 * pairs of flags come after the loop, since a pair is known only once every argument is read. The
 * first problem ends the parse, so options returned with an error may be half filled.
 */
#include "app/launch/command_line.h"

#include <charconv>
#include <cmath>

#include "sdk/core/backend_origin.h"

namespace hub {
namespace {
// The whole text must be the number: "2.5" gives 2.5, while "2.5s" stops short of end and is
// refused, as is an empty text. from_chars also reads "inf" and "nan", so the finite check is
// needed.
bool ParseSeconds(const std::string& text, double& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto result = std::from_chars(begin, end, value);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(value) && value >= 0;
}
}  // namespace

std::string UsageText() {
  return "usage:\n"
         "  kivanta [--data-dir DIR] [--backend-url URL] [--standalone-clients]\n"
         "          [--deep-link URL]\n"
         "  kivanta --headless --run-for SECONDS [--data-dir DIR] [--backend-url URL]\n"
         "          [--standalone-clients] [--deep-link URL]\n"
         "  kivanta --snapshot SCENE OUT.png [--data-dir DIR] [--after SECONDS]\n"
         "  kivanta --scene SCENE [--headless --run-for SECONDS] [--data-dir DIR]\n"
         "          (a scene opened alone, without the start-up: for developers and tests)\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  LaunchOptions& options = parsed.options;
  auto fail = [&](std::string message) {
    parsed.error = std::move(message);
    return parsed;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Moves i onto the value, so the loop's own step then goes past it. The next argument is taken
    // as it stands, even one that starts with dashes.
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) return false;
      into = arguments[++i];
      return true;
    };
    std::string text;
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on after this flag, so a later bad argument still gives an error.
      options.help = true;
    } else if (flag == "--data-dir") {
      if (!value(options.dataDir) || options.dataDir.empty()) return fail("--data-dir needs DIR");
    } else if (flag == "--backend-url") {
      if (!value(options.backendUrl)) return fail("--backend-url needs URL");
      if (const auto problem = PlovanSDK::BackendOriginProblem(options.backendUrl)) {
        return fail("--backend-url takes the backend's origin alone, but " + *problem + ": " +
                    options.backendUrl);
      }
    } else if (flag == "--standalone-clients") {
      options.standaloneClients = true;
    } else if (flag == "--deep-link") {
      if (!value(options.deepLink) || options.deepLink.empty())
        return fail("--deep-link needs URL");
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--run-for") {
      double seconds = 0;
      if (!value(text) || !ParseSeconds(text, seconds)) return fail("--run-for needs SECONDS");
      // Held as an optional so that "--run-for 0" counts as given: the checks below test whether
      // it is set, not its value.
      options.runFor = seconds;
    } else if (flag == "--after") {
      if (!value(text) || !ParseSeconds(text, options.snapshotAfter)) {
        return fail("--after needs SECONDS");
      }
    } else if (flag == "--snapshot") {
      // The && fixes the order: SCENE is read first, then the path.
      if (!value(options.snapshotScene) || !value(options.snapshotPath)) {
        return fail("--snapshot needs SCENE and OUT.png");
      }
    } else if (flag == "--scene") {
      if (!value(options.scene) || options.scene.empty()) return fail("--scene needs SCENE");
    } else {
      return fail("unknown argument: " + flag);
    }
  }
  // Together with the next check this ties the two flags: without an error, headless is true
  // exactly when runFor is set.
  if (options.headless && !options.runFor) return fail("--headless needs --run-for SECONDS");
  if (options.runFor && !options.headless) return fail("--run-for goes with --headless");
  if (!options.snapshotScene.empty() && options.headless) {
    return fail("--snapshot runs on its own, without --headless");
  }
  if (!options.snapshotScene.empty() && options.standaloneClients) {
    return fail("--standalone-clients goes with the window or --headless, not --snapshot");
  }
  if (!options.snapshotScene.empty() && !options.deepLink.empty()) {
    return fail("--snapshot runs on its own, without --deep-link");
  }
  if (!options.scene.empty() && !options.snapshotScene.empty()) {
    return fail("--scene and --snapshot each open a scene: use one of them");
  }
  if (!options.scene.empty() && options.standaloneClients) {
    return fail("--scene opens the scene alone, without --standalone-clients");
  }
  if (!options.scene.empty() && !options.deepLink.empty()) {
    return fail("--scene opens the scene alone, without --deep-link");
  }
  return parsed;
}

}  // namespace hub
