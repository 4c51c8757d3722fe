// The two level maps: a page of twelve cards, the page buttons and texts, the progress bar, the
// pre-level popup, and the advanced map's info panel.
#include "carrom/levels/level_campaign.h"
#include "carrom/menu/campaign_map.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/level_cards.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/which_target_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom::menu_build {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

constexpr Color kCard = Color::FromBytes(0xF4, 0xE3, 0xC1);
constexpr Color kCardText = Color::FromBytes(0x5A, 0x3A, 0x1E);

}  // namespace

// Builds card k of a page, counting from 0, with the parts its LevelCardBtn switches later:
// number, lock, special frame and stars. The number is left empty because a card stands for a
// place on the page, and its level depends on the page shown. The prefix keeps the names of the
// two maps' cards apart.
LevelCardBtn* LevelCard(GameObject* page, const std::string& prefix, int k,
                        std::function<void(LevelCardBtn&)> onTap) {
  platform::Button* button = platform::MakeButton(page, prefix + "Card" + std::to_string(k + 1), "",
                                                  {}, platform::ButtonStyle::Flat);
  // Three columns, filled left to right and then downwards. Card k = 7 is in column 1, row 2, so x
  // = 0.2 + 0.3 = 0.5 and y = 0.87 - 0.5 = 0.37. On the 1000-wide page the columns are 300 apart,
  // leaving 30 between cards 270 wide.
  const float x = 0.2f + 0.3f * static_cast<float>(k % 3);
  // k / 3 has to stay an integer division, done before the cast, to give a whole row number. Rows
  // are 250 apart on the page, exactly the card height, so a taller card would overlap its
  // neighbours.
  const float y = 0.87f - 0.25f * static_cast<float>(k / 3);
  Centre(&button->gameObject(), {x, y}, {270, 250});
  platform::Image* face = platform::MakePanel(&button->gameObject(), "Face", kCard,
                                              platform::Sprite::RoundedRect(Theme::kRadius));
  // The face and the special frame are decoration over the button. They take no raycasts, so a tap
  // reaches the button below.
  face->SetRaycastTarget(false);
  auto* card = button->gameObject().AddComponent<LevelCardBtn>();
  card->button = button;
  platform::Image* special = platform::MakePanel(&button->gameObject(), "SpecialBg", Theme::kAccent,
                                                 platform::Sprite::RoundedRect(Theme::kRadius, 8));
  special->SetRaycastTarget(false);
  card->specialBg = &special->gameObject();
  platform::Image* specialImg = platform::MakeIcon(&button->gameObject(), "SpecialImg",
                                                   platform::IconKind::Trophy, Theme::kAccent, 50);
  Centre(&specialImg->gameObject(), {1, 1}, {50, 50});
  card->specialImg = &specialImg->gameObject();
  // The card keeps this rect and not the text inside it, so code that writes the level has to find
  // the text beneath levelNumber.
  GameObject* number = platform::MakeRect(&button->gameObject(), "LevelNumber");
  Centre(number, {0.5f, 0.6f}, {250, 120});
  platform::Text* text = platform::MakeText(number, "Number", "", 80, kCardText);
  text->SetFontStyle(platform::FontStyle::Bold);
  card->levelNumber = number;
  platform::Image* lock =
      platform::MakeIcon(&button->gameObject(), "Lock", platform::IconKind::Lock, kCardText, 70);
  // The lock shares the top right corner with the special trophy, set 14 units in from both edges
  // where the trophy sits right in the corner.
  Centre(&lock->gameObject(), {1, 1}, {64, 64}, {-14, -14});
  card->lockImage = &lock->gameObject();
  // Pairs the member that receives a lit star with that star's x anchor. The matching holder is
  // picked by index further down, so the rows must stay in the order star1, star2, star3.
  const std::pair<platform::Handle<GameObject> LevelCardBtn::*, float> stars[] = {
      {&LevelCardBtn::star1, 0.25f}, {&LevelCardBtn::star2, 0.5f}, {&LevelCardBtn::star3, 0.75f}};
  for (std::size_t i = 0; i < std::size(stars); ++i) {
    platform::Image* holder =
        platform::MakeIcon(&button->gameObject(), "StarHolder" + std::to_string(i + 1),
                           platform::IconKind::Star, kCardText.WithAlpha(0.25f), 60);
    Centre(&holder->gameObject(), {stars[i].second, 0.22f}, {60, 60});
    // The lit star is a child of its dim holder. Turning the star off leaves the faint outline of
    // an unearned one, while turning the holder off removes both.
    platform::Image* star = platform::MakeIcon(&holder->gameObject(), "Star",
                                               platform::IconKind::Star, Theme::kAccent, 60);
    (card->*stars[i].first) = &star->gameObject();
    (i == 0   ? card->star1Holder
     : i == 1 ? card->star2Holder
              : card->star3Holder) = &holder->gameObject();
  }
  // The click holds a handle instead of a raw pointer, so a tap that arrives after the card is
  // gone does nothing.
  platform::Handle<LevelCardBtn> cardHandle(card);
  // onTap is moved into the subscription and is empty from here on, so it must not be used later
  // in this function.
  button->onClick.Subscribe([cardHandle, onTap = std::move(onTap)] {
    if (LevelCardBtn* liveCard = cardHandle.Get()) onTap(*liveCard);
  });
  return card;
}

