#include "app/launch/app_main.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

#include "app/frame/persistent_frame.h"
#include "app/hub/hub_menu_scenes.h"
#include "app/launch/command_line.h"
#include "app/navigation/scene_table.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/scenes/hub_scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/system_facts.h"
#include "platform/headless/snapshot.h"
#include "platform/host/run_loop.h"
#include "platform/host/services.h"
#include "platform/host/window_host.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/invite/invite_module.h"
#include "sdk/player_data/player_data_definition.h"
#include "sdk/player_data/player_data_module.h"
#include "sudoku/scenes/sudoku_game_scene.h"
#include "sudoku/screens/stats_screens.h"

namespace hub {
namespace {

constexpr char kFirstScene[] = "Splash";

std::function<void()>& GameInstaller() {
  static std::function<void()> installer;
  return installer;
}
constexpr int kSnapshotWidth = 1080;
constexpr int kSnapshotHeight = 1920;

// Fills an empty dataDir in place, so the caller's settings use the same resolved path. The folder
// is made before the log is opened, since log.txt lives inside it.
bool PrepareDataDir(std::string& dataDir) {
  if (dataDir.empty()) dataDir = platform::system_facts::DefaultDataPath();
  std::string error;
  if (!platform::system_facts::EnsurePrivateFolder(dataDir, &error)) {
    std::fprintf(stderr, "kivanta: cannot use the data folder %s: %s\n", dataDir.c_str(),
                 error.c_str());
    return false;
  }
  platform::Log::OpenFile(dataDir + "/log.txt");
  return true;
}

// An environment setting read by parse; a value parse does not know is reported and left out.
template <typename Parse>
auto EnvironmentSetting(const char* name, Parse parse, const char* known)
    -> decltype(parse(std::string_view())) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  auto parsed = parse(value);
  if (!parsed) platform::Log::Warning(std::string(name) + " is " + known + "; it is left out");
  return parsed;
}

platform::TestAdNetworkSettings AdSettingsFromEnvironment() {
  platform::TestAdNetworkSettings ads;
  if (const auto consent = EnvironmentSetting(
          "KIVANTA_ADS_CONSENT", platform::ParseAdConsentSetting, "ask, given or refused")) {
    ads.consent = *consent;
  }
  if (const auto fill =
          EnvironmentSetting("KIVANTA_ADS_FILL", platform::ParseAdFillSetting, "yes or no")) {
    ads.fill = *fill;
  }
  return ads;
}

// The command line wins over the environment. With neither set the result is an empty origin.
std::string BackendOrigin(const LaunchOptions& options) {
  if (!options.backendUrl.empty()) return options.backendUrl;
  const char* setting = std::getenv("KIVANTA_BACKEND_URL");
  return setting != nullptr ? setting : "";
}

int RunGame(LaunchOptions options) {
  const std::string origin = BackendOrigin(options);
  if (const auto problem = PlovanSDK::BackendOriginProblem(origin)) {
    std::fprintf(stderr,
                 "kivanta: KIVANTA_BACKEND_URL takes the backend's origin alone, but %s: %s\n",
                 problem->c_str(), origin.c_str());
    return 2;
  }
  if (!PrepareDataDir(options.dataDir)) return 1;
  platform::Engine engine;
  platform::ServiceSettings settings;
  settings.dataDir = options.dataDir;
  settings.testAds = AdSettingsFromEnvironment();
  // With no one at the screen, a link opens nothing on the desktop.
  if (options.headless) settings.openUrl = platform::KeepLinksOnly;
  platform::InstallServices(engine, settings);
  InstallHub();
  PlovanSDK::SetBackendOrigin(origin);
  SetStandaloneClientsOnSplash(options.standaloneClients);
  TakeLaunchLink(options);
  if (!engine.LoadNow(kFirstScene)) return 1;
  if (options.headless) {
    platform::RunHeadless(engine, *options.runFor);
    return 0;
  }
  platform::WindowHost window(engine);
  if (!window.Open()) return 1;
  window.Run();
  return 0;
}

// Opens a scene as the player would meet it there, without the splash's start-up (so no SDK
// host): the persistent frame, then the scene, a tab scene over the hub; the navigator takes it
// as its current scene with no history. False, said on stderr, for a name no builder is
// registered under or a scene that fails to load.
bool OpenSceneDirectly(platform::Engine& engine, const std::string& name,
                       const std::function<void()>& step) {
  if (!platform::SceneManager::IsRegistered(name)) {
    std::fprintf(stderr, "kivanta: %s is no registered scene\n", name.c_str());
    return false;
  }
  const bool is_tab = SceneTable::Shared().IsTabScene(name);
  BuildPersistentFrame();
  const std::string core = is_tab ? "MainMenu" : name;
  if (!engine.LoadNow(core)) return false;
  if (is_tab) {
    auto tab = platform::SceneManager::LoadSceneAsync(name, platform::LoadSceneMode::Additive);
    for (int i = 0; i < 60 && !tab.IsDone(); ++i)
      step();
    if (tab.Failed() || !tab.IsDone()) return false;
  }
  step();  // the navigator starts
  if (YV_SceneManager* navigator = YV_SceneManager::instance.Get()) {
    navigator->AdoptOpenScenes(core, is_tab ? name : std::string());
  }
  return true;
}

// A scene no player path reaches, opened alone with the game's services: then the window or
// the headless loop runs as for the game.
int RunScene(LaunchOptions options) {
  if (!PrepareDataDir(options.dataDir)) return 1;
  platform::Engine engine;
  platform::ServiceSettings settings;
  settings.dataDir = options.dataDir;
  settings.testAds = AdSettingsFromEnvironment();
  if (options.headless) settings.openUrl = platform::KeepLinksOnly;
  platform::InstallServices(engine, settings);
  InstallHub();
  if (!OpenSceneDirectly(engine, options.scene, [&engine] { engine.Step(); })) return 1;
  if (options.headless) {
    platform::RunHeadless(engine, *options.runFor);
    return 0;
  }
  platform::WindowHost window(engine);
  if (!window.Open()) return 1;
  window.Run();
  return 0;
}

// The scene as the player would see it, opened directly over the persistent frame and stepped
// on a manual clock. A tab scene opens over the hub, as it does in the app.
int RunSnapshot(const LaunchOptions& options) {
  std::string data_dir = options.dataDir;
  std::unique_ptr<std::filesystem::path> scratch;
  if (data_dir.empty()) {
    // Never the player's own data: a snapshot must not leave a trace in a real profile.
    std::string pattern = (std::filesystem::temp_directory_path() / "kivanta-snapshot-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "kivanta: cannot make a scratch data folder\n");
      return 1;
    }
    scratch = std::make_unique<std::filesystem::path>(pattern);
    data_dir = pattern;
  }
  int status = 1;
  {
    platform::ManualClock clock;
    platform::EngineOptions engine_options;
    engine_options.clock = &clock;
    platform::Engine engine(engine_options);
    engine.screen().widthPixels = kSnapshotWidth;
    engine.screen().heightPixels = kSnapshotHeight;
    engine.screen().safeAreaPixels = {0, 0, kSnapshotWidth, kSnapshotHeight};
    platform::ServiceSettings settings;
    settings.dataDir = data_dir;
    settings.audio = platform::AudioDriverChoice::Silent;
    settings.secureBackend = platform::SecureStore::Backend::File;
    settings.openUrl = platform::KeepLinksOnly;
    // No consent form and no ads over the screen being pictured.
    settings.testAds.consent = platform::TestAdConsent::Given;
    settings.testAds.fill = false;
    platform::InstallServices(engine, settings);
    InstallHub();

    const auto step = [&clock, &engine] {
      clock.Advance(1.0 / 60);
      engine.Step();
    };
    if (OpenSceneDirectly(engine, options.snapshotScene, step)) {
      const int frames = std::max(1, static_cast<int>(options.snapshotAfter * 60 + 0.5));
      for (int i = 0; i < frames; ++i)
        step();
      status =
          platform::RenderSnapshotPng(engine, options.snapshotPath, kSnapshotWidth, kSnapshotHeight)
              ? 0
              : 1;
    }
  }
  if (scratch != nullptr) {
    std::error_code ignored;
    std::filesystem::remove_all(*scratch, ignored);
  }
  return status;
}

}  // namespace

