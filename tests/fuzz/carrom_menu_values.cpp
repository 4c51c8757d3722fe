// The stored and received values the carrom menu reads, over the whole menu built as the game
// builds it: the campaign progress and stars, the equipped striker and pucks, the sound setting,
// the server's avatar id, the update text and a level card's number. The input's NUL-separated
// parts are, in order: basic progress, stars of level 1, equipped striker, equipped pucks,
// avatar id (each a decimal number), the "settings_sfx" text, the update description, the text
// on a card. Whatever they hold: the menu opens every screen and both maps, a page never draws
// more than twelve cards, the page texts keep their form, and a card's number reads back or
// counts as none.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/menu/campaign_map.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/level_cards.h"
#include "carrom/menu/popup_manager.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

int Number(const std::vector<std::string_view>& parts, std::size_t index) {
  if (index >= parts.size()) return 0;
  int value = 0;
  std::from_chars(parts[index].data(), parts[index].data() + parts[index].size(), value);
  return value;
}

std::string Text(const std::vector<std::string_view>& parts, std::size_t index) {
  return index < parts.size() ? std::string(parts[index]) : std::string();
}

void CheckPage(const carrom::CampaignMap& map) {
  int shown = 0;
  for (const auto& card : map.levelCardHolder->levelCardsList) {
    if (card.Get() != nullptr && card->gameObject().activeSelf()) ++shown;
  }
  kvfuzz::Check(shown <= carrom::CampaignMap::kCardsPerPage, "a page draws at most twelve cards");
  kvfuzz::Check(map.currentSetOnTxt->text().rfind("Last Page: ", 0) == 0, "last-page text");
  kvfuzz::Check(map.currentSetSelectedTxt->text().rfind("Current Page: ", 0) == 0, "page text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = kvfuzz::SplitParts(kvfuzz::AsText(data, size));
  {
    kvfuzz::FuzzRun run({.audio = true, .ui = true});
    hub::TQ_StatsData::SetlevelOn(Number(parts, 0));
    platform::PlayerPrefs::SetInt("stars_0", Number(parts, 1));
    platform::PlayerPrefs::SetInt("strikerEquipped", Number(parts, 2));
    platform::PlayerPrefs::SetInt("puckEquipped", Number(parts, 3));
    platform::PlayerPrefs::SetString("settings_sfx", Text(parts, 5));
    carrom::DataManager& menu = carrom::EnsureDataManager();
    run.Step();
    (void)menu.getAvatarImageForIndex(Number(parts, 4));
    menu.updateProfileAvatarWithIndex(Number(parts, 4));
    menu.showProfileView();
    carrom::LocalStorage::getInstance().versionAvailable = "next";
    carrom::LocalStorage::getInstance().versionDesc = Text(parts, 6);
    menu.popupManager->showUpdateAvailable();
    for (carrom::CampaignMap* map : {menu.levelManager.Get(), menu.skillShotManager.Get()}) {
      kvfuzz::Check(map != nullptr, "both maps are built");
      map->showCurrentLevelUI();
      CheckPage(*map);
      map->nextLevelAction();
      map->previousLevelAction();
      CheckPage(*map);
    }
    carrom::CampaignMap& basic = *menu.levelManager.Get();
    carrom::LevelCardBtn& card = *basic.levelCardHolder->levelCardsList.front().Get();
    card.levelNumber->GetComponentInChildren<platform::Text>(true)->SetText(Text(parts, 7));
    const int number = card.ShownNumber();
    basic.launchLevelBtnAction(card);
    kvfuzz::Check(number == -1 || hub::TQ_StatsData::LevelOnTemp() == number,
                  "a card's number is the level picked");
    for (int i = 0; i < 40; ++i)
      run.Step();
  }
  hub::TQ_StatsData::ResetSessionState();
  return 0;
}