namespace {

// Builds the popup shown before a level: coins to pocket, strikes, Play and Close. It hangs under
// its own map's view, so it disappears with that view. The Close button and the back key run the
// same whichTargetCloseAction, which keeps the two ways out alike.
void BuildTargetPopup(GameObject* view, DataManager& menu, CampaignMap& map,
                      const std::string& prefix) {
  PopupParts parts = Popup(view, prefix + "WhichTargetView", {860, 880},
                           platform::WeakCall(&map, &CampaignMap::whichTargetCloseAction));
  auto* popup = parts.popup->AddComponent<WhichTargetView>();
  map.whichTargetView = popup;
  popup->title = Label(parts.card, "Title", "", {0.5f, 0.88f}, {760, 110}, Theme::kHeadline);
  popup->title->SetFontStyle(platform::FontStyle::Bold);
  Label(parts.card, "Goal", "Pocket every coin", {0.5f, 0.76f}, {760, 70}, Theme::kBody,
        Theme::kTextMuted);
  struct Target {
    const char* name;
    const char* caption;
    float x;
    Color colour;
  };
  // One row per counter. The x anchors put the 240-wide holders at 172, 430 and 688 on the
  // 860-wide card, which leaves 18 units between them.
  const Target targets[] = {{"TargetBlack", "Black", 0.2f, Theme::kText},
                            {"TargetWhite", "White", 0.5f, Color::FromBytes(0xE8, 0xDF, 0xCB)},
                            {"Lives", "Strikes", 0.8f, Theme::kPrimary}};
  for (const Target& target : targets) {
    GameObject* holder = platform::MakeRect(parts.card, target.name);
    Centre(holder, {target.x, 0.55f}, {240, 240});
    platform::Image* disc =
        platform::MakePanel(holder, "Disc", target.colour, platform::Sprite::Circle());
    Centre(&disc->gameObject(), {0.5f, 0.62f}, {130, 130});
    // The black disc is drawn in the normal text colour, so its count switches to white to be
    // readable. The other two discs keep dark text.
    platform::Text* count =
        platform::MakeText(&disc->gameObject(), "Count", "", Theme::kTitle,
                           target.colour == Theme::kText ? Color::White() : Theme::kText);
    Label(holder, "Caption", target.caption, {0.5f, 0.12f}, {240, 60}, Theme::kBody,
          Theme::kTextMuted);
    // Wrapping the name in std::string compares characters; comparing two const char pointers
    // would compare addresses. The last branch takes whatever is left, so a fourth row without its
    // own branch would overwrite the lives fields.
    if (std::string(target.name) == "TargetBlack") {
      popup->targetBlack = holder;
      popup->targetBlackText = count;
    } else if (std::string(target.name) == "TargetWhite") {
      popup->targetWhite = holder;
      popup->targetWhiteText = count;
    } else {
      popup->lives = holder;
      popup->livesText = count;
    }
  }
  Action(parts.card, prefix + "Ready", "Play", {0.5f, 0.25f}, {520, 140},
         platform::WeakCall(&map, &CampaignMap::whichTargetReadyAction));
  Action(parts.card, prefix + "Close", "Close", {0.5f, 0.08f}, {400, 100},
         platform::WeakCall(&map, &CampaignMap::whichTargetCloseAction),
         platform::ButtonStyle::Flat);
  (void)menu;
}

// Builds one whole map for the given level kind. Both kinds share the layout and the CampaignMap
// actions; they differ in the component added, the name prefix, the DataManager field filled and
// the info panel. A value other than ORIGINAL is built as the advanced map.
void BuildMap(GameObject* root, DataManager& menu, LEVEL_FROM levelFrom) {
  const bool basic = levelFrom == LEVEL_FROM::ORIGINAL;
  const std::string prefix = basic ? "Basic" : "Advanced";
  GameObject* view = View(root, prefix + "MapView");
  // The two branches give different pointer types, and the conditional operator needs a common
  // one. Casting the first to CampaignMap lets the second convert to it.
  CampaignMap* map = basic ? static_cast<CampaignMap*>(view->AddComponent<LevelManager>())
                           : view->AddComponent<SkillShotManager>();
  // The manager sits on the view itself, so this replaces the name the view was just given. The
  // object is found as LevelManager or SkillShotManager, not as BasicMapView or AdvancedMapView.
  map->gameObject().SetName(basic ? "LevelManager" : "SkillShotManager");
  map->viewBg = view;
  map->dataManager = &menu;
  (basic ? menu.levelManager : menu.skillShotManager) = map;

  platform::Text* next = Label(view, prefix + "NextLevel", "", {0.5f, 0.86f}, {400, 80},
                               Theme::kTitle, Theme::kAccent);
  auto* sync = view->AddComponent<txtSync_levelOn>();
  sync->lEVEL_FROM = levelFrom;
  sync->thisText = next;
  platform::Image* track =
      platform::MakePanel(view, prefix + "ProgressTrack", Color::White().WithAlpha(0.15f),
                          platform::Sprite::RoundedRect(20));
  Centre(&track->gameObject(), {0.5f, 0.82f}, {800, 40});
  platform::Image* fill = platform::MakePanel(&track->gameObject(), "Fill", Theme::kAccent,
                                              platform::Sprite::RoundedRect(20));
  // As a horizontally filled image the bar grows by its fill amount and keeps its rect, so
  // ProgressFill needs the image alone and not the track's width.
  fill->SetType(platform::Image::Type::Filled);
  fill->SetFillMethod(platform::Image::FillMethod::Horizontal);
  auto* progress = view->AddComponent<ProgressFill>();
  progress->type = levelFrom;
  progress->progressImg = fill;

  GameObject* page = platform::MakeRect(view, prefix + "LevelCardHolder");
  Centre(page, {0.5f, 0.5f}, {1000, 1000});
  auto* holder = page->AddComponent<LevelCardHolder>();
  map->levelCardHolder = holder;
  const platform::Handle<CampaignMap> mapHandle(map);
  // Cards are stored in the order of k, so a position in levelCardsList is also the place on the
  // page. The grid has room for twelve: k = 12 would get y = 0.87 - 1.0 = -0.13, below the page.
  for (int k = 0; k < CampaignMap::kCardsPerPage; ++k)
    holder->levelCardsList.emplace_back(LevelCard(page, prefix, k, [mapHandle](LevelCardBtn& card) {
      if (CampaignMap* live = mapHandle.Get()) live->launchLevelBtnAction(card);
    }));

  map->currentSetOnTxt =
      Label(view, prefix + "LastPage", "", {0.32f, 0.18f}, {400, 60}, Theme::kBody, Color::White());
  map->currentSetSelectedTxt = Label(view, prefix + "CurrentPage", "", {0.68f, 0.18f}, {400, 60},
                                     Theme::kBody, Color::White());
  // The arrows are created with an empty click and bound just after to the map's paging actions.
  // The map keeps their objects, not the buttons, so it can show or hide an arrow whole.
  platform::Button* prev =
      platform::MakeIconButton(view, prefix + "Prev", platform::IconKind::Back, {}, 110);
  Centre(&prev->gameObject(), {0.1f, 0.18f}, {110, 110});
  platform::BindClick(prev, map, &CampaignMap::previousLevelAction);
  map->prevBtn = &prev->gameObject();
  platform::Button* nextPage =
      platform::MakeIconButton(view, prefix + "Next", platform::IconKind::Play, {}, 110);
  Centre(&nextPage->gameObject(), {0.9f, 0.18f}, {110, 110});
  platform::BindClick(nextPage, map, &CampaignMap::nextLevelAction);
  map->nextBtn = &nextPage->gameObject();

  // The basic map gets no info button and its infoView is not assigned here, so code in the shared
  // base must not count on that panel.
  if (!basic) {
    platform::Button* info =
        platform::MakeIconButton(view, "AdvancedInfoButton", platform::IconKind::Hint, {}, 100);
    Centre(&info->gameObject(), {0.92f, 0.86f}, {100, 100});
    platform::BindClick(info, map, &CampaignMap::showInfoView);
    PopupParts panel = Popup(view, "AdvancedInfoView", {860, 700},
                             platform::WeakCall(map, &CampaignMap::hideInfoView));
    Label(panel.card, "Title", "Advanced levels", {0.5f, 0.85f}, {760, 100}, Theme::kHeadline);
    Label(panel.card, "Text",
          "Obstacles stand on the board: play around them, or off them, to pocket every coin.",
          {0.5f, 0.52f}, {760, 300}, Theme::kBody, Theme::kTextMuted);
    Action(panel.card, "AdvancedInfoClose", "Got it", {0.5f, 0.14f}, {420, 120},
           platform::WeakCall(map, &CampaignMap::hideInfoView));
    map->infoView = panel.popup;
  }
  BuildTargetPopup(view, menu, *map, prefix);
}

}  // namespace

// Creates both maps up front, hidden, and fills menu.levelManager and menu.skillShotManager.
// Opening a map is then a matter of activating it.
void BuildMaps(GameObject* root, DataManager& menu) {
  BuildMap(root, menu, LEVEL_FROM::ORIGINAL);
  BuildMap(root, menu, LEVEL_FROM::SKILL_SHOT);
}

}  // namespace carrom::menu_build
