/*
 * Builds the match's screen in code and returns a Hud that refers to the parts that change during
 * play. BuildHud makes the canvas and its safe frame, then fills them through small helpers that
 * create a widget, place it and return it. Taps go to GameManager methods through WeakCall. The
 * banners, the toast and the info view are written straight into the referee's own fields instead
 * of the Hud, so the referee must exist first. The functions after BuildHud lend the same helpers
 * to other scenes.
 */
#include "carrom/scenes/hud_builder.h"
#include "carrom/shop/boards_build.h"

#include <string>

#include "app/frame/safe_area.h"
#include "app/frame/safe_frame.h"
#include "carrom/common/board_geometry.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/game_screen_handler.h"
#include "carrom/match/life_handler.h"
#include "carrom/match/toast_controller.h"
#include "carrom/menu/menu_build.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_burst.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace Theme = platform::Theme;
using scene_parts::Hud;
using scene_parts::PlayerCard;
using scene_parts::SliderParts;

// The bands around the board (reference pixels from the screen's edge): the cards and buttons
// nearest the edge above the ad banner's room, the sliders next to the board.
constexpr float kCardBand = 190;
constexpr float kCardWidth = 520;
constexpr float kCardHeight = 124;
// The bands stack outward from the edge: a card starts at 190 and is 124 high, so it ends at 314,
// 16 short of the slider at 330. Raising the card's height or band by more than that runs it into
// the slider.
constexpr float kSliderBand = 330;
constexpr float kSliderHeight = 96;
constexpr Color kCardColor = Color::FromBytes(16, 22, 40, 150);

// The panel is white so that the sprite shows in its own colours until a caller tints it. Raycasts
// are off, so a picture never takes a touch meant for what lies under it.
platform::Image* Icon(GameObject* parent, const std::string& name, platform::Sprite sprite,
                      Vector2 anchor, Vector2 size, Vector2 position) {
  platform::Image* image = platform::MakePanel(parent, name, Color::White());
  image->SetSprite(std::move(sprite));
  image->SetRaycastTarget(false);
  platform::Place(&image->gameObject(), anchor, size, position);
  return image;
}

// Sets no position: the caller places or stretches the label, or leaves it with the rect MakeText
// gave it, as the banner and toast messages do.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text,
                      float size, platform::TextAnchor alignment, Color color = Color::White()) {
  platform::Text* label = platform::MakeText(parent, name, text, size, color, alignment);
  label->SetFontStyle(platform::FontStyle::Bold);
  return label;
}

// One tally: a coin picture (where scored coins fly) and its count.
GameObject* Tally(GameObject* card, const std::string& name, float x, platform::Image** icon,
                  platform::Text** count) {
  // The disc is 56 wide from x = -4 and the coin 48 wide from 0, so the disc spans -4 to 52 and
  // shows a rim of 4 on both sides of the coin.
  GameObject* group = platform::MakeRect(card, name);
  platform::Place(group, {0, 0}, {110, 56}, {x, 12});
  // A light disc behind the coin keeps a dark puck set readable on the dark card.
  Icon(group, name + "Backing", platform::Sprite::Circle(), {0, 0.5f}, {56, 56}, {-4, 0})
      ->SetColor(Color::White().WithAlpha(0.55f));
  *icon = Icon(group, name + "Icon", looks::BlackCoinPicture(0), {0, 0.5f}, {48, 48}, {0, 0});
  *count = Label(group, name + "Count", "0", Theme::kTitle, platform::TextAnchor::MiddleLeft);
  // The count starts at 56, clear of the coin's 48, which leaves 54 of the group's 110 for the
  // digits.
  platform::Stretch(&(*count)->gameObject(), 56, 0, 0, 0);
  return group;
}

