/*
 * Boots the hub with carrom installed and gives the tests their means of driving it. Scenes are
 * opened through the navigator and stepped until it is idle; a match is set up by writing
 * LocalStorage first and loading the scene after, since the scene starts from what it finds there.
 * Taps and shots go in as pointer input at screen positions, while coins are laid out by setting
 * their state directly. The accessors look their objects up at each call, so a test gets the
 * current ones after a change of scene.
 */
#include "tests/carrom/carrom_fixture.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/menu/ui_manager.h"

#include <filesystem>

#include "app/frame/persistent_frame.h"
#include "app/launch/app_main.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "carrom/coins/coin_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/player_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/scenes/carrom_scenes.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/headless/snapshot.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "sdk/core/core.h"
#include "tests/support/picture.h"

namespace carrom::carromtest {

void CarromTest::SetUp() {
  PlovanSDK::Core::Reset();
  platform::Screen& screen = harness.engine().screen();
  // The screen's size is fixed before the first scene loads, so that nothing is laid out for
  // another size.
  screen.widthPixels = 1080;
  screen.heightPixels = 1920;
  screen.safeAreaPixels = {0, 0, 1080, 1920};
  // The installer is handed over before InstallHub runs, and Boot is registered before it is
  // loaded.
  hub::SetGameInstaller(InstallCarrom);
  hub::InstallHub();
  platform::SceneManager::Register("Boot", [](platform::Scene&) { hub::BuildPersistentFrame(); });
  ASSERT_TRUE(harness.engine().LoadNow("Boot"));
  harness.Step();
}

void CarromTest::TearDown() {
  // The installer and the session state are static and outlive the fixture; left in place, they
  // would leak into the next test.
  hub::SetGameInstaller({});
  hub::TQ_StatsData::ResetSessionState();
}

void CarromTest::Open(hub::CoreScene scene) {
  hub::YV_SceneManager::instance->LoadCoreScene(scene);
  Settle();
}

void CarromTest::Settle() {
  // One frame goes by before the navigator is asked, so that a load just requested has a chance to
  // start. The limit of 600 frames turns a navigation that never ends into a failed check instead
  // of a hang.
  harness.Step();
  for (int i = 0; i < 600 && hub::YV_SceneManager::instance->IsBusy(); ++i)
    harness.Step();
  ASSERT_FALSE(hub::YV_SceneManager::instance->IsBusy());
  harness.Step();
}

void CarromTest::SetUpRoom(int roomId, int foundIndex) {
  LocalStorage& storage = LocalStorage::getInstance();
  storage.isOnlineMatch = true;
  Carrom_OnlineRoomInfo room;
  room.roomId = roomId;
  room.roomCost = 500;
  room.roomPrize = 1000;
  storage.roomSelected = room;
  Menu().onlinePlayerName = "Rahul";
  // All eleven entries are the same, so any foundIndex from 0 to 10 gives the same picture and
  // name.
  Menu().usersList.assign(11, {looks::Avatars()[3], "Rahul"});
  Menu().foundPlayerIndex = foundIndex;
}

void CarromTest::OpenMatchFromTheMenu() {
  Menu().uiManager->showGameScreen();
  Settle();
}

std::string CarromTest::ActiveScene() const {
  const platform::Scene* scene = platform::SceneManager::GetActiveScene();
  return scene == nullptr ? std::string() : scene->name();
}

void CarromTest::StartMatch(GAME_MODE mode, bool freeStyle, const std::string& seating) {
  LocalStorage& storage = LocalStorage::getInstance();
  // The reset comes first, as it could wipe the mode and style set below it.
  storage.resetLocalStorage();
  storage.game_Mode = mode;
  storage.isFreeStyle = freeStyle;
  hub::TQ_StatsData::GuestName = "Player 2";
  // The navigator does not reload a scene on screen: a next match comes from the menu.
  if (ActiveScene() == "Game_Carrom") Open(hub::CoreScene::MainMenu_Carrom);
  Open(hub::CoreScene::Game_Carrom);
  ASSERT_EQ(ActiveScene(), "Game_Carrom");
  if (mode == GAME_MODE::LOCAL) {
    // The seating popup grows in after half a second.
    harness.StepSeconds(1.2);
    // The seating is the name of the object to tap. Other modes skip this step.
    TapNamed(seating);
  }
  ASSERT_TRUE(StepUntilReady());
}

// The condition is tested before each frame and once more after the last, so a condition already
// met costs no frame, and one met on the final frame still counts. The time is game time on the
// harness's clock.
bool CarromTest::StepUntil(const std::function<bool()>& done, double seconds) {
  const double end = harness.clock().Now() + seconds;
  while (harness.clock().Now() < end) {
    if (done()) return true;
    harness.Step();
  }
  return done();
}

bool CarromTest::StepUntilReady(double seconds) {
  return StepUntil(
      [] {
        // The referee may not exist yet while the scene comes up. A finished game counts as ready
        // too, as no shot would be waited for and the steps would run to the limit.
        const GameManager* referee = GameManager::instance.Get();
        return LocalStorage::getInstance().isGameOver ||
               (referee != nullptr && referee->IsWaitingForShot());
      },
      seconds);
}

GameManager& CarromTest::Referee() {
  return GameManager::instance.Checked();
}

PlayerManager& CarromTest::Players() {
  return Referee().playerManager.Checked();
}

DataManager& CarromTest::Menu() {
  return DataManager::instance.Checked();
}

StrikerController& CarromTest::Striker(TURN player) {
  StrikerController* striker = Referee().StrikerOf(player);
  // The method returns a reference, so it cannot use a fatal gtest assertion, which needs a void
  // function; throwing ends the test instead. Coin does the same, and its at() throws for an index
  // out of range.
  if (striker == nullptr) throw std::runtime_error("no striker");
  return *striker;
}

CoinController& CarromTest::Coin(int index) {
  platform::GameObject* coin = Referee().coinList.at(static_cast<std::size_t>(index)).Get();
  if (coin == nullptr) throw std::runtime_error("no coin " + std::to_string(index));
  return *coin->GetComponent<CoinController>();
}

void CarromTest::Snapshot(const std::string& name) {
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / name).string();
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
  // A blank or nearly blank picture holds only a few colours, so the count catches a screen that
  // was not drawn.
  EXPECT_GT(kvtest::DistinctColours(picture), 12) << name;
}

