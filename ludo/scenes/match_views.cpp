/*
 * Builds three overlays of the match as object trees and wires them to the components that run
 * them. Each builder makes its objects, subscribes the buttons to methods of its component and
 * stores in that component's fields whatever it will later show, hide or fill. The cheer banners
 * go to a manager the caller already has, whereas the two panel builders create their component
 * and return it. Everything is left hidden, so showing an overlay is up to the code that holds the
 * component.
 */
#include "ludo/scenes/match_views.h"

#include <string>

#include "ludo/engine/seat_rules.h"
#include "ludo/scenes/ludo_art.h"
#include "ludo/scenes/shell_views.h"
#include "ludo/screen/ludo_add_remove_player.h"
#include "ludo/screen/ludo_cheers_manager.h"
#include "ludo/screen/ludo_game_over.h"
#include "ludo/shell/ludo_rotator.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo::match_views {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using namespace platform::Theme;

// A banner between two heights (shares of the screen's), its pivot on the side it slides in
// from; hidden until a cheer shows it.
platform::RectTransform& Banner(GameObject* canvas, const std::string& name, Color colour,
                                Vector2 anchorX, float low, float high, Vector2 pivot,
                                platform::Handle<platform::Text>& label) {
  platform::Image* plate =
      platform::MakePanel(canvas, name, colour, platform::Sprite::RoundedRect(36));
  // A banner lies over the board while it shows, so it must not take the taps meant for the dice
  // and pegs.
  plate->SetRaycastTarget(false);
  platform::RectTransform& rect = platform::RectOf(&plate->gameObject());
  // The y anchors alone give the height: 0.74 to 0.8 on a screen 2000 pixels high is 120 pixels.
  // With a zero size delta the width is the distance between the x anchors, and the callers here
  // pass equal ones, so a banner starts with no width.
  rect.SetAnchorMin({anchorX.x, low});
  rect.SetAnchorMax({anchorX.y, high});
  rect.SetPivot(pivot);
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  platform::Text* text =
      platform::MakeText(&plate->gameObject(), name + "Text", "", kTitle, kTextOnPrimary);
  text->SetFontStyle(platform::FontStyle::Bold);
  // The label is a reference to one of the manager's own handles, so this assignment is what lets
  // the manager set the words.
  label = text;
  plate->gameObject().SetActive(false);
  return rect;
}