// Any player number other than 2 gets player 1's corner and turn, while the object names use the
// number as given. The card starts in a neutral state, with counts at 0, an empty ring, no name,
// and the marker and queen hidden; later changes go through the returned PlayerCard.
PlayerCard BuildCard(GameObject* bar, int player) {
  const bool second = player == 2;
  const std::string n = std::to_string(player);
  PlayerCard card;
  platform::Image* holder = platform::MakePanel(bar, "Player" + n, kCardColor,
                                                platform::Sprite::RoundedRect(Theme::kRadius));
  // Player 1 bottom left, player 2 top right: turned half round, each takes the other's place.
  if (second) {
    // Offsets run inward from the anchored corner, so both are negative here: 24 in from the right
    // and 190 down, against player 1's 24 and 190 from the bottom left.
    platform::Place(&holder->gameObject(), {1, 1}, {kCardWidth, kCardHeight}, {-24, -(kCardBand)});
  } else {
    platform::Place(&holder->gameObject(), {0, 0}, {kCardWidth, kCardHeight}, {24, kCardBand});
  }
  holder->SetRaycastTarget(false);
  card.holder = &holder->gameObject();
  GameObject* panel = card.holder;
  // The marker uses the card's own corner radius so that it follows the card's outline; change
  // both together.
  platform::Image* marker = platform::MakePanel(panel, "player" + n + "Complete", Theme::kAccent,
                                                platform::Sprite::RoundedRect(Theme::kRadius, 6));
  marker->SetRaycastTarget(false);
  card.turnMarker = &marker->gameObject();
  card.turnMarker->SetActive(false);
  card.ring =
      Icon(panel, "profileProgress" + n, platform::Sprite::Ring(10), {0, 0.5f}, {112, 112}, {8, 0});
  card.ring->SetColor(Theme::kSuccess);
  // The fill settings count only for an image of type Filled. The ring then fills round from the
  // top, with 0 showing nothing and 1 the full circle.
  card.ring->SetType(platform::Image::Type::Filled);
  card.ring->SetFillMethod(platform::Image::FillMethod::Radial360);
  card.ring->SetFillOrigin(platform::Image::Origin360::Top);
  card.ring->SetFillAmount(0);
  // The ring spans 8 to 120 and the avatar 18 to 110, so both are centred on 64 and 10 of the ring
  // stays visible around the picture. Moving or resizing one means adjusting the other.
  card.avatar =
      Icon(panel, "profileAvatar" + n, looks::Avatars().front(), {0, 0.5f}, {92, 92}, {18, 0});
  card.name = Label(panel, "p" + n + "Name", "", Theme::kBody, platform::TextAnchor::MiddleLeft);
  // The name runs from 136, past the ring's end at 120, to 396, exactly where the lives begin: 520
  // - 14 - 110 = 396.
  platform::Place(&card.name->gameObject(), {0, 1}, {260, 56}, {136, -6});
  GameObject* lives = platform::MakeRect(panel, "Lives" + n);
  platform::Place(lives, {1, 1}, {110, 40}, {-14, -14});
  auto* handler = lives->AddComponent<LifeHandler>();
  handler->whichPlayer = second ? TURN::PLAYER_2 : TURN::PLAYER_1;
  // Pointers to the handler's three fields let the loop fill life1 to life3 in order from the
  // left. The dots start at 0, 38 and 76, and the last ends at 104, inside the strip's 110.
  platform::Handle<platform::GameObject>* icons[] = {&handler->life1, &handler->life2,
                                                     &handler->life3};
  for (int i = 0; i < 3; ++i) {
    platform::Image* life = Icon(lives, "life" + std::to_string(i + 1), platform::Sprite::Circle(),
                                 {0, 0.5f}, {28, 28}, {static_cast<float>(i) * 38, 0});
    life->SetColor(Theme::kDanger);
    *icons[i] = &life->gameObject();
  }
  card.lives = handler;
  // The lower row of the card from left to right: black tally 136 to 246, white tally 256 to 366,
  // queen 380 to 428.
  card.blackTally = Tally(panel, "p" + n + "Black", 136, &card.blackIcon, &card.blackCount);
  card.whiteTally = Tally(panel, "p" + n + "White", 256, &card.whiteIcon, &card.whiteCount);
  // Tally gives its icon the black coin picture whatever its name, so the white one has to be
  // swapped in afterwards.
  card.whiteIcon->SetSprite(looks::WhiteCoinPicture(0));
  card.queenIcon =
      Icon(panel, "p" + n + "Queen", looks::QueenPicture(0), {0, 0}, {48, 48}, {380, 16});
  card.queenIcon->gameObject().SetActive(false);
  return card;
}

