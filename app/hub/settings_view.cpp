/*
 * Builds three full-frame screens from shared parts: the settings, the how-to-play page and the
 * Expert mode page. BuildScreen makes a root with a background panel inside it; the first two
 * screens put their component on the root and hide the panel, while the Expert page has no
 * component and stays visible. Settings rows pair a stored setting with a switch, and one tap
 * drives both. The two text pages stack cards in a column whose heights follow from their text.
 */
#include <vector>

#include "app/hub/hub_views.h"
#include "app/hub/yv_me_menu.h"
#include "app/hub/yv_settings_menu.h"
#include "app/hub/yv_switch.h"
#include "app/navigation/yv_scene_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_views.h"
#include "sudoku/settings/settings_label.h"

namespace hub::hub_views {
namespace {

constexpr float kRowHeight = 150;
constexpr float kTrackWidth = 208;
constexpr float kTrackHeight = 96;
// The knob leaves 8 of the 96 high track free above and below it.
constexpr float kKnobSize = 80;

// The rows the screen offers, in this order: the settings the game reads.
std::vector<YV_SettingsKey> SettingsRows() {
  std::vector<YV_SettingsKey> rows;
  // The order of this list is the order on screen. A new setting needs its key here and also a yes
  // from SettingHasEffect, or it gets no row.
  for (YV_SettingsKey key :
       {YV_SettingsKey::sounds, YV_SettingsKey::timer, YV_SettingsKey::mistake_limit,
        YV_SettingsKey::animated_scoring, YV_SettingsKey::hightlight_areas,
        YV_SettingsKey::highlight_identical_numbers, YV_SettingsKey::auto_remove_notes}) {
    if (SettingHasEffect(key)) rows.push_back(key);
  }
  return rows;
}

// Builds the switch at the right of a row, with its ON/OFF text to the left of it. The text is a
// child of the row, not of the switch, so its name carries the switch's name to stay distinct.
YV_Switch* BuildSwitch(platform::GameObject* row, const std::string& name) {
  platform::GameObject* root = platform::MakeRect(row, name);
  platform::RectOf(root).SetFixed({1, 0.5f}, {kTrackWidth, kTrackHeight}, {-kMargin, 0}, {1, 0.5f});
  // Half the height as the radius makes both ends of the track full half circles.
  const auto round = platform::Sprite::RoundedRect(kTrackHeight / 2);
  platform::Image* track = platform::MakePanel(root, "Track", platform::Theme::kLines, round);
  track->SetRaycastTarget(false);
  platform::Image* fill = platform::MakePanel(root, "Fill", platform::Theme::kPrimary, round);
  fill->SetRaycastTarget(false);
  platform::Image* knob =
      platform::MakePanel(root, "Knob", platform::Theme::kSurface, platform::Sprite::Circle());
  knob->SetType(platform::Image::Type::Simple);
  // With raycasts off on track, fill and knob, a tap on the switch goes to the row's own button.
  knob->SetRaycastTarget(false);
  platform::Place(&knob->gameObject(), {0.5f, 0.5f}, {kKnobSize, kKnobSize});
  platform::Text* state =
      platform::MakeText(row, name + "State", "OFF", platform::Theme::kCaption,
                         platform::Theme::kTextMuted, platform::TextAnchor::MiddleRight);
  platform::RectOf(&state->gameObject())
      .SetFixed({1, 0.5f}, {84, kTrackHeight}, {-kMargin - kTrackWidth - 20, 0}, {1, 0.5f});

  auto* toggle = root->AddComponent<YV_Switch>();
  toggle->_bg = track;
  toggle->_fg = fill;
  toggle->_handle = &knob->gameObject().transformAs<platform::RectTransform>();
  toggle->_text = state;
  // Called once the four parts are assigned. It starts the switch in the off position, matching
  // the "OFF" text it was created with.
  toggle->SetSwitch(false, false);
  return toggle;
}

void BuildSettingRow(platform::GameObject* card, YV_SettingsKey key, bool hasLine) {
  const std::string name = SettingKeyName(key);
  platform::GameObject* row = platform::MakeRect(card, "Setting_" + name);
  platform::SetPreferredSize(row, -1, kRowHeight);
  platform::Button* button = MakeTapTarget(row);
  platform::Text* label = platform::MakeText(row, "Label", "", 40, platform::Theme::kText,
                                             platform::TextAnchor::MiddleLeft);
  // The right inset of 364 clears the switch and its text: 40 + 208 + 20 + 84 = 352, leaving 12
  // between label and text.
  platform::Stretch(&label->gameObject(), 48, 0, 364, 0);
  YV_Switch* toggle = BuildSwitch(row, "Switch_" + name);

  // The setting component sits on the row and refers to the switch, its label and its key. The
  // label was created empty, so its wording is not decided in this builder.
  auto* setting = row->AddComponent<YV_SettingButton>();
  setting->_switch = toggle;
  setting->_text = label;
  setting->_line = MakeTopLine(row, 48);
  setting->hasLine = hasLine;
  setting->_key = key;
  // One tap stores the new value and flips the switch.
  OnTap(button, platform::WeakCall(setting, &YV_SettingButton::Click_Toggle));
  // Keep the two handlers together: with only one of them, the stored value and the switch on
  // screen would drift apart.
  OnTap(button, platform::WeakCall(toggle, &YV_Switch::ToggleSwitch));
}

// Returns the inner panel, not the root. Callers reach the root through parent() to put their
// component there, which keeps that component on an active object while the panel is hidden.
platform::GameObject* BuildScreen(platform::GameObject* frame, const std::string& rootName,
                                  const std::string& screenName) {
  platform::GameObject* root = platform::MakeRect(frame, rootName);
  platform::Image* screen = platform::MakePanel(root, screenName, platform::Theme::kBackground);
  return &screen->gameObject();
}

// A card with a title and a paragraph, as tall as its text.
platform::GameObject* MakeTextCard(platform::GameObject* body, const std::string& name,
                                   const std::string& title, const std::string& text) {
  platform::GameObject* card = screen_views::MakeCard(body, name);
  // The card gets no preferred height, unlike the fixed rows elsewhere; the column works it out
  // from the two texts, the gap of 14 and the padding. Longer wording makes a taller card and
  // pushes the following ones down.
  auto* column = platform::AddColumn(card, 14, {48, 48, 44, 48});
  column->SetChildForceExpandHeight(false);
  platform::Text* heading = platform::MakeText(card, "Title", title, 44, platform::Theme::kText,
                                               platform::TextAnchor::UpperLeft);
  heading->SetFontStyle(platform::FontStyle::Bold);
  platform::Text* paragraph =
      platform::MakeText(card, "Text", text, platform::Theme::kBody, platform::Theme::kTextMuted,
                         platform::TextAnchor::UpperLeft);
  paragraph->SetLineSpacing(1.1f);
  return card;
}

platform::GameObject* MakeCardColumn(platform::GameObject* screen) {
  platform::GameObject* body = platform::MakeRect(screen, "Cards");
  // The column starts at 220 and is 1920 - 200 - 60 = 1660 high, so it ends at 1880, one margin
  // above the frame's bottom edge.
  screen_views::PlaceFromTop(body, kMargin, kHeaderHeight + 20, kFrameWidth - 2 * kMargin,
                             kFrameHeight - kHeaderHeight - 60);
  platform::AddColumn(body, 28)->SetChildForceExpandHeight(false);
  return body;
}

}  // namespace

// Returns the screen hidden in both uses, so a tab scene too has to show it after building it.
YV_SettingsMenu* BuildSettingsPanel(platform::GameObject* frame, bool inTabScene) {
  platform::GameObject* screen = BuildScreen(frame, "SettingsMenu", "SettingsScreen");
  auto* settings = screen->parent()->AddComponent<YV_SettingsMenu>();
  settings->_bg = screen;
  std::function<void()> close = platform::WeakCall(settings, &YV_SettingsMenu::Hide);
  // In a tab scene the close button has to close the tab itself; hiding the panel alone would
  // leave an empty scene open.
  if (inTabScene) close = [] { YV_SceneManager::Instance()->CloseTab(); };
  BuildScreenHeader(screen, "Settings", "SettingsCloseButton", std::move(close));

  platform::Text* section =
      platform::MakeText(screen, "Section", "SUDOKU", platform::Theme::kCaption,
                         platform::Theme::kTextMuted, platform::TextAnchor::MiddleLeft);
  section->SetFontStyle(platform::FontStyle::Bold);
  screen_views::PlaceFromTop(&section->gameObject(), kMargin + 24, kHeaderHeight, 600, 60);

  platform::GameObject* card = screen_views::MakeCard(screen, "SettingsCard");
  const std::vector<YV_SettingsKey> rows = SettingsRows();
  // The card's height is computed from the row count and not fitted. All seven rows would give 7 *
  // 150 + 16 = 1066, where the 16 is the column's padding of 8 above and 8 below; change the two
  // together.
  screen_views::PlaceFromTop(card, kMargin, kHeaderHeight + 70, kFrameWidth - 2 * kMargin,
                             kRowHeight * static_cast<float>(rows.size()) + 16);
  platform::AddColumn(card, 0, {0, 0, 8, 8})->SetChildForceExpandHeight(false);
  // Every row but the first gets a separator, so the card's top edge stays plain.
  for (std::size_t i = 0; i < rows.size(); ++i)
    BuildSettingRow(card, rows[i], i > 0);

  platform::Text* note = platform::MakeText(
      screen, "Note", "Changes apply at once, also to a game in progress.",
      platform::Theme::kCaption, platform::Theme::kTextMuted, platform::TextAnchor::MiddleCenter);
  // Uses the same row count as the card so that it follows it. With seven rows the card ends at
  // 270 + 1066 = 1336 and the text starts at 300 + 1050 = 1350.
  screen_views::PlaceFromTop(&note->gameObject(), kMargin,
                             kHeaderHeight + 100 + kRowHeight * static_cast<float>(rows.size()),
                             kFrameWidth - 2 * kMargin, 60);
  screen->SetActive(false);
  return settings;
}

YV_HowTo* BuildHowToPanel(platform::GameObject* frame) {
  platform::GameObject* screen = BuildScreen(frame, "HowTo", "HowToScreen");
  auto* how_to = screen->parent()->AddComponent<YV_HowTo>();
  how_to->_bg = screen;
  BuildScreenHeader(screen, "How to Play", "HowToCloseButton",
                    platform::WeakCall(how_to, &YV_HowTo::Hide));
  platform::GameObject* body = MakeCardColumn(screen);
  MakeTextCard(body, "GoalCard", "The goal",
               "Fill the grid so that every row, every column and every 3 × 3 box holds the "
               "digits 1 to 9 exactly once.");
  MakeTextCard(body, "PlacingCard", "Placing digits",
               "Tap a cell, then a digit below the board. A digit that its row, column or box "
               "already holds is a mistake.");
  MakeTextCard(body, "NotesCard", "Notes",
               "Turn Notes on to pencil in the digits a cell may take. Placing a digit clears "
               "it from the notes around it while Auto Remove Notes is on.");
  MakeTextCard(body, "ToolsCard", "Tools",
               "Undo takes back your last move, Eraser clears a cell you filled or noted, and "
               "Hint shows the digit a cell needs.");
  // The number of mistakes is part of the wording and is not read from the game's rules, so it
  // must be changed along with them.
  MakeTextCard(body, "MistakesCard", "Mistakes",
               "While Mistake Limit is on, the third mistake ends the game.");
  // Hidden last, when all cards are in place. Only the panel goes inactive; YV_HowTo on the root
  // keeps it in _bg.
  screen->SetActive(false);
  return how_to;
}

// Builds a page that is visible at once and has no component of its own. What closing means is
// left to the caller's onClose.
void BuildExpertInfoPage(platform::GameObject* frame, std::function<void()> onClose) {
  platform::GameObject* screen = BuildScreen(frame, "ExpertInfo", "ExpertInfoScreen");
  // Passed as a copy because the "Got it" button below needs the handler too. Moving it here would
  // leave that button with a moved-from function.
  BuildScreenHeader(screen, "Expert Mode", "ExpertInfoCloseButton", onClose);
  platform::GameObject* body = MakeCardColumn(screen);
  MakeTextCard(body, "RuleCard", "Every move must leave a way out",
               "Expert puzzles start with few clues and may have more than one way to finish. A "
               "digit is accepted whenever its row, column and box do not hold it yet, even if "
               "it is not the digit the puzzle began from.");
  MakeTextCard(body, "BlockedCard", "A blocked cell ends the game",
               "After each digit you place, every empty cell is checked. When one is left with "
               "no digit that fits its row, column and box, the game is lost: no valid moves "
               "remain.");
  MakeTextCard(body, "TipCard", "Play it safe",
               "Before you place a digit, look at the empty cells it touches. Notes show which "
               "digits each cell can still take.");
  // The last use of onClose, so it can be moved. The button is a child of the card column and
  // therefore follows the last card, however tall the texts above it are.
  platform::Button* done =
      platform::MakeButton(body, "ExpertInfoGotItButton", "Got it", std::move(onClose));
  // Only the height is fixed; the column gives the button its width.
  platform::SetPreferredSize(&done->gameObject(), -1, 136);
}

}  // namespace hub::hub_views
