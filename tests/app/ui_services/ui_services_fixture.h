/*
 * Sets up an engine harness for UI tests: a 1080 by 1920 screen, silent audio and the sounds
 * preference switched on. The managers object comes last, because its services are added on top of
 * that setup. A derived fixture can hold that step back and call it later.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/frame/yv_managers.h"
#include "app/profile/pref_bool.h"
#include "app/ui_services/ui_services_setup.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/harness.h"

namespace uiservices_test {

// The persistent managers object with every UI service on it, on a phone-sized screen, with
// silent audio and the Sudoku sounds on.
class UiServicesTest : public ::testing::Test {
 protected:
  // With false, managers stays null until BuildServices is called.
  explicit UiServicesTest(bool buildServices = true) {
    uitest::SetScreen(harness, 1080, 1920);
    harness.engine().AddService(std::make_unique<platform::AudioSystem>(
        harness.engine(), platform::AudioOptions{platform::AudioDriverChoice::Silent}));
    platform::UiSystem::Get();
    hub::PrefBool::SetBool("sounds", true);
    if (buildServices) BuildServices();
  }

  // The closing step runs a frame before the test body goes on.
  void BuildServices() {
    managers = platform::CreateGameObject("YV_Managers");
    managers->AddComponent<hub::YV_Managers>();
    hub::AddUiServices(managers);
    harness.Step();
  }

  platform::AudioSystem& audio() { return *platform::AudioSystem::Find(); }
  // Counts exact name matches over the whole played list.
  int PlaysOf(const std::string& clipName) {
    int count = 0;
    for (const platform::PlayedClip& played : audio().PlayedClips()) {
      if (played.name == clipName) ++count;
    }
    return count;
  }

  kvtest::Harness harness;
  platform::GameObject* managers = nullptr;
};

}  // namespace uiservices_test
