// The bonus cards' stored clocks, which a damaged store or a moved device can make anything: the
// input's first line is stored as "HOURLY_BONUS_TIME", its second as "DAILY_BONUS_TIME" (texts),
// its third read as the float "inapptimer" (0 when it does not read) and its fourth as the
// claimed flags of the five cards (one character each). The carrom menu is then opened, the
// bonus popup set up and its free card tapped, with the clocks running a little.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/menu/data_manager.h"
#include "carrom/scenes/carrom_scenes.h"
#include "carrom/shop/reward_manager.h"
#include "carrom/shop/timer_master_controller.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/core/core.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using platform::PlayerPrefs;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (lines.size() < 4) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text = text.substr(end + 1);
  }
  lines.resize(4);
  return lines;
}

float FloatOf(std::string_view text) {
  float value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  return read.ec == std::errc() ? value : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = Lines(kvfuzz::AsText(data, size));
  kvfuzz::FuzzRun run({.audio = true, .ui = true});
  PlovanSDK::Core::Reset();
  hub::TQ_StatsData::ResetSessionState();
  PlayerPrefs::SetString(carrom::Constants::HOURLY_BONUS_TIME, lines[0]);
  PlayerPrefs::SetString(carrom::Constants::DAILY_BONUS_TIME, lines[1]);
  PlayerPrefs::SetFloat(carrom::Constants::IN_APP_TIMER_KEY, FloatOf(lines[2]));
  for (std::size_t i = 0; i < lines[3].size() && i < 5; ++i) {
    carrom::LocalStorage::getInstance().setRewardItemClaimed(lines[3].substr(i, 1),
                                                             static_cast<int>(i));
  }
  carrom::BuildMainMenuCarromScene();
  run.Step();
  run.Step();
  auto* rewards = carrom::DataManager::instance->gameObject().GetComponent<carrom::RewardManager>();
  kvfuzz::Check(rewards != nullptr, "the menu has no bonus cards");
  rewards->setupRewardsView();
  const platform::Button* free = rewards->rewardItemsList[0].collectBtn.Get();
  kvfuzz::Check(free != nullptr && free->interactable(), "the free card is not offered");
  const int before = hub::TQ_StatsData::Coins();
  const bool cooling = carrom::LocalStorage::getInstance().inAppTimer > 0;
  rewards->rewardCardAction(0);
  const int after = hub::TQ_StatsData::Coins();
  kvfuzz::Check(after == before || (!cooling && after == before + 500),
                "the free card paid something other than its coins");
  for (int frame = 0; frame < 5; ++frame)
    run.Step(600);
  for (const carrom::RewardItem& card : rewards->rewardItemsList) {
    const platform::Text* left = card.txtCollected.Get();
    kvfuzz::Check(left != nullptr && left->text().size() < 40, "a countdown text ran away");
  }
  return 0;
}