// A seat's row: its peg and base images, its name, its "-"/"+" button and its computer toggle.
void SeatRow(GameObject* card, Ludo_TURN seat, float top, Ludo_AddRemovePlayer* panel) {
  // The seat's number serves names and texts, such as \"p1Row\" and \"Player 1\"; the arrays
  // further down are indexed by SeatIndex instead. Keep the two apart when changing the enum.
  const int number = static_cast<int>(seat);
  const std::string prefix = "p" + std::to_string(number);
  GameObject* row = platform::MakeRect(card, prefix + "Row");
  // Across the 820 units of the row the parts take 0 to 96 (peg), 110 to 206 (base), 226 to 406
  // (name), 416 to 526 (button) and 550 to 820 (toggle). Widening one means moving its neighbours.
  platform::RectOf(row).SetFixed({0.5f, 1}, {820, 150}, {0, -top}, {0.5f, 1});
  platform::Image* peg = platform::MakePanel(row, prefix + "Peg", Color::White());
  peg->SetRaycastTarget(false);
  platform::RectOf(&peg->gameObject()).SetFixed({0, 0.5f}, {96, 96}, {0, 0}, {0, 0.5f});
  platform::Image* base = platform::MakePanel(row, prefix + "Base", Color::White());
  base->SetRaycastTarget(false);
  platform::RectOf(&base->gameObject()).SetFixed({0, 0.5f}, {96, 96}, {110, 0}, {0, 0.5f});
  platform::Text* name =
      platform::MakeText(row, prefix + "Name", "Player " + std::to_string(number), kBody, kText,
                         platform::TextAnchor::MiddleLeft);
  name->SetFontStyle(platform::FontStyle::Bold);
  platform::RectOf(&name->gameObject()).SetFixed({0, 0.5f}, {180, 100}, {226, 0}, {0, 0.5f});

  platform::Button* change = platform::MakeButton(row, prefix + "Button", "-");
  platform::RectOf(&change->gameObject()).SetFixed({0, 0.5f}, {110, 110}, {416, 0}, {0, 0.5f});
  // The button's text is a child named \"Label\". The panel keeps it in p1Text to p4Text, so these
  // handles hold the sign on the button and not the player's name.
  platform::Text* label =
      change->transform().Find("Label")->gameObject().GetComponent<platform::Text>();
  label->SetFontSize(kHeadline);
  GameObject* tick = nullptr;
  platform::Button* cpu = shell_views::MakeOption(row, prefix + "Cpu", "Computer", &tick);
  platform::RectOf(&cpu->gameObject()).SetFixed({1, 0.5f}, {270, 110}, {0, 0}, {1, 0.5f});

  using Action = void (Ludo_AddRemovePlayer::*)();
  // The component has a separate method and field for each seat. These tables, and the handle
  // tables below, list them in seat order so that one index picks a matching set; an entry out of
  // place would wire a row to another seat.
  constexpr Action kSeatActions[] = {
      &Ludo_AddRemovePlayer::p1ClikcAction, &Ludo_AddRemovePlayer::p2ClikcAction,
      &Ludo_AddRemovePlayer::p3ClikcAction, &Ludo_AddRemovePlayer::p4ClikcAction};
  constexpr Action kCpuActions[] = {
      &Ludo_AddRemovePlayer::p1CpuClickAction, &Ludo_AddRemovePlayer::p2CpuClickAction,
      &Ludo_AddRemovePlayer::p3CpuClickAction, &Ludo_AddRemovePlayer::p4CpuClickAction};
  const std::size_t index = static_cast<std::size_t>(SeatIndex(seat));
  change->onClick.Subscribe(platform::WeakCall(panel, kSeatActions[index]));
  cpu->onClick.Subscribe(platform::WeakCall(panel, kCpuActions[index]));

  platform::Handle<platform::Text>* texts[] = {&panel->p1Text, &panel->p2Text, &panel->p3Text,
                                               &panel->p4Text};
  platform::Handle<platform::Button>* toggles[] = {&panel->p1Cpu, &panel->p2Cpu, &panel->p3Cpu,
                                                   &panel->p4Cpu};
  platform::Handle<GameObject>* ticks[] = {&panel->p1CpuTick, &panel->p2CpuTick, &panel->p3CpuTick,
                                           &panel->p4CpuTick};
  platform::Handle<platform::Image>* pegs[] = {&panel->p1Peg, &panel->p2Peg, &panel->p3Peg,
                                               &panel->p4Peg};
  platform::Handle<platform::Image>* bases[] = {&panel->p1Base, &panel->p2Base, &panel->p3Base,
                                                &panel->p4Base};
  *texts[index] = label;
  *toggles[index] = cpu;
  *ticks[index] = tick;
  *pegs[index] = peg;
  *bases[index] = base;
}

}  // namespace

void BuildCheers(Ludo_CheersManager& cheers) {
  GameObject* canvas = platform::CreateGameObject("LudoCheers", nullptr, true);
  canvas->AddComponent<platform::Canvas>()->SetSortingOrder(kCheersSortingOrder);
  // Banner returns a reference to the rect of a live object, and its address goes into the
  // manager's handle; the text handle is filled through the last argument.
  cheers.foul =
      &Banner(canvas, "FoulBanner", kDanger, {0, 0}, 0.74f, 0.8f, {0, 0.5f}, cheers.foulText);
  cheers.combo = &Banner(canvas, "ComboBanner", kText.WithAlpha(0.92f), {0, 0}, 0.64f, 0.7f,
                         {1, 0.5f}, cheers.comboText);
  cheers.happyWord = &Banner(canvas, "HappyWordBanner", kAccent, {0.5f, 0.5f}, 0.45f, 0.55f,
                             {0.5f, 0.5f}, cheers.happyWordText);
}

