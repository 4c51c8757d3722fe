/*
 * Builds the hub's home page as a tree of UI objects: a header with three shortcut buttons, then a
 * column with the Sudoku card, the daily card and a row of two game cards. BuildHomePanel adds the
 * YV_Home component before the cards, because they hand it the buttons and texts it works with and
 * bind taps to it. Other taps go to the YV_CardUI of the card itself. The trophy button gets no
 * handler here: the scene builder finds it by its path of object names and wires it.
 */
#include "app/hub/hub_art.h"
#include "app/hub/hub_views.h"
#include "app/hub/yv_card_ui.h"
#include "app/hub/yv_home.h"
#include "app/navigation/yv_scene_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_views.h"

namespace hub::hub_views {
namespace {

using platform::Theme::kSurface;
using platform::Theme::kTextOnPrimary;
using screen_views::PlaceFromTop;

// Height of the header strip above the cards. The tab buttons start 64 from the top and are 112
// high, so they end at 176, inside it.
constexpr float kBodyTop = 220;
constexpr float kBodyWidth = kFrameWidth - 2 * kMargin;
constexpr float kGameCardHeight = 330;

// Text is left-aligned unless the caller says otherwise; the continue button's value asks for the
// right.
platform::Text* MakeLabel(platform::GameObject* parent, const std::string& name,
                          const std::string& text, float size, platform::Color color, bool bold,
                          platform::TextAnchor alignment = platform::TextAnchor::MiddleLeft) {
  platform::Text* label = platform::MakeText(parent, name, text, size, color, alignment);
  if (bold) label->SetFontStyle(platform::FontStyle::Bold);
  return label;
}

// Slots count leftwards from the panel's top right corner in steps of 132, a button of 112 and a
// gap of 20, so slot 2 sits 264 left of slot 0. The scene manager is looked up when the button is
// tapped, not while the page is built.
platform::Button* MakeTabButton(platform::GameObject* parent, const std::string& name,
                                platform::IconKind icon, TabScene tab, int slot) {
  platform::Button* button = platform::MakeIconButton(
      parent, name, icon, [tab] { YV_SceneManager::Instance()->OpenTab(tab); }, 112);
  platform::RectOf(&button->gameObject())
      .SetFixed({1, 1}, {112, 112}, {-kMargin - static_cast<float>(slot) * 132, -64}, {1, 1});
  return button;
}

void BuildHeader(platform::GameObject* panel) {
  BuildPageTitle(panel, "Kivanta", "Puzzles and board games");
  MakeTabButton(panel, "SettingsTabButton", platform::IconKind::Settings, TabScene::Settings, 0);
  MakeTabButton(panel, "StatsTabButton", platform::IconKind::Chart, TabScene::Stats, 1);
  MakeTabButton(panel, "CalendarTabButton", platform::IconKind::Calendar, TabScene::Calendar, 2);
}

// The Sudoku card: the continue button of the saved game and the new-game button.
YV_CardUI* BuildSudokuCard(platform::GameObject* body, YV_Home* home) {
  platform::Image* card =
      platform::MakePanel(body, "SudokuCard", platform::Theme::kPrimary,
                          platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  // Only a height is asked for; the width is left to the column.
  platform::SetPreferredSize(&card->gameObject(), -1, 620);
  platform::GameObject* root = &card->gameObject();

  platform::Image* icon =
      platform::MakePanel(root, "SudokuIcon", kTextOnPrimary, SudokuGridSprite());
  icon->SetType(platform::Image::Type::Simple);
  // The picture must not catch touches, as it has no action of its own.
  icon->SetRaycastTarget(false);
  PlaceFromTop(&icon->gameObject(), 48, 48, 150, 150);
  platform::Text* label = MakeLabel(root, "SudokuLabel", "Sudoku", 80, kTextOnPrimary, true);
  PlaceFromTop(&label->gameObject(), 222, 52, 560, 100);
  platform::Text* value = MakeLabel(root, "SudokuValue", "Classic 9 × 9 logic puzzles",
                                    platform::Theme::kBody, kTextOnPrimary.WithAlpha(0.85f), false);
  PlaceFromTop(&value->gameObject(), 224, 146, 600, 56);

  // Made with an empty handler. The hub scene looks it up as
  // HomePanel/HomeBody/SudokuCard/AchievementsButton, so renaming any object on that path, this
  // one included, breaks the link to the Awards page.
  platform::Button* awards =
      platform::MakeIconButton(root, "AchievementsButton", platform::IconKind::Trophy, {}, 112);
  platform::RectOf(&awards->gameObject()).SetFixed({1, 1}, {112, 112}, {-40, -48}, {1, 1});
  // Recolours the icon button for the coloured card: a surface disc with an accent mark. Each part
  // is looked up and skipped when absent, so a differently built button loses its colours and
  // nothing else.
  if (auto* disc = awards->GetComponent<platform::Image>()) disc->SetColor(kSurface);
  if (platform::Transform* mark = awards->transform().Find("Icon")) {
    if (auto* image = mark->gameObject().GetComponent<platform::Image>()) {
      image->SetColor(platform::Theme::kAccent);
    }
  }

  platform::GameObject* buttons = platform::MakeRect(root, "SudokuButtons");
  // The button area is 320 high and stands 48 above the card's lower edge, so it begins 620 - 48 -
  // 320 = 252 from the top, clear of the texts, which end at 146 + 56 = 202.
  platform::RectOf(buttons).SetFixed({0.5f, 0}, {kBodyWidth - 96, 320}, {0, 48}, {0.5f, 0});
  auto* column = platform::AddColumn(buttons, 24);
  // Two buttons of 136 and a gap of 24 take 296 of the 320; lower alignment leaves the spare 24
  // above them. Without the next setting the column would share out that spare height instead of
  // keeping each button at 136.
  column->SetChildAlignment(platform::TextAnchor::LowerCenter);
  column->SetChildForceExpandHeight(false);

  // Continue: a light band with the saved game's time and difficulty at the right.
  platform::Image* band =
      platform::MakePanel(buttons, "ContinueButton", kTextOnPrimary.WithAlpha(0.16f),
                          platform::Sprite::RoundedRect(platform::Theme::kRadius));
  platform::SetPreferredSize(&band->gameObject(), -1, 136);
  platform::Button* resume = MakeTapTarget(&band->gameObject());
  platform::Image* play = platform::MakeIcon(&band->gameObject(), "ContinueIcon",
                                             platform::IconKind::Play, kTextOnPrimary, 56);
  platform::RectOf(&play->gameObject()).SetFixed({0, 0.5f}, {56, 56}, {36, 0}, {0, 0.5f});
  platform::Text* resumeLabel =
      MakeLabel(&band->gameObject(), "ContinueLabel", "Continue", 42, kTextOnPrimary, true);
  // The label starts at 112, past the play icon, which ends at 36 + 56 = 92, and stops 420 short
  // of the right edge to leave room for the saved game's value.
  platform::Stretch(&resumeLabel->gameObject(), 112, 0, 420, 0);
  platform::Text* resumeValue =
      MakeLabel(&band->gameObject(), "ContinueValue", "", platform::Theme::kBody,
                kTextOnPrimary.WithAlpha(0.9f), false, platform::TextAnchor::MiddleRight);
  platform::Stretch(&resumeValue->gameObject(), 380, 0, 40, 0);

  platform::Button* start =
      platform::MakeButton(buttons, "PlayButton", "New Game", {}, platform::ButtonStyle::Secondary);
  platform::SetPreferredSize(&start->gameObject(), -1, 136);
  // New Game keeps the secondary style but drops its outline, and its caption is set to 42, the
  // size of the Continue label.
  if (platform::Transform* outline = start->transform().Find("Outline")) {
    outline->gameObject().SetActive(false);
  }
  if (platform::Transform* text = start->transform().Find("Label")) {
    if (auto* caption = text->gameObject().GetComponent<platform::Text>()) {
      caption->SetFontSize(42);
    }
  }

  // The card component knows New Game as its play button; the continue button and its value go to
  // YV_Home alone.
  auto* sudoku = root->AddComponent<YV_CardUI>();
  sudoku->icon = icon;
  sudoku->labelText = label;
  sudoku->valueText = value;
  sudoku->playButton = start;
  sudoku->background = card;

  home->_btnContinue = resume;
  home->_txtContinueValue = resumeValue;
  home->_btnPlay = start;
  // Both taps go to YV_Home, not to the card's component as on the other cards.
  OnTap(resume, platform::WeakCall(home, &YV_Home::Click_Continue));
  OnTap(start, platform::WeakCall(home, &YV_Home::Click_Play));
  return sudoku;
}

// The daily card handles its own tap through Click_Daily, bound to the Play button and not to the
// whole card. The card is returned so that YV_Home can keep it. Its value text starts empty.
YV_CardUI* BuildDailyCard(platform::GameObject* body) {
  platform::GameObject* root = screen_views::MakeCard(body, "DailyCard");
  platform::SetPreferredSize(root, -1, 230);
  platform::Image* badge = MakeBadge(root, "DailyBadge", platform::Theme::kAccent.WithAlpha(0.18f),
                                     platform::Sprite::Icon(platform::IconKind::Star),
                                     platform::Theme::kAccent, 136, 76);
  platform::RectOf(&badge->gameObject()).SetFixed({0, 0.5f}, {136, 136}, {44, 0}, {0, 0.5f});
  platform::Text* label =
      MakeLabel(root, "DailyLabel", "Daily Challenge", 46, platform::Theme::kText, true);
  // The badge ends at 44 + 136 = 180, so the texts at 212 keep 32 clear of it.
  PlaceFromTop(&label->gameObject(), 212, 52, 480, 70);
  platform::Text* value =
      MakeLabel(root, "DailyValue", "", platform::Theme::kBody, platform::Theme::kTextMuted, false);
  PlaceFromTop(&value->gameObject(), 212, 122, 480, 56);
  platform::Button* play = platform::MakeButton(root, "DailyPlayButton", "Play");
  platform::RectOf(&play->gameObject()).SetFixed({1, 0.5f}, {220, 112}, {-44, 0}, {1, 0.5f});

  auto* card = root->AddComponent<YV_CardUI>();
  card->icon = badge;
  card->labelText = label;
  card->valueText = value;
  card->playButton = play;
  card->background = root->GetComponent<platform::Image>();
  OnTap(play, platform::WeakCall(card, &YV_CardUI::Click_Daily));
  return card;
}

// A small game card that is one button.
YV_CardUI* BuildGameCard(platform::GameObject* row, const std::string& name,
                         const std::string& title, const std::string& line, platform::Color colour,
                         platform::Sprite art, void (YV_CardUI::*onTap)()) {
  // Child names are built from the card's name, as in "CarromCardBadge", so they stay distinct
  // between cards. The handler comes in as a YV_CardUI method, which lets both games share this
  // builder.
  platform::GameObject* root = screen_views::MakeCard(row, name);
  platform::Image* badge =
      MakeBadge(root, name + "Badge", colour, std::move(art), kTextOnPrimary, 132, 84);
  platform::RectOf(&badge->gameObject()).SetFixed({0, 1}, {132, 132}, {40, -40}, {0, 1});
  platform::Text* label = MakeLabel(root, name + "Label", title, 46, platform::Theme::kText, true);
  // Counted from the card's top, the badge ends at 172, the title runs from 196 to 260 and the
  // line below it ends at 302, within the row's 330.
  PlaceFromTop(&label->gameObject(), 40, 196, 400, 64);
  platform::Text* value = MakeLabel(root, name + "Value", line, platform::Theme::kCaption + 2,
                                    platform::Theme::kTextMuted, false);
  PlaceFromTop(&value->gameObject(), 40, 258, 400, 44);
  platform::Image* arrow =
      platform::MakeIcon(root, name + "Arrow", platform::IconKind::Play, colour, 52);
  // The arrow is centred on the badge's height: 80 + 26 and 40 + 66 are both 106.
  platform::RectOf(&arrow->gameObject()).SetFixed({1, 1}, {52, 52}, {-40, -80}, {1, 1});

  auto* card = root->AddComponent<YV_CardUI>();
  card->icon = badge;
  card->labelText = label;
  card->valueText = value;
  card->background = root->GetComponent<platform::Image>();
  // The tap target is the card's root; the arrow is only a picture.
  platform::Button* button = MakeTapTarget(root);
  card->playButton = button;
  OnTap(button, platform::WeakCall(card, onTap));
  return card;
}

}  // namespace

// The component sits on the outer object and the drawn page on the child kept in _bg, so the page
// can be switched off while the component's own object stays active.
YV_Home* BuildHomePanel(platform::GameObject* area) {
  platform::GameObject* root = platform::MakeRect(area, "Home");
  auto* home = root->AddComponent<YV_Home>();
  platform::GameObject* panel = platform::MakeRect(root, "HomePanel");
  home->_bg = panel;
  BuildHeader(panel);

  platform::GameObject* body = platform::MakeRect(panel, "HomeBody");
  // The body takes the height left between the header strip and the bottom bar. Its rows need 620
  // + 230 + 76 + 330 and three gaps of 32, 1352 in all, so a taller card must be checked against
  // that space.
  PlaceFromTop(body, kMargin, kBodyTop, kBodyWidth, kFrameHeight - kBottomBarHeight - kBodyTop);
  auto* column = platform::AddColumn(body, 32);
  column->SetChildForceExpandHeight(false);

  // The column stacks its children in the order they are made, so the order of these calls is the
  // order on screen.
  BuildSudokuCard(body, home);
  home->_dailyCard = BuildDailyCard(body);

  platform::Text* more =
      MakeLabel(body, "MoreGamesTitle", "More games", 46, platform::Theme::kText, true);
  platform::SetPreferredSize(&more->gameObject(), -1, 76);
  platform::GameObject* games = platform::MakeRect(body, "GamesRow");
  platform::SetPreferredSize(games, -1, kGameCardHeight);
  // Two cards and the gap of 32 between them fill the body's width exactly. The row has no layout
  // group, so both cards are placed by hand.
  const float card_width = (kBodyWidth - 32) / 2;
  YV_CardUI* carrom =
      BuildGameCard(games, "CarromCard", "Carrom", "Flick and pocket", platform::Theme::kSuccess,
                    CarromBoardSprite(), &YV_CardUI::Click_Carrom);
  PlaceFromTop(&carrom->gameObject(), 0, 0, card_width, kGameCardHeight);
  YV_CardUI* ludo =
      BuildGameCard(games, "LudoCard", "Ludo", "Race your pegs home", platform::Theme::kDanger,
                    LudoDieSprite(), &YV_CardUI::Click_Ludo);
  PlaceFromTop(&ludo->gameObject(), card_width + 32, 0, card_width, kGameCardHeight);
  return home;
}

}  // namespace hub::hub_views
