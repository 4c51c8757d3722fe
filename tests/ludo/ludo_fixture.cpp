/*
 * Runs the app with Ludo installed on a harness clock and gives tests the means to drive it. SetUp
 * resets the shared stores, installs the game and boots the persistent frame; a test then opens a
 * scene, taps or lays pegs, and steps frames until a condition holds. Taps go to elements found by
 * name and path, while results are read from the game manager, the store and the peg registry.
 * Engine, and the helpers built on it, need a running Ludo game, so StartGame or Open comes first.
 */
#include "tests/ludo/ludo_fixture.h"

#include "app/frame/persistent_frame.h"
#include "app/launch/app_main.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "ludo/board/ludo_peg_container.h"
#include "ludo/board/ludo_peg_controller.h"
#include "ludo/board/ludo_peg_location_manager.h"
#include "ludo/board/peg_rules.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/scenes/ludo_scenes.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_system.h"
#include "sdk/core/core.h"

namespace ludo::ludotest {

// The child may itself be hidden: TapManualDice gets its parent this way before showing it, and
// MovablePegs tests the result for being active.
platform::GameObject* FindUnder(const std::string& name, const std::string& path) {
  platform::GameObject* element = platform::GameObject::Find(name);
  if (element == nullptr) return nullptr;
  platform::Transform* child = element->transform().Find(path);
  return child != nullptr ? &child->gameObject() : nullptr;
}

void LudoTest::SetUp() {
  Ludo_LocalStorage::ResetForTests();
  PlovanSDK::Core::Reset();
  // The analytics module draws its session id when it is made: made here, as the app's start
  // makes it, it takes nothing from the random source of a game a test seeds.
  PlovanSDK::Core::Analytics();
  platform::Screen& screen = harness.engine().screen();
  screen.widthPixels = 1080;
  screen.heightPixels = 1920;
  screen.safeAreaPixels = {0, 0, 1080, 1920};
  hub::SetGameInstaller(InstallLudo);
  hub::InstallHub();
  // Comes before the boot so that a test can change stored state the frame reads while it is
  // built, as the removed-ads tests do.
  BeforeBoot();
  platform::SceneManager::Register("Boot", [](platform::Scene&) { hub::BuildPersistentFrame(); });
  ASSERT_TRUE(harness.engine().LoadNow("Boot"));
  harness.Step();
}

// The installer, session state and store outlive a test, so they are cleared for the next one. The
// harness is a member and is destroyed only after this has run.
void LudoTest::TearDown() {
  hub::SetGameInstaller({});
  hub::TQ_StatsData::ResetSessionState();
  Ludo_LocalStorage::ResetForTests();
}

void LudoTest::Open(hub::CoreScene scene) {
  hub::YV_SceneManager::instance->LoadCoreScene(scene);
  Settle();
}

void LudoTest::StartGame(Ludo_NUMBER_OF_PLAYERS players) {
  // Set before the scene opens, because the game takes its seats from the store as it starts.
  // Computer seats have to be set before this call for the same reason.
  Ludo_LocalStorage::getInstance().playerNumber = players;
  Open(hub::CoreScene::Game_Ludo);
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  // The manager may not exist in the first frames, hence the null check. A failed assertion here
  // leaves only this helper; the calling test goes on.
  ASSERT_TRUE(StepUntil([] {
    const Ludo_GameManager* engine = Ludo_GameManager::instance.Get();
    return engine != nullptr && !engine->isGameStarting;
  })) << harness.logs().Dump();
  ASSERT_EQ(Phase(), TurnPhase::AWAITING_ROLL);
}

void LudoTest::Settle() {
  harness.Step();
  // The limit of 600 frames turns a scene change that hangs into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 600 && hub::YV_SceneManager::instance->IsBusy(); ++i)
    harness.Step();
  ASSERT_FALSE(hub::YV_SceneManager::instance->IsBusy());
  harness.Step();
}

std::string LudoTest::ActiveScene() const {
  const platform::Scene* scene = platform::SceneManager::GetActiveScene();
  return scene == nullptr ? std::string() : scene->name();
}

Ludo_GameManager& LudoTest::Engine() {
  return Ludo_GameManager::instance.Checked();
}

TurnPhase LudoTest::Phase() {
  return Engine().turnCycle().phase();
}

Ludo_TURN LudoTest::SeatInTurn() {
  return Ludo_LocalStorage::getInstance().currentPlayerTurn;
}

Ludo_Peg_Controller& LudoTest::Peg(const std::string& name) {
  // Also the pegs of a seat that left, whose container is hidden.
  for (Ludo_Peg_Controller* peg : platform::FindObjectsOfType<Ludo_Peg_Controller>(true)) {
    if (peg->gameObject().name() == name) return *peg;
  }
  // A reference cannot stand for a missing peg, so a misspelt name ends the test here.
  throw std::runtime_error("no peg " + name);
}

void LudoTest::Tap(platform::GameObject* element) {
  ASSERT_NE(element, nullptr);
  ASSERT_TRUE(element->activeInHierarchy()) << element->name();
  // Layout is brought up to date before the rectangle is read, since an element shown in this same
  // frame, such as a manual dice button, may not have its place yet.
  platform::UiSystem::Get().LayoutNow();
  harness.TapAt(element->transformAs<platform::RectTransform>().WorldRect().center());
}

void LudoTest::TapDice() {
  // The seat's number is part of the element's name: PLAYER_4 gives diceP4.
  const int seat = static_cast<int>(SeatInTurn());
  Tap(FindUnder("diceP" + std::to_string(seat), "DiceButton"));
}

void LudoTest::TapPeg(const std::string& name) {
  Tap(FindUnder(name, "Canvas/PegClicked"));
}

void LudoTest::TapManualDice(int value) {
  platform::GameObject* parent = FindUnder("LudoCanvas", "diceManualButtons");
  ASSERT_NE(parent, nullptr);
  parent->SetActive(true);
  Tap(FindUnder("LudoCanvas", "diceManualButtons/ManualDice" + std::to_string(value)));
  // Hidden again even when the tap fails, because an assertion inside Tap returns from Tap alone.
  parent->SetActive(false);
}

void LudoTest::PressEscape() {
  // Press and release go into separate frames, so the game sees the key held for one frame.
  harness.engine().input().QueueKeyDown(platform::KeyCode::Escape);
  harness.Step();
  harness.engine().input().QueueKeyUp(platform::KeyCode::Escape);
  harness.Step();
}

// The condition is tested before each frame, so one that already holds costs no time. The last
// test after the loop covers the frame that reached the deadline, which is measured in game time.
bool LudoTest::StepUntil(const std::function<bool()>& done, double seconds) {
  const double end = harness.clock().Now() + seconds;
  while (harness.clock().Now() < end) {
    if (done()) return true;
    harness.Step();
  }
  return done();
}

// A phase that is already settled counts, so this returns without a step if the action before it
// has not yet changed the phase.
bool LudoTest::StepUntilSettled(double seconds) {
  return StepUntil(
      [] {
        const TurnPhase phase = Phase();
        return phase == TurnPhase::AWAITING_ROLL || phase == TurnPhase::AWAITING_PEG ||
               phase == TurnPhase::OVER;
      },
      seconds);
}

// Takes 0 to 57 steps and keeps the count, the two flags and the position in agreement. Steps
// follow the colour's own path, so the same tile has different counts: tile 9 is red's step 48 and
// blue's step 9.
void LudoTest::LayPeg(const std::string& name, int steps) {
  Ludo_Peg_Controller& peg = Peg(name);
  Ludo_GameManager& engine = Engine();
  peg.pegCurrentValue = steps;
  peg.isPegInHouse = steps == 0;
  peg.hasReached = steps == 57;
  platform::Vector3 place = peg.pegHomePosition;
  if (steps > 0) {
    const int tile = PathTile(peg.pegColor, steps);
    const platform::Vector2 ground =
        engine.tilesTranformList[static_cast<std::size_t>(tile)]->anchoredPosition();
    // The board is laid out flat: the tile's y becomes the world z, and the peg keeps the height
    // it has at home.
    place = {ground.x, peg.pegHomePosition.y, ground.y};
  }
  peg.pegCurrentPosition = place;
  peg.SetPosition(place);
  // Runs last, because it arranges the colour's pegs from the values set above.
  engine.pegLocationManager->startPegCheck(peg.pegColor);
}

std::vector<std::string> LudoTest::MovablePegs() {
  std::vector<std::string> names;
  for (const char* colour : {"red", "green", "yellow", "blue"}) {
    for (int i = 1; i <= 4; ++i) {
      const std::string name = colour + std::to_string(i);
      const platform::GameObject* marker = FindUnder(name, "ActivePeg");
      // The marker counts only when it is visible, so a peg whose parents are hidden is left out.
      // Names come out by colour, then number.
      if (marker != nullptr && marker->activeInHierarchy()) names.push_back(name);
    }
  }
  return names;
}

std::vector<int> LudoTest::AllSteps() {
  std::vector<int> steps;
  // The fixed registry order lets two matches be compared list by list.
  for (const auto& peg : Engine().pegLocationManager->pegsList)
    steps.push_back(peg->pegCurrentValue);
  return steps;
}

int LudoTest::Played(const std::string& clip) {
  int count = 0;
  for (const platform::PlayedClip& played : platform::AudioSystem::Find()->PlayedClips())
    count += played.name == clip ? 1 : 0;
  return count;
}

int LudoTest::HandOvers() const {
  // An extra turn raises the number too, so a change shows a new turn even when the seat stays the
  // same.
  return Engine().turnCycle().handOver();
}

}  // namespace ludo::ludotest
