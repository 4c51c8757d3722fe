// The menu's popups (level choice, match set-up, rate-us, message, update, avatar choice) and
// the game-over panels.
#include "app/ui_services/info_master.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/scene_over_controller.h"
#include "carrom/menu/share_dialog_android.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/online/online_build.h"
#include "carrom/online/online_view_manager.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace carrom::menu_build {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

// Anchor {0.5, 1} makes Centre use a top pivot, so the offset of -90 is measured from the card's
// top edge to the title's top edge. The title is 110 high and fills the strip from 90 to 200 below
// the edge; content has to start lower. In the 700-high level popup the first button starts at
// 210.
platform::Text* CardTitle(GameObject* card, const std::string& text) {
  platform::Text* title =
      Label(card, "Title", text, {0.5f, 1}, {800, 110}, Theme::kHeadline, Theme::kText);
  platform::RectOf(&title->gameObject()).SetAnchoredPosition({0, -90});
  title->SetFontStyle(platform::FontStyle::Bold);
  return title;
}

// Offers the choice between the two maps. Back key and Close button share hidelevelPopup.
void BuildLevelPopup(GameObject* root, DataManager& menu, PopupManager& popups) {
  PopupParts parts = Popup(root, "LevelPopup", {860, 700},
                           platform::WeakCall(&popups, &PopupManager::hidelevelPopup));
  popups.levelPopup = parts.popup;
  CardTitle(parts.card, "Challenges");
  // A lambda is used because showLevelView takes an argument. It holds the DataManager by
  // reference, which is sound while the button lives under the manager's own object and goes when
  // that object goes.
  Action(parts.card, "LevelPopupBasic", "Basic", {0.5f, 0.6f}, {620, 140},
         [&menu] { menu.showLevelView(false); });
  Action(parts.card, "LevelPopupAdvanced", "Advanced", {0.5f, 0.38f}, {620, 140},
         [&menu] { menu.showSkillShotView(false); });
  Action(parts.card, "LevelPopupClose", "Close", {0.5f, 0.15f}, {420, 110},
         platform::WeakCall(&popups, &PopupManager::hidelevelPopup), platform::ButtonStyle::Flat);
}

// Builds the set-up for a local match: opponent on the first row, rules on the second. The buttons
// start without a chosen look; PracticeManager is given the sprites, colours, buttons and labels
// it needs to mark the current choice.
void BuildPracticePopup(GameObject* root, DataManager& menu, PopupManager& popups) {
  PopupParts parts = Popup(root, "PracticePopup", {900, 960},
                           platform::WeakCall(&popups, &PopupManager::hidelocalPopup));
  auto* practice = parts.popup->AddComponent<PracticeManager>();
  popups.practiceManager = practice;
  practice->dataManager = &menu;
  practice->enableColor = Color::White();
  practice->disableColor = Theme::kPrimary;
  const platform::Sprite selected = platform::Sprite::RoundedRect(Theme::kRadius);
  const platform::Sprite unselected = platform::Sprite::RoundedRect(Theme::kRadius, 4);
  // The four options share one pair of sprites, so a change to either sprite restyles all of them.
  practice->localSelected = practice->cpuSelected = practice->fsSelected = practice->bwSelected =
      selected;
  practice->localUnSelected = practice->cpuUnSelected = practice->fsUnSelected =
      practice->bwUnSelected = unselected;
  CardTitle(parts.card, "Match set-up");
  // Describes one option, using member pointers to say which action it runs and which
  // PracticeManager fields receive its button and label. One loop can then build and wire them
  // all. The three pointers in a row must belong to the same option, or a tap would restyle the
  // wrong button.
  struct Choice {
    const char* name;
    const char* label;
    platform::Vector2 anchor;
    void (PracticeManager::*action)();
    platform::Handle<platform::Button> PracticeManager::*button;
    platform::Handle<platform::Text> PracticeManager::*text;
  };
  // Two columns at 0.27 and 0.73 of the 900-wide card have centres 414 apart, so buttons 380 wide
  // leave a gap of 34.
  const Choice choices[] = {
      {"ModeLocal",
       "Two players",
       {0.27f, 0.7f},
       &PracticeManager::localClickAction,
       &PracticeManager::local,
       &PracticeManager::localText},
      {"ModeCpu",
       "Computer",
       {0.73f, 0.7f},
       &PracticeManager::cpuClickAction,
       &PracticeManager::cpu,
       &PracticeManager::cpuText},
      {"StyleFree",
       "Free style",
       {0.27f, 0.5f},
       &PracticeManager::freeStyleClickAction,
       &PracticeManager::freestyle,
       &PracticeManager::freestyleText},
      {"StyleBlackWhite",
       "Black & white",
       {0.73f, 0.5f},
       &PracticeManager::blackwhiteClickAction,
       &PracticeManager::blackwhite,
       &PracticeManager::blackwhiteText},
  };
  for (const Choice& choice : choices) {
    // Made with no caption and no click. The caption is added separately so that its text can be
    // stored, and the click is bound from the member pointer in the row.
    platform::Button* button = Action(parts.card, choice.name, "", choice.anchor, {380, 140}, {});
    if (auto* image = button->gameObject().GetComponent<platform::Image>()) {
      image->SetColor(Theme::kPrimary);
    }
    // The label starts in the colour that PracticeManager was given as disableColor.
    platform::Text* label = platform::MakeText(&button->gameObject(), "ChoiceLabel", choice.label,
                                               Theme::kBody, Theme::kPrimary);
    platform::BindClick(button, practice, choice.action);
    // The dot binds tighter than the member-pointer operator, so this reads the pointer from the
    // row first and then assigns that field of practice.
    practice->*choice.button = button;
    practice->*choice.text = label;
  }
  Action(parts.card, "PracticeStart", "Start", {0.5f, 0.28f}, {560, 140},
         platform::WeakCall(practice, &PracticeManager::startClickAction));
  Action(parts.card, "PracticeClose", "Close", {0.5f, 0.1f}, {400, 110},
         platform::WeakCall(&popups, &PopupManager::hidelocalPopup), platform::ButtonStyle::Flat);
}