// Builds the slider inside a group, and the group inside a parent, so callers can handle the whole
// or its placed part separately. As with the cards, a number other than 2 means the bottom edge.
SliderParts MakeBaselineSlider(GameObject* canvas, int player) {
  const bool second = player == 2;
  const std::string n = std::to_string(player);
  SliderParts parts;
  parts.parent = platform::MakeRect(canvas, "Slider" + n + "Parent");
  parts.group = platform::MakeRect(parts.parent, "slider" + n);
  if (second) {
    platform::Place(parts.group, {0.5f, 1}, {940, kSliderHeight}, {0, -kSliderBand});
  } else {
    platform::Place(parts.group, {0.5f, 0}, {940, kSliderHeight}, {0, kSliderBand});
  }
  parts.glow = platform::MakePanel(parts.group, "sliderGlow" + n, Color::White(),
                                   platform::Sprite::RoundedRect(48));
  // Negative insets push the glow 10 beyond the group on every side, making it 960 by 116 around a
  // slider of 940 by 96. It is created before the slider so that it lies behind it.
  platform::Stretch(&parts.glow->gameObject(), -10, -10, -10, -10);
  parts.glow->SetRaycastTarget(false);
  // The range is symmetric and starts at 0, so the knob begins in the middle of the baseline.
  parts.slider = platform::MakeSlider(parts.group, "BaseMoverSlider" + n, -board::kSliderRange,
                                      board::kSliderRange, 0);
  platform::Stretch(&parts.slider->gameObject());
  GameObject* sliderObject = &parts.slider->gameObject();
  // The slider's inner parts are looked up by the names MakeSlider gives them. If one is not
  // found, its restyling is skipped and the slider keeps its default look there; without
  // "Background", parts.track is not set either.
  if (platform::Transform* track = sliderObject->transform().Find("Background")) {
    parts.track = track->gameObject().GetComponent<platform::Image>();
    // Insets of 14 above and below leave a track 68 high within the slider's 96, so the knob
    // stands out over it.
    platform::Stretch(&track->gameObject(), 0, 14, 0, 14);
    parts.track->SetSprite(looks::SliderBackgrounds().front());
    parts.track->SetType(platform::Image::Type::Simple);
    parts.track->SetPreserveAspect(false);
  }
  // The value is a position on either side of 0, not an amount, so the bar that would grow from
  // one end is hidden.
  if (platform::Transform* fill = sliderObject->transform().Find("Fill Area")) {
    fill->gameObject().SetActive(false);
  }
  if (platform::Transform* knob = sliderObject->transform().Find("Handle Slide Area/Handle")) {
    auto* image = knob->gameObject().GetComponent<platform::Image>();
    image->SetSprite(looks::StrikerPicture(0));
    // White removes the tint, so the striker picture keeps its own colours.
    image->SetColor(Color::White());
    platform::RectOf(&knob->gameObject()).SetSizeDelta({92, 0});
  }
  return parts;
}

// The button is 104 high from 200, so its centre is at 252, level with player 1's card (190 + 62).
// Being anchored to the right edge, x is negative and grows more so for buttons further left.
platform::Button* RoundButton(GameObject* parent, const std::string& name, platform::IconKind icon,
                              float x, std::function<void()> onClick) {
  platform::Button* button = platform::MakeIconButton(parent, name, icon, std::move(onClick), 104);
  platform::Place(&button->gameObject(), {1, 0}, {104, 104}, {x, kCardBand + 10});
  return button;
}

