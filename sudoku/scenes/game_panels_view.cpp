/*
 * Builds the win, loss and pause overlays, each a hidden scrim with a card in its middle.
 * BuildOverlay makes that shell and hands the card back through its last parameter; the other code
 * then fills the card at fixed heights counted from its top. The win and loss buttons reach
 * YV_GameOvers through its instance when clicked, while the Resume button calls the menu it was
 * built with. Each overlay names one button as its back button: Home on the win and loss panels,
 * Resume on the pause menu.
 */
#include <string>

#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/game/yv_pause_menu.h"
#include "sudoku/scenes/game_scene_views.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/screens/yv_stats_group.h"

namespace hub::game_views {
namespace {

constexpr float kCardWidth = 880;

// Looks the panels up at the time of the click instead of keeping a pointer, so a click with no
// YV_GameOvers alive does nothing.
void OnPanels(void (YV_GameOvers::*action)()) {
  if (YV_GameOvers* panels = YV_GameOvers::instance.Get()) (panels->*action)();
}

// A dimmed screen that takes every tap, with a card in its middle.
platform::GameObject* BuildOverlay(platform::GameObject* frame, const std::string& name,
                                   float cardHeight, platform::GameObject*& card) {
  platform::Image* scrim = platform::MakePanel(frame, name, platform::Theme::kScrim);
  platform::Image* surface =
      platform::MakePanel(&scrim->gameObject(), "Card", platform::Theme::kSurface,
                          platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  platform::Place(&surface->gameObject(), {0.5f, 0.5f}, {kCardWidth, cardHeight});
  card = &surface->gameObject();
  // Hidden before the caller fills the card, so everything added later starts out hidden with it.
  scrim->gameObject().SetActive(false);
  return &scrim->gameObject();
}

// The text is empty at first and 800 wide, with 40 free on each side of the 880 card.
platform::Text* BuildLine(platform::GameObject* card, const std::string& name, float y,
                          float height, float size, platform::Color color, bool bold) {
  platform::Text* text = platform::MakeText(card, name, "", size, color);
  if (bold) text->SetFontStyle(platform::FontStyle::Bold);
  PlaceFromTop(&text->gameObject(), 40, y, kCardWidth - 80, height);
  return text;
}

platform::Button* BuildAction(platform::GameObject* card, const std::string& name,
                              const std::string& label, float y, platform::ButtonStyle style,
                              void (YV_GameOvers::*action)()) {
  platform::Button* button = platform::MakeButton(
      card, name, label, [action] { OnPanels(action); }, style);
  PlaceFromTop(&button->gameObject(), (kCardWidth - 560) / 2, y, 560,
               platform::Theme::kButtonHeight);
  return button;
}

}  // namespace

void BuildEndPanels(platform::GameObject* frame, YV_GameOvers& panels) {
  platform::GameObject* card = nullptr;
  // Both overlays write their card into the same variable, so the win card has to be complete
  // before the loss overlay is built.
  panels.Won = BuildOverlay(frame, "WonPanel", 1150, card);
  platform::MakeIcon(card, "Trophy", platform::IconKind::Trophy, platform::Theme::kAccent, 150);
  platform::Place(&card->transform().Find("Trophy")->gameObject(), {0.5f, 1}, {150, 150}, {0, -50});
  panels._wonTitle =
      BuildLine(card, "Title", 220, 90, platform::Theme::kHeadline, platform::Theme::kText, true);
  panels._wonSubTitle = BuildLine(card, "SubTitle", 314, 60, platform::Theme::kBody,
                                  platform::Theme::kTextMuted, false);
  platform::GameObject* group = platform::MakeRect(card, "StatsGroup");
  // Room for three rows of 124 makes 372, so the group ends at 772, above the Next button at 820.
  PlaceFromTop(group, 20, 400, kCardWidth - 40, 3 * 124);
  platform::AddColumn(group, 0);
  for (StatID id : {StatID::SessionTime, StatID::SessionMistakes, StatID::SessionHints}) {
    BuildStatsRow(group, id);
  }
  panels._wonGroup = group->AddComponent<YV_StatsGroup>();
  panels._wonNext = &BuildAction(card, "NextButton", "Next", 820, platform::ButtonStyle::Primary,
                                 &YV_GameOvers::Click_Next)
                         ->gameObject();
  platform::Button* wonHome = BuildAction(
      card, "HomeButton", "Home", 970, platform::ButtonStyle::Secondary, &YV_GameOvers::Click_Home);
  platform::AddBackButton(*wonHome);
  panels._wonHome = &wonHome->gameObject();

  panels.Lost = BuildOverlay(frame, "LostPanel", 720, card);
  panels._lostTitle =
      BuildLine(card, "Title", 80, 90, platform::Theme::kHeadline, platform::Theme::kDanger, true);
  panels._lostSubTitle = BuildLine(card, "SubTitle", 180, 110, platform::Theme::kBody,
                                   platform::Theme::kTextMuted, false);
  panels._lostRetry = &BuildAction(card, "RetryButton", "Retry", 380,
                                   platform::ButtonStyle::Primary, &YV_GameOvers::Click_Retry)
                           ->gameObject();
  platform::AddBackButton(*BuildAction(card, "HomeButton", "Home", 540,
                                       platform::ButtonStyle::Secondary,
                                       &YV_GameOvers::Click_Home));
}

YV_PauseMenu* BuildPauseMenu(platform::GameObject* frame) {
  platform::GameObject* card = nullptr;
  platform::GameObject* overlay = BuildOverlay(frame, "PausePanel", 760, card);
  // The menu sits on the overlay it also holds as _bg, so it is hidden together with it.
  auto* menu = overlay->AddComponent<YV_PauseMenu>();
  menu->_bg = overlay;
  BuildLine(card, "Title", 50, 90, platform::Theme::kHeadline, platform::Theme::kText, true)
      ->SetText("Paused");
  // The three arrays run in step: entry i gives the object names, the fixed label and the two menu
  // handles of row i, so a new row needs an entry in each and a higher loop bound.
  const char* names[] = {"Difficulty", "Mistakes", "Time"};
  platform::Handle<platform::Text>* labels[] = {&menu->_lblDifficulty, &menu->_lblMistakes,
                                                &menu->_lblTime};
  platform::Handle<platform::Text>* values[] = {&menu->_textDifficulty, &menu->_textMistakes,
                                                &menu->_textTime};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 180, 270 and 360; the last ends at 440, above the Resume button at 540.
    const float y = 180 + static_cast<float>(i) * 90;
    platform::Text* label =
        platform::MakeText(card, std::string(names[i]) + "Label", names[i], platform::Theme::kBody,
                           platform::Theme::kTextMuted, platform::TextAnchor::MiddleLeft);
    PlaceFromTop(&label->gameObject(), 90, y, 340, 80);
    platform::Text* value =
        platform::MakeText(card, std::string(names[i]) + "Value", "", platform::Theme::kBody,
                           platform::Theme::kText, platform::TextAnchor::MiddleRight);
    value->SetFontStyle(platform::FontStyle::Bold);
    // Labels run from 90 to 430 and values from 450 to 790, which leaves 90 free at both edges of
    // the card and 20 between them.
    PlaceFromTop(&value->gameObject(), kCardWidth - 430, y, 340, 80);
    *labels[i] = label;
    *values[i] = value;
  }
  // The lambda can hold the bare menu pointer because the button lies inside the overlay that
  // carries the menu.
  platform::Button* resume =
      platform::MakeButton(card, "ResumeButton", "Resume", [menu] { menu->Click_Resume(); });
  PlaceFromTop(&resume->gameObject(), (kCardWidth - 560) / 2, 540, 560,
               platform::Theme::kButtonHeight);
  platform::AddBackButton(*resume);
  return menu;
}

}  // namespace hub::game_views