void InstallHub() {
  TQ_StatsData::ResetSessionState();
  // The SDK raises the profile's syncing flag while it copies server values into its keys.
  PlovanSDK::PlayerDataDefinition::SetSyncingFlagHook(
      [](bool syncing) { TQ_StatsData::IS_SYNCING_SERVER = syncing; });
  // Every synced profile write reaches the SDK's player data, and through it the server.
  TQ_StatsData::SetMirrorHook([](const std::string& key, const SyncedValue& value) {
    std::visit([&key](const auto& v) { PlovanSDK::Core::PlayerData().Set(key, v); }, value);
  });
  RegisterHubScenes();
  // The games' own scenes replace their placeholders.
  RegisterSudokuGameScene();
  RegisterStatsScenes();
  RegisterHubMenuScenes();
  if (GameInstaller()) GameInstaller()();
}

void SetGameInstaller(std::function<void()> installer) {
  GameInstaller() = std::move(installer);
}

void TakeLaunchLink(const LaunchOptions& options) {
  if (!options.deepLink.empty()) PlovanSDK::InviteModule::HandleDeepLink(options.deepLink);
}

int RunKivanta(const std::vector<std::string>& arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "kivanta: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (!parsed.options.snapshotScene.empty()) return RunSnapshot(parsed.options);
  if (!parsed.options.scene.empty()) return RunScene(parsed.options);
  return RunGame(parsed.options);
}

}  // namespace hub