// A popup: the scrim over the screen and its card "Bg", which pops in and out.
GameObject* Popup(GameObject* canvas, const std::string& name, const std::string& title,
                  Vector2 size, GameObject** card) {
  // Unlike the banners, the scrim does not switch its raycast off, so touches stop here instead of
  // reaching the match below. It is also the object to show or hide, and the card goes with it.
  platform::Image* scrim = platform::MakePanel(canvas, name, Theme::kScrim);
  platform::Image* bg = platform::MakePanel(&scrim->gameObject(), "Bg", Theme::kSurface,
                                            platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  platform::Place(&bg->gameObject(), {0.5f, 0.5f}, size);
  platform::Text* heading = platform::MakeText(&bg->gameObject(), "Title", title, Theme::kTitle);
  heading->SetFontStyle(platform::FontStyle::Bold);
  // The heading is 80 narrower than the card, a margin of 40 on each side: 820 on a card of 900.
  platform::Place(&heading->gameObject(), {0.5f, 1}, {size.x - 80, 100}, {0, -40});
  *card = &bg->gameObject();
  scrim->gameObject().SetActive(false);
  return &scrim->gameObject();
}

// Buttons are 120 high, so stacked ones need y values more than 120 apart. The popups here use
// steps of 150, which leaves gaps of 30.
platform::Button* PopupButton(GameObject* card, const std::string& name, const std::string& label,
                              float y, std::function<void()> onClick,
                              platform::ButtonStyle style = platform::ButtonStyle::Primary) {
  platform::Button* button = platform::MakeButton(card, name, label, std::move(onClick), style);
  platform::Place(&button->gameObject(), {0.5f, 0}, {620, 120}, {0, y});
  return button;
}

// The one card variable is overwritten by each Popup call, so a popup's texts and buttons must be
// added before the next popup is made, or they land on the wrong card.
void BuildPopups(GameObject* canvas, GameManager& referee, Hud& hud) {
  GameObject* card = nullptr;
  hud.whichSidePopup = Popup(canvas, "WhichSidePopup", "How do you sit?", {900, 760}, &card);
  platform::Text* hint =
      platform::MakeText(card, "Hint", "Two players, one device", Theme::kBody, Theme::kTextMuted);
  platform::Place(&hint->gameObject(), {0.5f, 1}, {800, 60}, {0, -135});
  PopupButton(card, "OppositeSide", "Facing each other", 400,
              platform::WeakCall(&referee, &GameManager::setOppositeSide));
  PopupButton(card, "SameSide", "Side by side", 250,
              platform::WeakCall(&referee, &GameManager::setSameSide));
  PopupButton(card, "OppositeNoRotation", "Facing, board fixed", 100,
              platform::WeakCall(&referee, &GameManager::setOppositeNoRotation),
              platform::ButtonStyle::Secondary);

  hud.leavePopup = Popup(canvas, "LeavePopup", "Leave the match?", {860, 560}, &card);
  platform::Text* warning =
      platform::MakeText(card, "Warning", "The match ends here.", Theme::kBody, Theme::kTextMuted);
  platform::Place(&warning->gameObject(), {0.5f, 1}, {780, 60}, {0, -140});
  PopupButton(card, "LeaveYes", "Leave", 210,
              platform::WeakCall(&referee, &GameManager::leavePopupYesAction),
              platform::ButtonStyle::Danger);
  platform::Button* stay =
      PopupButton(card, "LeaveNo", "Keep playing", 60,
                  platform::WeakCall(&referee, &GameManager::leavePopupNoAction),
                  platform::ButtonStyle::Secondary);
  // Back is tied to the answer that stays, not to "Leave".
  platform::AddBackButton(*stay);

  hud.pausePanel = Popup(canvas, "GamePausedPanel", "Paused", {860, 520}, &card);
  PopupButton(card, "Resume", "Resume", 200,
              platform::WeakCall(&referee, &GameManager::hideGamePaused));
  // Leaving from the pause panel calls showLeavePopup, not leavePopupYesAction, so the question is
  // put first.
  PopupButton(card, "PauseLeave", "Leave", 50,
              platform::WeakCall(&referee, &GameManager::showLeavePopup),
              platform::ButtonStyle::Secondary);

  hud.playOnlinePopup = Popup(canvas, "PlayOnlinePopup", "Play online?", {860, 520}, &card);
  PopupButton(card, "PlayOnlineYes", "Find a match", 200,
              platform::WeakCall(&referee, &GameManager::playOnlineYesAction));
  PopupButton(card, "PlayOnlineNo", "Not now", 50,
              platform::WeakCall(&referee, &GameManager::playOnlineNoAction),
              platform::ButtonStyle::Secondary);

  // This popup has a title and no button, so it offers the player no way to close it; the code
  // that shows it must also hide it.
  hud.loseReviveBg = Popup(canvas, "LoseReviveBg", "Out of strikes", {860, 420}, &card);
}

// A caption and its value on one line of the info panel.
platform::Text* InfoRow(GameObject* parent, const std::string& name, const std::string& caption,
                        float y) {
  // The caption takes the row's name plus "Caption", which leaves the plain name to the value. The
  // value starts empty, and only it is returned, as the caption stays fixed.
  platform::Text* left = platform::MakeText(parent, name + "Caption", caption, Theme::kBody,
                                            Theme::kTextMuted, platform::TextAnchor::MiddleLeft);
  platform::Place(&left->gameObject(), {0, 1}, {380, 70}, {60, y});
  platform::Text* value = platform::MakeText(parent, name, "", Theme::kBody, Theme::kText,
                                             platform::TextAnchor::MiddleRight);
  value->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&value->gameObject(), {1, 1}, {380, 70}, {-60, y});
  return value;
}

