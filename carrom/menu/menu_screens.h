#pragma once

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;

// Marker components: their objects are the computer and two-player practice views, the about
// view and the exit view.
class CpuScript : public platform::Component {};
class LocalScript : public platform::Component {};
class AboutUs : public platform::Component {};
class ExitManager : public platform::Component {};

// The profile's rows, as the designer laid them out.
struct Row_1 {
  platform::Handle<platform::GameObject> loginContainer;
  platform::Handle<platform::GameObject> userIdContainer;
  platform::Handle<platform::Image> profileImage;
  platform::Handle<platform::Image> countryImage;
  platform::Handle<platform::Text> txt_Name;
  platform::Handle<platform::Text> uid;
  platform::Handle<platform::Image> progressMain;
  platform::Handle<platform::Text> txt_levelOn;
  platform::Handle<platform::Text> txt_currentXp;
};
struct Row_2a {
  platform::Handle<platform::Image> strikerImage;
  platform::Handle<platform::Text> txt_Striker;
  platform::Handle<platform::Text> txt_StrikerType;
  platform::Handle<platform::GameObject> powerSlot;
  platform::Handle<platform::GameObject> aimSlot;
  platform::Handle<platform::GameObject> timeSlot;
};
struct Row_2b {
  platform::Handle<platform::Text> coinsColorName;
  std::array<platform::Handle<platform::Image>, 7> coinsImageList;
};
struct Row_3 {
  platform::Handle<platform::Text> txt_totalWinnings;
};
struct Row_4 {
  platform::Handle<platform::Text> txt_gamesWon;
  platform::Handle<platform::Text> txt_winStreak;
  platform::Handle<platform::Text> txt_bestStreak;
  platform::Handle<platform::Text> txt_winRate;
};

// The profile screen: the player's name, equipped striker and pucks, and statistics.
class ProfileManager : public platform::Component {
 public:
  Row_1 row_1;
  Row_2a row_2A;
  Row_2b row_2B;
  Row_3 row_3;
  Row_4 row_4;
  platform::Handle<DataManager> dataManager;

  void setProfileUI();
};

// The settings screen: music, sound effects and vibration, each "1" or "0".
class SettingsManager : public platform::Component {
 public:
  platform::Handle<platform::GameObject> musicOff;
  platform::Handle<platform::GameObject> sfxOff;
  platform::Handle<platform::GameObject> vibrateOff;
  platform::Handle<platform::GameObject> row4Login;

  void Start() override;
  void updateUI();
  void toggleMusic();
  void toggleSfx();
  void toggleVibrate();
};

// "3 out of 4"-style and rate texts of the profile: won x 100 / played to 7 significant digits
// with no exponent ("66.66667", "75"); none played reads "0".
std::string WinRateText(int won, int played);

}  // namespace carrom