// Needs menu.uiManager to be set already: the Rate button takes the object at build time, and a
// manager assigned later would not be picked up.
void BuildRateUs(GameObject* root, DataManager& menu, PopupManager& popups) {
  PopupParts parts = Popup(root, "RateUsPopup", {860, 640},
                           platform::WeakCall(&popups, &PopupManager::hideRateUs));
  popups.rateUsPop = parts.popup;
  CardTitle(parts.card, "Enjoying Carrom?");
  Label(parts.card, "RateText", "A rating helps others find the game.", {0.5f, 0.58f}, {760, 120},
        Theme::kBody, Theme::kTextMuted);
  Action(parts.card, "RateUsRate", "Rate", {0.5f, 0.34f}, {520, 130},
         platform::WeakCall(menu.uiManager.Get(), &UI_Manager::rateUsAction));
  Action(parts.card, "RateUsLater", "Later", {0.5f, 0.13f}, {400, 110},
         platform::WeakCall(&popups, &PopupManager::hideRateUs), platform::ButtonStyle::Flat);
}

// One popup serves the menu's various messages. Title, header and footer are left empty and kept
// in MessagePopup, to be filled before it is shown.
void BuildMessage(GameObject* root, PopupManager& popups) {
  PopupParts parts = Popup(root, "MessagePopup", {860, 700},
                           platform::WeakCall(&popups, &PopupManager::hideMessagePopup));
  auto* message = parts.popup->AddComponent<MessagePopup>();
  popups.messagePopup = message;
  message->title = CardTitle(parts.card, "");
  message->messageHeader =
      Label(parts.card, "Header", "", {0.5f, 0.62f}, {760, 120}, Theme::kTitle, Theme::kText);
  message->messageFooter =
      Label(parts.card, "Footer", "", {0.5f, 0.44f}, {760, 120}, Theme::kBody, Theme::kTextMuted);
  platform::Button* ok = Action(parts.card, "MessageButton", "OK", {0.5f, 0.16f}, {480, 130},
                                platform::WeakCall(&popups, &PopupManager::hideMessagePopup));
  // Action returns the button and not its caption, so the text is looked up among the children.
  // The true argument includes inactive objects, which matters because Popup has already switched
  // the whole popup off.
  message->buttonText = ok->gameObject().GetComponentInChildren<platform::Text>(true);
}

// Builds the update notice with version and description left blank for later. The store address is
// read from InfoMaster at this moment, so InfoMaster has to be available when the menu is built.
void BuildUpdate(GameObject* root, PopupManager& popups) {
  PopupParts parts = Popup(root, "UpdatePopup", {880, 900},
                           platform::WeakCall(&popups, &PopupManager::hideUpdateAvailable));
  auto* update = parts.popup->AddComponent<UpdateAvailable>();
  popups.updateAvailable = update;
  update->appUrl = hub::InfoMaster::Instance()->appAndroidUrl;
  update->title = CardTitle(parts.card, "Update available");
  update->version =
      Label(parts.card, "Version", "", {0.5f, 0.76f}, {760, 70}, Theme::kTitle, Theme::kPrimary);
  // Uses MakeText directly because Label has no alignment parameter, and a description of several
  // lines should start at the upper left. Centre then gives it the 760 by 320 box that Label would
  // otherwise have set.
  update->desc = platform::MakeText(parts.card, "Description", "", Theme::kBody, Theme::kText,
                                    platform::TextAnchor::UpperLeft);
  Centre(&update->desc->gameObject(), {0.5f, 0.5f}, {760, 320});
  Action(parts.card, "UpdateButton", "Update", {0.5f, 0.2f}, {480, 130},
         platform::WeakCall(&popups, &PopupManager::updateApplicationAction));
  Action(parts.card, "UpdateLater", "Later", {0.5f, 0.07f}, {400, 100},
         platform::WeakCall(&popups, &PopupManager::hideUpdateAvailable),
         platform::ButtonStyle::Flat);
}

