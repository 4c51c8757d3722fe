// A match on the scene: set-up, shots through the pointer, the turn cycle on the manual clock.
#include "carrom/coins/coin_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/player_manager.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

std::string BannerText(const platform::Handle<GameInfoBanner>& banner) {
  const GameInfoBanner* live = banner.Get();
  if (live == nullptr || !live->isBannerShown) return {};
  return live->msgText->text();
}

class MatchTest : public CarromTest {};

TEST_F(MatchTest, AnEmptyShotPassesTheTurnAndTurnsTheViewToThePlayerOpposite) {
  StartMatch(GAME_MODE::LOCAL);
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
  Shoot(TURN::PLAYER_1, {1, 0, 0}, 0.5f);
  EXPECT_EQ(LogCount("Thrust Value :6000"), 1) << "a pull of 0.5 shoots with 6000";
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_2);
  EXPECT_EQ(BannerText(Referee().gameInfoBanner), "Player 2 is playing now");
  EXPECT_NEAR(Referee().mainPanel->transform().localEulerAngles().z, 180, 0.01f);
}

}  // namespace
}  // namespace carrom::carromtest
