// The menu's small widgets placed on their objects, the about view's version and privacy link,
// and the components nothing places, driven on the manual clock.
#include "app/ui_services/info_master.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/shop/auto_pilot_system.h"
#include "carrom/shop/marque_controller.h"
#include "carrom/shop/menu_widgets.h"
#include "carrom/shop/token_item.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/physics_board.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;

// Adds no state of its own: each test opens the menu or builds the canvas or board it needs.
class WidgetsTest : public CarromTest {};

TEST_F(WidgetsTest, TheMenuWidgetsMoveOnTheirObjects) {
  Open(hub::CoreScene::MainMenu_Carrom);
  harness.Step();
  // The tab backgrounds stretch in from nothing, without overshoot, over about 0.1 s.
  auto* tab = Menu().global_BottomBar->shopBg->gameObject().GetComponent<uiTabAnimate>();
  ASSERT_NE(tab, nullptr);
  // The menu has already run a frame, so the tab is switched off and on to restart its stretch.
  // The zero scale is read before any step, which means that enabling the tab must set it at once.
  tab->gameObject().SetActive(false);
  tab->gameObject().SetActive(true);
  EXPECT_EQ(tab->transform().localScale().x, 0);
  float peak = 0;
  // The largest scale over all frames is kept, because the final value alone would not reveal an
  // overshoot on the way.
  for (int i = 0; i < 60; ++i) {
    harness.Step();
    peak = std::max(peak, tab->transform().localScale().x);
  }
  EXPECT_NEAR(tab->transform().localScale().x, 1, 1e-3);
  EXPECT_LE(peak, 1.0f);
  // The reward button bobs on game time.
  GameObject& reward = Menu().global_Topbar->rewardButton.Checked();
  ASSERT_NE(reward.GetComponent<uiBobAnim>(), nullptr);
  const float before = reward.transform().localScale().x;
  harness.StepSeconds(0.07);
  EXPECT_NE(reward.transform().localScale().x, before);
  // Equal x and y show that the button grows and shrinks evenly instead of being stretched.
  EXPECT_NEAR(reward.transform().localScale().y, reward.transform().localScale().x, 1e-6);
}

TEST_F(WidgetsTest, TheAboutViewShowsTheVersionAndOpensThePrivacyPolicy) {
  Open(hub::CoreScene::MainMenu_Carrom);
  Menu().showAboutUsView();
  harness.StepSeconds(0.5);
  // The expected text is built from the application's own version, so the test needs no edit when
  // the version changes.
  EXPECT_EQ(GameObject::Find("AboutVersion")->GetComponent<platform::Text>()->text(),
            "Version: " + platform::Application::version());
  TapNamed("PrivacyButton");
  // The test device keeps the last URL it was asked to open, so the link can be checked without a
  // browser.
  EXPECT_EQ(platform::Device::Current().lastOpenedURL(), hub::InfoMaster::Instance()->privacyUrl);
  PressEscape();
}

TEST_F(WidgetsTest, ABlinkingTextFollowsRealTimeAndARunningMarqueeWraps) {
  GameObject* canvas = platform::MakeCanvas("TestCanvas", 0);
  platform::Text* label = platform::MakeText(canvas, "Line", "A long line that scrolls");
  auto* blink = label->gameObject().AddComponent<blinkingText>();
  // The widget fades through a canvas group that it is handed here; one is added if the label has
  // none.
  blink->canvasGroupComponent = &label->gameObject().GetOrAddComponent<platform::CanvasGroup>();
  auto* marquee = canvas->AddComponent<MarqueController>();
  marquee->text = label;
  harness.Step();
  const float width = label->preferredWidth();
  ASSERT_GT(width, 0);
  // Both limits are checked on every frame: the offset must wrap before it reaches the text's
  // width, and the blink must not fade below half.
  for (int i = 0; i < 90; ++i) {
    harness.Step();
    EXPECT_LT(marquee->scrollOffset(), width);
    EXPECT_GE(blink->canvasGroupComponent->alpha(), 0.5f);
  }
  EXPECT_NE(GameObject::Find("MarqueClone"), nullptr);
  // No step follows, so disabling the widget must itself restore full opacity; otherwise the text
  // could stay half faded.
  blink->SetEnabled(false);
  EXPECT_EQ(blink->canvasGroupComponent->alpha(), 1);
}

TEST_F(WidgetsTest, ATokenGlidesIntoAPocketAndTheAutoPilotFindsClearLines) {
  kvtest::TestBoard board = kvtest::TestBoard::Build();
  GameObject* token = board.AddDisc("Token", 2.4f, 2.4f, kvtest::TestBoard::kCoinRadius, 1,
                                    board.coinMaterial, "Coin");
  auto* item = token->AddComponent<TokenItem>();
  // Sends the token diagonally outward from (2.4, 2.4), towards the corner pocket.
  token->GetComponent<platform::Rigidbody>()->SetVelocity({2, 0, 2});
  ASSERT_TRUE(StepUntil([&] { return item->gliding(); }, 3));
  // Taken on the frame where the glide is first seen, as the base for the shrink: by the end the
  // scale must have dropped to 1/1.2 of it, about 83 percent.
  const platform::Vector3 scale = token->transform().localScale();
  // As a trigger the gliding token no longer collides with other pieces.
  EXPECT_TRUE(token->GetComponent<platform::Collider>()->isTrigger());
  harness.StepSeconds(0.6);
  EXPECT_FALSE(item->gliding());
  EXPECT_NEAR(token->transform().localScale().x, scale.x / 1.2f, 0.02f);

  // Pockets tagged "Pocket" that a cast can reach.
  for (GameObject* pocket : board.pockets)
    pocket->SetTag("Pocket");
  GameObject* free =
      board.AddDisc("Free", 1, 1, kvtest::TestBoard::kCoinRadius, 1, board.coinMaterial, "Coin");
  // No physics step runs between placing the disc and searching, so its position is handed to the
  // physics world here for the casts to find it.
  platform::Physics::SyncTransforms();
  GameObject* host = platform::CreateGameObject("AutoPilot");
  auto* pilot = host->AddComponent<AutoPilotSystem>();
  for (GameObject* pocket : board.pockets)
    pilot->pocketList.emplace_back(&pocket->transform());
  // Only the free disc is listed, not the pocketed token, so every line found must name it.
  pilot->tokenList.emplace_back(&free->transform());
  pilot->findAutoShot({0, 0, -2});
  // Stops the test when nothing was found, since the loop below would otherwise pass without
  // checking a single line.
  ASSERT_FALSE(pilot->tokenPockets.empty());
  for (const TokenPocket& line : pilot->tokenPockets) {
    EXPECT_GT(line.distance, 0);
    EXPECT_EQ(line.whichToken.Get(), &free->transform());
  }
}

}  // namespace
}  // namespace carrom::carromtest