void BuildInfoPanel(GameObject* canvas, GameManager& referee) {
  GameObject* card = nullptr;
  GameObject* panel = Popup(canvas, "GameInfoView", "Match info", {860, 640}, &card);
  // The view sits on the scrim, not the card, so it is on the object that is shown and hidden.
  auto* info = panel->AddComponent<InfoView>();
  info->modeType = InfoRow(card, "modeType", "Mode", -150);
  // The two groups share the same space: "Entry" and "Reward" are both at -240. Only one group
  // should be active at a time, or their texts overlap.
  GameObject* room = platform::MakeRect(card, "prizeRoom");
  GameObject* level = platform::MakeRect(card, "prizeLevel");
  info->betValue = InfoRow(room, "betValue", "Entry", -240);
  info->roomPrize = InfoRow(room, "roomPrize", "Prize", -320);
  info->maxLevel = InfoRow(level, "maxLevel", "Reward", -240);
  info->prizeRoom = room;
  info->prizeLevel = level;
  platform::Button* close = PopupButton(
      card, "InfoClose", "Close", 50, platform::WeakCall(&referee, &GameManager::dismissGameInfo));
  platform::AddBackButton(*close);
  BuildBoardLookButtons(card, referee);
  referee.gameInfoView = info;
}

// anchorY is a fraction of the parent's height, so the banners at 0.5, 0.42 and 0.34 sit one below
// the other. The band ignores raycasts, so it does not block play while it shows.
GameInfoBanner* Banner(GameObject* parent, const std::string& name, float anchorY, Color color) {
  platform::Image* band =
      platform::MakePanel(parent, name, color, platform::Sprite::RoundedRect(Theme::kRadius));
  platform::Place(&band->gameObject(), {0.5f, anchorY}, {900, 104});
  band->SetRaycastTarget(false);
  auto* banner = band->gameObject().AddComponent<GameInfoBanner>();
  banner->msgText =
      Label(&band->gameObject(), "Message", "", Theme::kBody, platform::TextAnchor::MiddleCenter);
  band->gameObject().SetActive(false);
  return banner;
}

