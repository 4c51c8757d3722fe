/*
 * Walks through the hub in a single run and takes a picture of each screen on the way. Time is
 * stepped before each picture so that opening movements are over, and each screen is closed before
 * the next is opened from the hub.
 */
#include <gtest/gtest.h>

#include "app/profile/tq_stats_data.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

using HubSnapshotTest = HubTest;

// Pictures of the hub's screens for review, in the build's snapshot folder.
TEST_F(HubSnapshotTest, TheHubScreensAsAPlayerSeesThem) {
  WriteSavedGame(Difficulty::Medium, 205);
  // Two of the three Easy levels that Medium asks for, so the chooser is pictured with a task
  // partly done.
  TQ_StatsData::SetEasyLevelOn(2);
  OpenHub();
  harness.StepSeconds(0.5);
  Snapshot("hub_home");

  Tap("PlayButton");
  harness.StepSeconds(0.3);
  Snapshot("hub_mode_chooser");
  Tap("ModesCloseButton");

  Tap("MeTab");
  harness.StepSeconds(0.5);
  Tap("ReferralToggle");
  harness.StepSeconds(0.3);
  Snapshot("hub_me_menu");

  Tap("SettingsRow");
  harness.StepSeconds(0.5);
  Snapshot("hub_settings");
  Tap("SettingsCloseButton");

  Tap("HowToPlayRow");
  harness.StepSeconds(0.3);
  Snapshot("hub_how_to_play");
  Tap("HowToCloseButton");

  Tap("SignInButton");
  harness.StepSeconds(0.3);
  Tap("LoginButton");
  harness.StepSeconds(0.3);
  Snapshot("hub_sign_in");
  Tap("LoginCloseButton");

  Tap("AwardsTab");
  harness.StepSeconds(0.5);
  Snapshot("hub_awards");

  Tap("HomeTab");
  Tap("PlayButton");
  Tap("ExpertInfoButton");
  // Waits for navigation to finish before the half second that lets the picture come to rest.
  Settle();
  harness.StepSeconds(0.5);
  Snapshot("hub_expert_info");
}

}  // namespace
}  // namespace hub::hubtest