// Builds the picture and name popup from menu.avatarsSpriteList, which must be filled beforehand.
// Entry i of the list becomes button i, and that same number is what a tap passes to
// setAvatarTemp.
void BuildAvatarPopup(GameObject* root, DataManager& menu) {
  PopupParts parts = Popup(root, "ProfilePopup", {940, 1300},
                           platform::WeakCall(&menu, &DataManager::hideProfilePopup));
  menu.profilePopup = parts.popup;
  CardTitle(parts.card, "Your picture");
  platform::Image* main = platform::MakePanel(parts.card, "MainImage", Color::White());
  Centre(&main->gameObject(), {0.5f, 0.8f}, {200, 200});
  // The large picture starts on avatar 0, matching the one tick left visible in the loop below.
  main->SetSprite(menu.getAvatarImageForIndex(0));
  menu.profilePopupMainImg = main;
  platform::InputField* name = platform::MakeInputField(parts.card, "ProfilePopupName", "Name");
  Centre(&name->gameObject(), {0.5f, 0.68f}, {600, 110});
  menu.profilePopupName = name;
  // Four pictures to a row. Avatar 5 is in column 1, row 1, so x = 0.14 + 0.24 = 0.38 and y = 0.55
  // - 0.14 = 0.41. Three rows, twelve pictures, stay above the Done button; a fourth row would be
  // centred at 0.13 and reach down beside it.
  for (std::size_t i = 0; i < menu.avatarsSpriteList.size(); ++i) {
    const int index = static_cast<int>(i);
    platform::Button* button = platform::MakeButton(parts.card, "Avatar" + std::to_string(i), "",
                                                    {}, platform::ButtonStyle::Flat);
    Centre(&button->gameObject(),
           {0.14f + 0.24f * static_cast<float>(i % 4), 0.55f - 0.14f * static_cast<float>(i / 4)},
           {160, 160});
    platform::Image* picture =
        platform::MakePanel(&button->gameObject(), "Picture", Color::White());
    picture->SetSprite(menu.avatarsSpriteList[i]);
    picture->SetRaycastTarget(false);
    platform::Image* tick = platform::MakeIcon(&button->gameObject(), "Tick",
                                               platform::IconKind::Check, Theme::kSuccess, 60);
    Centre(&tick->gameObject(), {1, 0}, {60, 60});
    tick->gameObject().SetActive(i == 0);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    button->onClick.Subscribe([&menu, index] { menu.setAvatarTemp(index); });
    // Buttons are appended in avatar order, which keeps avatarBtnsList and avatarsSpriteList on
    // the same indices.
    menu.avatarBtnsList.emplace_back(button);
  }
  Action(parts.card, "ProfilePopupClose", "Done", {0.5f, 0.07f}, {420, 110},
         platform::WeakCall(&menu, &DataManager::hideProfilePopup));
}

// Makes just the shell and its OnlineViewManager; the content comes from the online_build function
// of the same name, which needs the qualifier to be told apart and receives the card, not the
// scrim.
void BuildOnlinePopup(GameObject* root, DataManager& menu, PopupManager& popups) {
  PopupParts parts = Popup(root, "OnlinePopup", {860, 900},
                           platform::WeakCall(&popups, &PopupManager::hideOnlinePopup));
  popups.onlinePopup = parts.popup->AddComponent<OnlineViewManager>();
  online_build::BuildOnlinePopup(parts.card, menu);
}

}  // namespace

// Requires menu.popupManager to be set, since it is dereferenced without a check. Most of the
// popups are recorded in that manager, but the avatar popup is recorded in the DataManager itself.
void BuildPopups(GameObject* root, DataManager& menu) {
  PopupManager& popups = *menu.popupManager.Get();
  BuildLevelPopup(root, menu, popups);
  BuildPracticePopup(root, menu, popups);
  BuildRateUs(root, menu, popups);
  BuildMessage(root, popups);
  BuildUpdate(root, popups);
  BuildAvatarPopup(root, menu);
  BuildOnlinePopup(root, menu, popups);
}

}  // namespace carrom::menu_build