Ludo_AddRemovePlayer* BuildSeatPanel(GameObject* frame) {
  GameObject* root = platform::MakeRect(frame, "SeatPanel");
  // The component sits on the very object that is hidden as bg, so hiding the panel also
  // deactivates the component.
  auto* panel = root->AddComponent<Ludo_AddRemovePlayer>();
  panel->bg = root;
  GameObject* card = shell_views::MakePanelCard(root, "Players", 940, 1120);
  // Rows are 150 high and start at 170, 360, 550 and 740 from the card's top, 40 apart. The last
  // ends at 890, and the Done button's top is at 1120 - 60 - 130 = 930, so a further row would not
  // fit.
  for (std::size_t i = 0; i < kSeats.size(); ++i)
    SeatRow(card, kSeats[i], 170 + static_cast<float>(i) * 190, panel);
  platform::Button* done = platform::MakeButton(card, "DoneButton", "Done");
  platform::RectOf(&done->gameObject()).SetFixed({0.5f, 0}, {480, 130}, {0, 60}, {0.5f, 0});
  done->onClick.Subscribe(platform::WeakCall(panel, &Ludo_AddRemovePlayer::doneButtonAction));
  // Done doubles as the panel's back action, so going back takes the same path as a tap.
  platform::AddBackButton(*done);
  panel->doneBtn = done;
  root->SetActive(false);
  return panel;
}

Ludo_GameOver* BuildGameOverPanel(GameObject* frame) {
  GameObject* holder = platform::MakeRect(frame, "GameOver");
  // Unlike the seat panel, this component sits on a holder that stays active, and the child panel
  // is the part that gets hidden.
  auto* over = holder->AddComponent<Ludo_GameOver>();
  GameObject* root = platform::MakeRect(holder, "GameOverPanel");
  over->panel = root;
  GameObject* card = shell_views::MakePanelCard(root, "", 900, 1180);

  // Rays, glow and winner share one anchor and shrink from 560 to 420 to 320. They are added back
  // to front, so that the winner ends up on top.
  platform::Image* rays =
      platform::MakePanel(card, "winnerRays", kAccent.WithAlpha(0.35f), art::Sunburst());
  rays->SetRaycastTarget(false);
  platform::Place(&rays->gameObject(), {0.5f, 0.58f}, {560, 560});
  auto* spin = rays->gameObject().AddComponent<Ludo_Rotator>();
  spin->speed = 20;
  spin->ForwardZ = true;
  over->winnerRays = &rays->gameObject();
  platform::Image* glow =
      platform::MakePanel(card, "winnerBg", kAccent.WithAlpha(0.25f), platform::Sprite::Circle());
  glow->SetRaycastTarget(false);
  platform::Place(&glow->gameObject(), {0.5f, 0.58f}, {420, 420});
  over->winnerBg = &glow->gameObject();
  // White leaves the winner pictures in their own colours. No winner is known yet, so the list
  // gets its one image here and the four candidate pictures are stored on the component at the
  // end.
  platform::Image* winner = platform::MakePanel(card, "winnerPeg", Color::White());
  winner->SetRaycastTarget(false);
  platform::Place(&winner->gameObject(), {0.5f, 0.58f}, {320, 320});
  over->winnerPegs.emplace_back(winner);
  platform::Text* title = platform::MakeText(card, "title", "Winner!", kDisplay, kText);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::DockTop(&title->gameObject(), 150, 50);
  over->title = &title->gameObject();

  platform::Button* rematch = platform::MakeButton(card, "RematchButton", "Rematch");
  platform::RectOf(&rematch->gameObject()).SetFixed({0.5f, 0}, {560, 140}, {0, 230}, {0.5f, 0});
  rematch->onClick.Subscribe(platform::WeakCall(over, &Ludo_GameOver::Click_Rematch));
  over->rematchBtn = rematch;
  platform::Button* home =
      platform::MakeButton(card, "HomeButton", "Home", {}, platform::ButtonStyle::Secondary);
  platform::RectOf(&home->gameObject()).SetFixed({0.5f, 0}, {560, 140}, {0, 60}, {0.5f, 0});
  home->onClick.Subscribe(platform::WeakCall(over, &Ludo_GameOver::Click_Home));
  // Home, not Rematch, is the back action, so going back leaves the match instead of starting
  // another.
  platform::AddBackButton(*home);
  over->homeBtn = home;

  over->redPegs = art::WinnerArt(Ludo_PEG_COLOR::RED);
  over->greenPegs = art::WinnerArt(Ludo_PEG_COLOR::GREEN);
  over->bluePegs = art::WinnerArt(Ludo_PEG_COLOR::BLUE);
  over->yellowPegs = art::WinnerArt(Ludo_PEG_COLOR::YELLOW);
  // Hidden last, once the children are in place and the handles are set.
  root->SetActive(false);
  return over;
}

}  // namespace ludo::match_views
