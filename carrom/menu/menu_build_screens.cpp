// The menu's full-screen views: home, profile, settings, the two practice views, about, exit,
// and the views of the shop and the rooms, which stand empty until those come.
#include "carrom/looks/look_catalogue.h"
#include "carrom/menu/boards_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/menu_screens.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/online/online_build.h"
#include "carrom/shop/boards_build.h"
#include "carrom/shop/shop_build.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace carrom::menu_build {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

// Light blue-grey for secondary text such as the tagline, captions, guest lines and the version;
// the values beside the captions are white, which keeps the two apart.
constexpr Color kMuted = Color::FromBytes(0xC8, 0xD2, 0xE6);

// Creates the UI_Manager component and publishes it through menu.uiManager. BuildLocalView and
// BuildCpuView read that handle and bind their buttons to it, so this builder has to run before
// them.
void BuildHome(GameObject* root, DataManager& menu) {
  GameObject* view = View(root, "HomeView");
  auto* home = view->AddComponent<UI_Manager>();
  home->dataManager = &menu;
  menu.uiManager = home;
  platform::Image* board = platform::MakePanel(view, "BoardPicture", Color::White());
  board->SetSprite(looks::BoardPicture(looks::BoardSet1().front()));
  // The picture is decoration, so it is taken out of pointer hit-testing and cannot swallow a tap.
  board->SetRaycastTarget(false);
  Centre(&board->gameObject(), {0.5f, 0.78f}, {420, 420});
  platform::Text* title = Heading(view, "Title", "Carrom", 0.625f);
  title->SetFontSize(110);
  Label(view, "Tagline", "Flick, pocket, cover the queen", {0.5f, 0.58f}, {900, 70}, Theme::kTitle,
        kMuted);
  struct Entry {
    const char* name;
    const char* label;
    std::function<void()> action;
  };
  // The handle is resolved once, here. The custom-match and online buttons stay bound to the
  // PopupManager found now, so menu.popupManager has to be filled before the screens are built;
  // assigning another one later does not rebind them.
  PopupManager* popups = menu.popupManager.Get();
  const Entry entries[] = {
      {"QuickMatchButton", "Quick match", platform::WeakCall(home, &UI_Manager::startQuickMatch)},
      {"TwoPlayersButton", "Two players", platform::WeakCall(&menu, &DataManager::showLocalView)},
      {"ComputerButton", "Vs computer", platform::WeakCall(&menu, &DataManager::showCpuView)},
      {"PracticeButton", "Practice", platform::WeakCall(home, &UI_Manager::startPracticeMatch)},
      {"ChallengeButton", "Challenges", platform::WeakCall(&menu, &DataManager::showLevelPopup)},
      {"CustomMatchButton", "Custom match",
       platform::WeakCall(popups, &PopupManager::showlocalPopup)},
  };
  // Fills a two-column grid in the order of the entries, so moving an entry in the array moves its
  // button. Even indices go left and odd ones right, and the integer division i / 2 gives the row:
  // entry 3 lands at column 0.73 and row 0.48 - 0.1 = 0.38. The six entries end at row 0.28; a
  // seventh would land at 0.18, on top of the online button.
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const float column = i % 2 == 0 ? 0.27f : 0.73f;
    const float row = 0.48f - 0.1f * static_cast<float>(i / 2);
    Action(view, entries[i].name, entries[i].label, {column, row}, {470, 150}, entries[i].action);
  }
  // Continues the grid's 0.1 step as a fourth row, at twice the width of one grid button (2 x
  // 470).
  Action(view, "OnlineButton", "Play online", {0.5f, 0.18f}, {940, 150},
         platform::WeakCall(popups, &PopupManager::showOnlinePopup));
}

// Builds a caption and value pair and returns the value label, left empty for the caller to store.
// The "Caption" suffix gives the two objects different names under the same parent.
platform::Text* StatRow(GameObject* card, const std::string& name, const std::string& caption,
                        float anchorY) {
  Label(card, name + "Caption", caption, {0.3f, anchorY}, {520, 70}, Theme::kBody, kMuted);
  platform::Text* value =
      Label(card, name, "", {0.75f, anchorY}, {420, 70}, Theme::kTitle, Color::White());
  value->SetFontStyle(platform::FontStyle::Bold);
  return value;
}