// The holder is just a small point of origin for the burst. Everything is set up here but nothing
// is started.
platform::SpriteBurst* Confetti(GameObject* parent, const std::string& name, Vector2 anchor,
                                int count, float speed, Color color) {
  GameObject* holder = platform::MakeRect(parent, name);
  platform::Place(holder, anchor, {10, 10});
  auto* burst = holder->AddComponent<platform::SpriteBurst>();
  burst->SetSprite(platform::Sprite::Circle());
  burst->SetStartColor(color);
  burst->SetCount(count);
  burst->SetSpeed(speed);
  burst->SetParticleSize(16);
  burst->SetLifetime(1.2f);
  return burst;
}

// The toast lives under panel, while canvas is used only for its Canvas component.
ToastController* MakeToast(GameObject* panel, GameObject* canvas) {
  GameObject* holder = platform::MakeRect(panel, "Toast");
  auto* toast = holder->AddComponent<ToastController>();
  toast->canvas = canvas->GetComponent<platform::Canvas>();
  platform::Image* background = platform::MakePanel(
      holder, "ToastBg", Color::FromBytes(12, 16, 30, 200), platform::Sprite::RoundedRect(50));
  platform::Place(&background->gameObject(), {0.5f, 0.5f}, {860, 120}, {0, 160});
  background->SetRaycastTarget(false);
  toast->bgImg = background;
  toast->textValue = Label(&background->gameObject(), "ToastText", "", Theme::kTitle,
                           platform::TextAnchor::MiddleCenter);
  // Only the background is hidden. The holder stays active because it carries the controller and
  // the confetti, which must work whether or not a message is showing.
  background->gameObject().SetActive(false);
  toast->color_yellow = Color::FromBytes(255, 214, 64);
  toast->color_red = Color::FromBytes(255, 110, 110);
  toast->color_blue = Color::FromBytes(120, 180, 255);
  toast->color_green = Color::FromBytes(110, 230, 150);
  toast->color_white = Color::White();
  toast->confettieSmall =
      Confetti(holder, "confettieSmall", {0.5f, 0.58f}, 40, 500, Theme::kAccent);
  toast->confettiePlaced =
      Confetti(holder, "confettiePlaced", {0.5f, 0.58f}, 24, 300, Color::White());
  // The two fireworks go off left and right of the middle, at 0.3 and 0.7 of the width, above the
  // centred confetti at 0.58 of the height.
  toast->fireworks1 = Confetti(holder, "fireworks1", {0.3f, 0.7f}, 60, 700, Theme::kDanger);
  toast->fireworks2 = Confetti(holder, "fireworks2", {0.7f, 0.7f}, 60, 700, Theme::kSuccess);
  return toast;
}

}  // namespace

