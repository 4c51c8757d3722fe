/*
 * Fills the profile's statistics from DataManager and keeps the music, sound and vibration
 * switches in PlayerPrefs. Each toggle flips its stored string and then calls updateUI, which
 * redraws all the crosses from the preferences, so the preferences are the only record of a
 * switch's state. Labels and objects are reached through handles that are checked first, so a
 * screen with some of its parts unset still updates the rest.
 */
#include "carrom/menu/menu_screens.h"

#include <charconv>
#include <cmath>

#include "carrom/common/constants.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

// A key that was never stored reads as on, so the first Flip of a fresh setting writes FALSE_INT.
bool SettingOn(std::string_view key) {
  return platform::PlayerPrefs::GetString(key, Constants::TRUE_INT) == Constants::TRUE_INT;
}

void Flip(std::string_view key) {
  platform::PlayerPrefs::SetString(key,
                                   SettingOn(key) ? Constants::FALSE_INT : Constants::TRUE_INT);
}

}  // namespace

std::string WinRateText(int won, int played) {
  if (played == 0) return "0";
  const double rate = static_cast<double>(won) * 100.0 / static_cast<double>(played);
  // Seven significant digits in fixed notation, trailing zeros dropped.
  const double magnitude = std::fabs(rate);
  // Counts the digits before the point so that seven remain in total: 12.5 has two, which leaves
  // five decimals and gives "12.50000". Values below 1 count as one digit, which also keeps log10
  // away from zero when nothing was won.
  const int integerDigits =
      magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  const int decimals = std::max(0, 7 - integerDigits);
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // Zeros are dropped only behind a decimal point: "100.0000" becomes "100" and keeps its own
  // zeros.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0')
      text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // Zero wins over a negative count gives negative zero, which prints with a sign.
  if (text == "-0") text = "0";
  return text;
}

void ProfileManager::setProfileUI() {
  // An unset handle falls back to the shared instance; with neither, the labels keep their old
  // text.
  if (!dataManager) dataManager = DataManager::instance;
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  const PlayerStats& stats = menu->Stats();
  SetText(row_1.uid, "");
  SetText(row_1.txt_levelOn, std::to_string(stats.levelOn));
  if (platform::GameObject* container = row_1.userIdContainer.Get()) container->SetActive(false);
  if (platform::GameObject* container = row_1.loginContainer.Get()) container->SetActive(true);
  SetText(row_3.txt_totalWinnings, std::to_string(stats.winnings));
  SetText(row_4.txt_gamesWon,
          std::to_string(stats.won) + " out of " + std::to_string(stats.played));
  SetText(row_4.txt_bestStreak, std::to_string(stats.bestStreak));
  SetText(row_4.txt_winStreak, std::to_string(stats.streaks));
  SetText(row_4.txt_winRate, WinRateText(stats.won, stats.played) + "%");
}

void SettingsManager::Start() {
  updateUI();
}

void SettingsManager::updateUI() {
  const std::pair<platform::GameObject*, std::string_view> marks[] = {
      {musicOff.Get(), Constants::SETTING_MUSIC},
      {sfxOff.Get(), Constants::SETTING_SFX},
      {vibrateOff.Get(), Constants::SETTING_VIBRATE}};
  for (const auto& [mark, key] : marks) {
    // The marks are the crosses, so they show when a setting is off.
    if (mark != nullptr) mark->SetActive(!SettingOn(key));
  }
}

void SettingsManager::toggleMusic() {
  Flip(Constants::SETTING_MUSIC);
  updateUI();
  // The flip comes first, so the music calls run with the new value already stored. Either the
  // match or the menu may be absent.
  if (platform::GameObject* object = platform::GameObject::Find("GameManager")) {
    if (GameManager* match = object->GetComponent<GameManager>()) match->playGameMusic();
  }
  if (DataManager* menu = DataManager::instance.Get()) {
    if (UI_Manager* home = menu->uiManager.Get()) home->playMenuMusic();
  }
}

void SettingsManager::toggleSfx() {
  Flip(Constants::SETTING_SFX);
  updateUI();
}

void SettingsManager::toggleVibrate() {
  Flip(Constants::SETTING_VIBRATE);
  updateUI();
}

}  // namespace carrom