// Builds the layout and hands its labels and images to the ProfileManager's rows. The texts start
// empty: ProfileManager::setProfileUI later writes the level, winnings and game statistics through
// these handles, so a label that is not stored here is skipped there without an error.
void BuildProfile(GameObject* root, DataManager& menu) {
  GameObject* view = View(root, "ProfileView");
  auto* profile = view->AddComponent<ProfileManager>();
  profile->dataManager = &menu;
  menu.profileScript = profile;
  platform::Image* picture = platform::MakePanel(view, "ProfileImage", Color::White());
  Centre(&picture->gameObject(), {0.5f, 0.82f}, {200, 200});
  // Avatar 0 serves as the starting picture; setProfileUI does not touch this image.
  picture->SetSprite(menu.getAvatarImageForIndex(0));
  profile->row_1.profileImage = picture;
  profile->row_1.txt_Name = Heading(view, "ProfileName", "", 0.74f);
  GameObject* login = platform::MakeRect(view, "LoginContainer");
  Centre(login, {0.5f, 0.69f}, {900, 60});
  Label(login, "Guest", "Playing as guest", {0.5f, 0.5f}, {900, 60}, Theme::kBody, kMuted);
  profile->row_1.loginContainer = login;
  GameObject* userId = platform::MakeRect(view, "UserIdContainer");
  Centre(userId, {0.5f, 0.69f}, {900, 60});
  profile->row_1.uid = Label(userId, "Uid", "", {0.5f, 0.5f}, {900, 60});
  // This container occupies the same spot as LoginContainer, at {0.5, 0.69}, so it starts inactive
  // and the guest line has the place to itself.
  userId->SetActive(false);
  profile->row_1.txt_levelOn = StatRow(view, "ProfileLevel", "Level", 0.64f);
  platform::Image* striker = platform::MakePanel(view, "StrikerImage", Color::White());
  Centre(&striker->gameObject(), {0.2f, 0.555f}, {130, 130});
  profile->row_2A.strikerImage = striker;
  profile->row_2A.txt_Striker = Label(view, "StrikerName", "", {0.5f, 0.57f}, {400, 60});
  profile->row_2A.txt_StrikerType = Label(view, "StrikerType", "", {0.5f, 0.54f}, {400, 60});
  // The count comes from the array in Row_2b. With its 7 slots the centres run from 0.17 to 0.17 +
  // 0.11 x 6 = 0.83, and coin 3 sits at exactly 0.5. Another array size needs a new start or step
  // to stay centred.
  for (std::size_t i = 0; i < profile->row_2B.coinsImageList.size(); ++i) {
    platform::Image* coin =
        platform::MakePanel(view, "PuckImage" + std::to_string(i), Color::White());
    Centre(&coin->gameObject(), {0.17f + 0.11f * static_cast<float>(i), 0.47f}, {96, 96});
    profile->row_2B.coinsImageList[i] = coin;
  }
  profile->row_2B.coinsColorName = Label(view, "PuckName", "", {0.5f, 0.43f}, {600, 50});
  profile->row_3.txt_totalWinnings = StatRow(view, "TotalWinnings", "Total winnings", 0.38f);
  profile->row_4.txt_gamesWon = StatRow(view, "GamesWon", "Games won", 0.33f);
  profile->row_4.txt_winStreak = StatRow(view, "WinStreak", "Win streak", 0.28f);
  profile->row_4.txt_bestStreak = StatRow(view, "BestStreak", "Best streak", 0.23f);
  profile->row_4.txt_winRate = StatRow(view, "WinRate", "Win rate", 0.18f);
}