// Call it once per match screen: each call makes a new canvas and replaces the referee's banners,
// toast and info view.
Hud BuildHud(GameManager& referee, bool withUndo) {
  Hud hud;
  hud.canvas = platform::MakeCanvas("GameCanvas", menu_build::kMatchHudSortingOrder);
  // The cards, buttons, sliders and popups keep to the portrait frame, above the device's lower
  // inset. The bottom band of the layout is the banner's room already (the board is seen
  // between the bands), so the frame leaves no more for it.
  GameObject* frame = hub::MakeSafeFrame(hud.canvas, menu_build::kFrameSize);
  // Setting the field alone lays nothing out, so Fit has to follow it.
  if (auto* area = hud.canvas->GetComponentInChildren<hub::SafeArea>()) {
    area->adBannerHeight = 0;
    area->Fit();
  }
  hud.mainPanel = platform::MakeRect(frame, "MainPanel");
  hud.topBarLocal = platform::MakeRect(hud.mainPanel, "TopBarLocal");
  hud.topBarChallenges = platform::MakeRect(hud.mainPanel, "TopBarChallenges");
  // Hidden by a scale of zero instead of SetActive, so the bar and the tray inside it stay active.
  hud.topBarChallenges->transform().SetLocalScale({0, 0, 0});
  GameObject* challengeTray = platform::MakeRect(hud.topBarChallenges, "challenge_Goto");
  platform::Place(challengeTray, {0.5f, 1}, {80, 80}, {0, -kCardBand});
  hud.challengeTray = &platform::RectOf(challengeTray);
  // The arrays count from 0 and the players from 1: cards[0] and sliders[0] belong to player 1.
  hud.cards[0] = BuildCard(hud.topBarLocal, 1);
  hud.cards[1] = BuildCard(hud.topBarLocal, 2);

  GameObject* buttons = platform::MakeRect(hud.mainPanel, "Buttons");
  // The row runs leftward from the right edge in steps of 120, so buttons of 104 have gaps of 16.
  RoundButton(buttons, "PauseButton", platform::IconKind::Pause, -24,
              platform::WeakCall(&referee, &GameManager::showGamePaused));
  RoundButton(buttons, "InfoButton", platform::IconKind::Menu, -144,
              platform::WeakCall(&referee, &GameManager::showGameInfo));
  RoundButton(buttons, "MusicButton", platform::IconKind::Music, -264,
              platform::WeakCall(&referee, &GameManager::toggleMusic));
  // Undo takes the leftmost place, so leaving it out makes no hole in the row.
  if (withUndo) {
    RoundButton(buttons, "UndoButton", platform::IconKind::Undo, -384,
                platform::WeakCall(&referee, &GameManager::undoLastMove));
  }

  referee.gameInfoBanner = Banner(hud.mainPanel, "TurnBanner", 0.5f, kCardColor);
  referee.errorInfoBanner =
      Banner(hud.mainPanel, "FoulBanner", 0.42f, Theme::kDanger.WithAlpha(0.9f));
  referee.tipInfoBanner =
      Banner(hud.mainPanel, "TipBanner", 0.34f, Theme::kPrimary.WithAlpha(0.9f));
  referee.toastController = MakeToast(hud.mainPanel, hud.canvas);

  platform::Image* reward = platform::MakePanel(hud.mainPanel, "RewardPile", kCardColor,
                                                platform::Sprite::RoundedRect(Theme::kRadius));
  platform::Place(&reward->gameObject(), {0.5f, 1}, {260, 90}, {0, -60});
  // Stored before the label is made, since the label is built as its child.
  hud.rewardPile = &reward->gameObject();
  hud.rewardPileValue = Label(hud.rewardPile, "rewardPileValue", "0", Theme::kTitle,
                              platform::TextAnchor::MiddleCenter, Theme::kAccent);
  hud.rewardPile->SetActive(false);
  hud.levelPile = platform::MakeRect(hud.mainPanel, "LevelPile");
  hud.levelPlaying = Label(hud.levelPile, "txtLevelPlaying", "", Theme::kTitle,
                           platform::TextAnchor::MiddleCenter);
  hud.levelPile->SetActive(false);

  // The sliders hang from the frame, not from MainPanel, so hiding that panel does not hide them.
  hud.sliders[0] = MakeBaselineSlider(frame, 1);
  hud.sliders[1] = MakeBaselineSlider(frame, 2);
  // The popups get a layer with its own sorting order, so their place over the HUD does not depend
  // on when they are built.
  GameObject* popups =
      menu_build::SortedLayer(frame, "MatchPopups", menu_build::kMatchPopupSortingOrder);
  BuildPopups(popups, referee, hud);
  BuildInfoPanel(popups, referee);
  return hud;
}

// The helper itself is in the unnamed namespace and cannot be reached from other files; this
// passes the call on, as do the functions below.
scene_parts::SliderParts BuildBaselineSlider(GameObject* canvas, int player) {
  return MakeBaselineSlider(canvas, player);
}

ToastController* BuildToast(GameObject* panel, GameObject* canvas) {
  return MakeToast(panel, canvas);
}

// card is written without a check, so it must not be null.
GameObject* BuildPopup(GameObject* canvas, const std::string& name, const std::string& title,
                       Vector2 size, GameObject** card) {
  return Popup(canvas, name, title, size, card);
}

platform::Button* BuildPopupButton(GameObject* card, const std::string& name,
                                   const std::string& label, float y, std::function<void()> onClick,
                                   platform::ButtonStyle style) {
  return PopupButton(card, name, label, y, std::move(onClick), style);
}

}  // namespace carrom