void CarromTest::Tap(platform::GameObject* element) {
  ASSERT_NE(element, nullptr);
  ASSERT_TRUE(element->activeInHierarchy()) << element->name();
  // Positions may be out of date after a change in the same frame; without a fresh layout the tap
  // could land where the element used to be.
  platform::UiSystem::Get().LayoutNow();
  harness.TapAt(element->transformAs<platform::RectTransform>().WorldRect().center());
}

void CarromTest::TapNamed(const std::string& name) {
  // An unknown name gives a null object, which Tap reports as a failed assertion.
  Tap(platform::GameObject::Find(name));
}

void CarromTest::PressEscape() {
  harness.engine().input().QueueKeyDown(platform::KeyCode::Escape);
  // The frame between press and release lets the game see the key go down before it comes up.
  harness.Step();
  harness.engine().input().QueueKeyUp(platform::KeyCode::Escape);
  harness.Step();
}

void CarromTest::Shoot(TURN player, platform::Vector3 aim, float pull, int frames) {
  const platform::Vector3 start = Striker(player).transform().position();
  // Only the direction of aim matters, since it is normalized; the pull alone sets the length.
  // From z -2.45 with aim {0, 0, 2} and a pull of 1, the drag ends at z -3.45.
  const platform::Vector3 back = start - aim.Normalized() * pull;
  harness.Drag(harness.ScreenPointOf(start), harness.ScreenPointOf(back), frames);
}

void CarromTest::PlaceCoin(int index, float x, float z) {
  CoinController& coin = Coin(index);
  coin.gameObject().SetActive(true);
  coin.isCoinActive = true;
  // Any of these left set from an earlier pot, reset or undo could let its routine go on with the
  // coin after it has been placed.
  coin.isTask1 = coin.isTask2 = coin.isResettingCoin = coin.isUndoing = false;
  coin.transform().SetLocalScale(coin.coinScale);
  if (auto* collider = coin.GetComponent<platform::Collider>()) collider->SetIsTrigger(false);
  platform::Transform& transform = coin.transform();
  transform.SetPosition({x, transform.position().y, z});
  // Taken after the move, so that the new place, and not the old one, becomes the coin's home.
  coin.coinPos = transform.position();
  if (auto* body = coin.GetComponent<platform::Rigidbody>()) body->SetVelocity({});
  // Brings the physics world up to the moved transform, so that the next contacts are worked out
  // at the new place.
  platform::Physics::SyncTransforms();
}

platform::Vector3 CarromTest::SetUpPot(int index, TURN player) {
  // The coin on the diagonal by the right pocket of the far side; the striker, from the right
  // end of its baseline, strikes it where the coin leaves for the pocket and glances off it.
  // Player 2's side is player 1's mirrored across the board's middle.
  const float side = player == TURN::PLAYER_2 ? -1.0f : 1.0f;
  const platform::Vector3 pocket{3.06f, 0, 3.06f * side};
  const platform::Vector3 toPocket = platform::Vector3{1, 0, side}.Normalized();
  // For player 1, 0.5 back along the diagonal puts the coin at about 2.71 on both axes. The
  // striker's centre at contact lies 0.35 further back, at about 2.46. From its baseline spot at x
  // 1.35, z -2.45, the aim is then about 1.11 across and 4.91 up the board.
  const platform::Vector3 coin = pocket - toPocket * 0.5f;
  PlaceCoin(index, coin.x, coin.z);
  StrikerController& striker = Striker(player);
  striker.strikerBaseMover->baseMoverSlider->SetValue(1.35f);
  const platform::Vector3 ghost = coin - toPocket * 0.35f;
  platform::Vector3 aim = ghost - platform::Vector3{1.35f, 0, -2.45f * side};
  aim.y = 0;
  return aim.Normalized();
}

void CarromTest::TakeOff(int index) {
  CoinController& coin = Coin(index);
  // Both the flag and the object are switched off, as code may look at either; PlaceCoin turns
  // both on again.
  coin.isCoinActive = false;
  coin.gameObject().SetActive(false);
}

// Counts every play of the clip that the audio system has on record, so a test after one
// particular sound should compare with an earlier count.
int CarromTest::Played(const std::string& clip) {
  int count = 0;
  for (const platform::PlayedClip& played : platform::AudioSystem::Find()->PlayedClips())
    count += played.name == clip ? 1 : 0;
  return count;
}

int CarromTest::LogCount(const std::string& line) {
  return harness.logs().Count(line);
}

}  // namespace carrom::carromtest