// Builds one switch row: a wide button with a caption at the left and two marks sharing one place
// at the right. Only the cross is returned, so the caller changes the row's state by showing or
// hiding that object while the check stays as built.
GameObject* SettingRow(GameObject* view, const std::string& name, const std::string& label,
                       float anchorY, std::function<void()> toggle) {
  // The button gets an empty label of its own because the caption is a separate left-aligned text,
  // which the next step adds.
  platform::Button* row = Action(view, name, "", {0.5f, anchorY}, {900, 150}, std::move(toggle),
                                 platform::ButtonStyle::Secondary);
  platform::Text* text = platform::MakeText(&row->gameObject(), "Label", label, Theme::kTitle,
                                            Theme::kText, platform::TextAnchor::MiddleLeft);
  // The 200 units kept free at the right leave room for the 80-unit marks, which are set 60 units
  // in from that edge, so a long caption does not run under them.
  platform::Stretch(&text->gameObject(), 60, 0, 200, 0);
  platform::Image* on =
      platform::MakeIcon(&row->gameObject(), "On", platform::IconKind::Check, Theme::kSuccess, 80);
  Centre(&on->gameObject(), {1, 0.5f}, {80, 80}, {-60, 0});
  // Created after the check and placed in the same box. Its name carries the row's name, so each
  // row's cross can be told apart, while the check is called "On" in each row.
  platform::Image* off = platform::MakeIcon(&row->gameObject(), name + "Off",
                                            platform::IconKind::Close, Theme::kDanger, 80);
  Centre(&off->gameObject(), {1, 0.5f}, {80, 80}, {-60, 0});
  return &off->gameObject();
}

// The component is added before the rows because each row's action is bound to it. The crosses are
// built regardless of the stored settings; SettingsManager::updateUI, run from its Start, brings
// them in line.
void BuildSettings(GameObject* root, DataManager& menu) {
  GameObject* view = View(root, "SettingsView");
  auto* settings = view->AddComponent<SettingsManager>();
  menu.settingsManager = settings;
  settings->musicOff = SettingRow(view, "MusicToggle", "Music", 0.74f,
                                  platform::WeakCall(settings, &SettingsManager::toggleMusic));
  settings->sfxOff = SettingRow(view, "SoundToggle", "Sound effects", 0.65f,
                                platform::WeakCall(settings, &SettingsManager::toggleSfx));
  settings->vibrateOff = SettingRow(view, "VibrateToggle", "Vibration", 0.56f,
                                    platform::WeakCall(settings, &SettingsManager::toggleVibrate));
  // Sits at 0.47, one more 0.09 step below the three switches (0.74, 0.65, 0.56), but is plain
  // text without an action.
  GameObject* login = platform::MakeRect(view, "LoginRow");
  Centre(login, {0.5f, 0.47f}, {900, 80});
  Label(login, "Label", "Signed in as a guest", {0.5f, 0.5f}, {900, 80}, Theme::kBody, kMuted);
  settings->row4Login = login;
  Action(view, "AboutButton", "About", {0.5f, 0.37f}, {600, 140},
         platform::WeakCall(&menu, &DataManager::showAboutUsView));
}

// Lays out player one at the left and player two at the right. The avatars and name fields are
// stored in the UI_Manager that BuildHome created, not in LocalScript, because
// startLocalMultiplayer, the action of the start button, belongs to UI_Manager.
void BuildLocalView(GameObject* root, DataManager& menu) {
  GameObject* view = View(root, "LocalView");
  menu.localScript = view->AddComponent<LocalScript>();
  UI_Manager* home = menu.uiManager.Get();
  Heading(view, "LocalHeading", "Two players", 0.84f);
  const char* placeholders[] = {"Player 1", "Player 2"};
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? 0.27f : 0.73f;
    platform::Image* avatar =
        platform::MakePanel(view, i == 0 ? "LocalP1Img" : "LocalP2Img", Color::White());
    Centre(&avatar->gameObject(), {x, 0.68f}, {260, 260});
    platform::InputField* name =
        platform::MakeInputField(view, i == 0 ? "InputP1" : "InputP2", placeholders[i]);
    Centre(&name->gameObject(), {x, 0.56f}, {440, 120});
    // Caps a typed name at 20 characters, which bounds what can be entered in the 440-unit field.
    name->SetCharacterLimit(20);
    (i == 0 ? home->localP1Img : home->localP2Img) = avatar;
    (i == 0 ? home->input_p1 : home->input_p2) = name;
  }
  Label(view, "Versus", "VS", {0.5f, 0.68f}, {140, 100}, Theme::kHeadline, Theme::kAccent);
  // The two game-type buttons call the same UI_Manager methods as those of the computer view. A
  // change to freeStyleSelected or blackWhiteSelected therefore affects both views.
  Action(view, "LocalFreeStyle", "Free style", {0.27f, 0.43f}, {440, 130},
         platform::WeakCall(home, &UI_Manager::freeStyleSelected),
         platform::ButtonStyle::Secondary);
  Action(view, "LocalBlackWhite", "Black & white", {0.73f, 0.43f}, {440, 130},
         platform::WeakCall(home, &UI_Manager::blackWhiteSelected),
         platform::ButtonStyle::Secondary);
  Action(view, "LocalStart", "Start", {0.5f, 0.3f}, {600, 150},
         platform::WeakCall(home, &UI_Manager::startLocalMultiplayer));
}

// Differs from the two-player view in having a single picture, no name fields, and a start button
// that leads to startAiMatch. It too needs menu.uiManager to be set already.
void BuildCpuView(GameObject* root, DataManager& menu) {
  GameObject* view = View(root, "CpuView");
  menu.cpuScript = view->AddComponent<CpuScript>();
  UI_Manager* home = menu.uiManager.Get();
  Heading(view, "CpuHeading", "Vs computer", 0.84f);
  platform::Image* cpu = platform::MakePanel(view, "CpuImage", Color::White());
  // The sprite is taken from the menu at build time, so cpuSprite has to be assigned before
  // BuildScreens runs; a later assignment does not reach this image by itself.
  cpu->SetSprite(menu.cpuSprite);
  Centre(&cpu->gameObject(), {0.5f, 0.66f}, {300, 300});
  Action(view, "CpuFreeStyle", "Free style", {0.27f, 0.48f}, {440, 130},
         platform::WeakCall(home, &UI_Manager::freeStyleSelected),
         platform::ButtonStyle::Secondary);
  Action(view, "CpuBlackWhite", "Black & white", {0.73f, 0.48f}, {440, 130},
         platform::WeakCall(home, &UI_Manager::blackWhiteSelected),
         platform::ButtonStyle::Secondary);
  Action(view, "CpuStart", "Start", {0.5f, 0.34f}, {600, 150},
         platform::WeakCall(home, &UI_Manager::startAiMatch));
}

void BuildAbout(GameObject* root, DataManager& menu) {
  GameObject* view = View(root, "AboutView");
  menu.aboutUs = view->AddComponent<AboutUs>();
  Heading(view, "AboutHeading", "Carrom", 0.74f);
  // The version is read once, while the view is built, and becomes part of a fixed label.
  Label(view, "AboutVersion", "Version " + platform::Application::version(), {0.5f, 0.67f},
        {900, 70}, Theme::kTitle, kMuted);
  Label(view, "AboutText", "A board of felt and wood, nineteen pieces and a striker.",
        {0.5f, 0.58f}, {900, 140}, Theme::kBody, Color::White());
}

// ExitManager only marks the view and has no behaviour of its own; both answers go straight to
// DataManager.
void BuildExit(GameObject* root, DataManager& menu) {
  GameObject* view = View(root, "ExitView");
  menu.exitManager = view->AddComponent<ExitManager>();
  Heading(view, "ExitHeading", "Leave the game?", 0.62f);
  Action(view, "ExitYes", "Yes", {0.3f, 0.48f}, {380, 150},
         platform::WeakCall(&menu, &DataManager::exitYesAction), platform::ButtonStyle::Danger);
  Action(view, "ExitNo", "No", {0.7f, 0.48f}, {380, 150},
         platform::WeakCall(&menu, &DataManager::exitNoAction));
}

// The shop, the rooms and the board-look preview, each drawn by its own builder.
void BuildLaterScreens(GameObject* root, DataManager& menu) {
  BuildShopView(root, menu);
  online_build::BuildRooms(root, menu);
  BuildBoardsManagerView(root, menu);
}

}  // namespace

// Expects menu.popupManager and menu.cpuSprite to be filled in beforehand. BuildHome has to stay
// ahead of the local and computer views, which use the UI_Manager it creates.
void BuildScreens(GameObject* root, DataManager& menu) {
  BuildHome(root, menu);
  BuildProfile(root, menu);
  BuildSettings(root, menu);
  BuildLocalView(root, menu);
  BuildCpuView(root, menu);
  BuildAbout(root, menu);
  BuildExit(root, menu);
  BuildLaterScreens(root, menu);
}

}  // namespace carrom::menu_build
