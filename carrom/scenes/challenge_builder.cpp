/*
 * Builds the match screen's challenge parts on the views that the Hud supplies, and stores the
 * pieces that change during play in the components that drive them. BuildChallengeParts is the way
 * in: it fills the top bar and the level label, then the revive view, reorders the popups, and
 * last hands the referee its obstacle makers. A view whose Hud pointer is null is skipped. No
 * obstacle is created at that point: the referee receives functions, and one call of such a
 * function makes one hidden body.
 */
#include "carrom/scenes/challenge_builder.h"

#include <string>

#include "carrom/common/board_geometry.h"
#include "carrom/levels/challenge_top_bar.h"
#include "carrom/levels/level_geometry.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/physics/collider.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace Theme = platform::Theme;

// Distance from the top edge down to the bar. The level label and its pile are placed from it too,
// at 330 and 325 down, so changing it shifts them along with the bar.
constexpr float kBarTop = 170;
constexpr Color kBarColor = Color::FromBytes(16, 22, 40, 170);
// The unlit star is white at alpha 70 of 255. It lies under a gold star of the same size and
// place, so it shows only while the gold one is scaled down.
constexpr Color kStarOff = Color::FromBytes(255, 255, 255, 70);
constexpr Color kStarOn = Color::FromBytes(255, 205, 60);

platform::Text* BoldText(GameObject* parent, const std::string& name, const std::string& text,
                         float size, Color color = Color::White()) {
  platform::Text* label = platform::MakeText(parent, name, text, size, color);
  label->SetFontStyle(platform::FontStyle::Bold);
  return label;
}

// The picture takes no pointer input, so it can lie over a button or the board without catching
// its presses. Callers pass white for sprites that bring their own colours and a theme colour for
// plain shapes such as rings.
platform::Image* Picture(GameObject* parent, const std::string& name, platform::Sprite sprite,
                         Vector2 anchor, Vector2 size, Vector2 position, Color color) {
  platform::Image* image = platform::MakePanel(parent, name, color);
  image->SetSprite(std::move(sprite));
  image->SetRaycastTarget(false);
  platform::Place(&image->gameObject(), anchor, size, position);
  return image;
}

// One counter of the bar: a picture and its number beside it.
GameObject* Counter(GameObject* bar, const std::string& name, platform::Sprite sprite,
                    Vector2 anchor, Vector2 position, platform::Image** picture,
                    platform::Text** number) {
  // The base is returned, while the picture and the label go back through the two out parameters.
  // Both are written without a check, so neither may be null.
  GameObject* base = platform::MakeRect(bar, name);
  platform::Place(base, anchor, {220, 110}, position);
  *picture = Picture(base, name + "Image", std::move(sprite), {0, 0.5f}, {84, 84}, {10, 0},
                     Color::White());
  *number = BoldText(base, name + "Text", "0", Theme::kHeadline);
  // The inset of 100 leaves room for the picture, which is 84 wide and set in by 10, so longer
  // numbers grow away from it.
  platform::Stretch(&(*number)->gameObject(), 100, 0, 0, 0);
  (*number)->SetAlignment(platform::TextAnchor::MiddleLeft);
  return base;
}

// Makes the track, its fill and three pairs of stars, and gives the loader the fill and the six
// star objects. The holder carries the loader itself, so the bar and its logic live and die
// together.
StarbarLoader* BuildStarBar(GameObject* bar) {
  GameObject* holder = platform::MakeRect(bar, "StarbarLoader");
  platform::Place(holder, {0.5f, 0.5f}, {440, 110});
  auto* loader = holder->AddComponent<StarbarLoader>();
  platform::Image* track = platform::MakePanel(
      holder, "starbarTrack", Color::White().WithAlpha(0.2f), platform::Sprite::RoundedRect(18));
  platform::Place(&track->gameObject(), {0.5f, 0.5f}, {420, 36}, {0, -14});
  track->SetRaycastTarget(false);
  platform::Image* fill = platform::MakePanel(&track->gameObject(), "starbarValueBar", kStarOn,
                                              platform::Sprite::RoundedRect(18));
  platform::Stretch(&fill->gameObject());
  fill->SetRaycastTarget(false);
  // A horizontal fill shows a share of the width: at 0.5 it covers 210 of the track's 420 units.
  // It starts at 0, an empty bar, with the fill already stretched over the whole track.
  fill->SetType(platform::Image::Type::Filled);
  fill->SetFillMethod(platform::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  loader->starbarValueBar = fill;
  // The stars sit where the fill earns them: 0.4, 0.66 and the end of the bar.
  const float places[] = {0.4f, 0.66f, 0.96f};
  // Pointers to the loader's numbered fields let one loop fill them. Index 0 stands for star 1 in
  // places, bases and mains alike, so the three arrays must keep the same order.
  platform::Handle<platform::GameObject>* bases[] = {&loader->starBase1, &loader->starBase2,
                                                     &loader->starBase3};
  platform::Handle<platform::GameObject>* mains[] = {&loader->starMain1, &loader->starMain2,
                                                     &loader->starMain3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // Turns a share of the 420 wide track into an offset from its middle: 0.4 gives -42, 0.66
    // gives 67.2 and 0.96 gives 193.2. Using 0.96 for the last star draws it in by about 17 units
    // from the track's end.
    const Vector2 at{(places[i] - 0.5f) * 420, 22};
    platform::Image* base =
        platform::MakeIcon(holder, "starBase" + n, platform::IconKind::Star, kStarOff, 64);
    platform::Place(&base->gameObject(), {0.5f, 0.5f}, {64, 64}, at);
    // Made after the base star under the same parent, so it is drawn over it.
    platform::Image* main =
        platform::MakeIcon(holder, "starMain" + n, platform::IconKind::Star, kStarOn, 64);
    platform::Place(&main->gameObject(), {0.5f, 0.5f}, {64, 64}, at);
    // Zero scale hides the gold star while its object stays active, so it can be grown into view
    // without being switched on first.
    main->transform().SetLocalScale({0, 0, 0});
    *bases[i] = &base->gameObject();
    *mains[i] = &main->gameObject();
  }
  return loader;
}

// Puts the bar's component on topBar itself but its visible parts on a band below it. The left
// counter shows lives and the right one targets, both starting at "0", with the star bar in the
// middle.
void BuildTopBar(GameObject* topBar, const scene_parts::Hud& hud) {
  auto* bar = topBar->AddComponent<ChallengeTopBar>();
  platform::Image* band = platform::MakePanel(topBar, "ChallengeTopBar", kBarColor,
                                              platform::Sprite::RoundedRect(Theme::kRadius));
  platform::Place(&band->gameObject(), {0.5f, 1}, {1020, 150}, {0, -kBarTop});
  band->SetRaycastTarget(false);
  GameObject* panel = &band->gameObject();
  platform::Image* livesImage = nullptr;
  platform::Text* livesText = nullptr;
  bar->livesBase = Counter(panel, "livesBase", looks::StrikerPicture(0), {0, 0.5f}, {20, 0},
                           &livesImage, &livesText);
  bar->livesImage = livesImage;
  bar->livesText = livesText;
  platform::Image* targetImage = nullptr;
  platform::Text* targetText = nullptr;
  bar->targetsBase = Counter(panel, "targetsBase", looks::WhiteCoinPicture(0), {1, 0.5f}, {-20, 0},
                             &targetImage, &targetText);
  bar->targetText = targetText;
  bar->starbarLoader = BuildStarBar(panel);
  // Pocketed coins fly to the coins-left counter.
  if (hud.challengeTray != nullptr) {
    GameObject* tray = &hud.challengeTray->gameObject();
    // The coins keep a pointer to this same tray as their challenge_Goto, so moving the object is
    // enough to redirect them. Passing false drops its old world placement, and the stretch then
    // fits it to the counter's picture.
    tray->transform().SetParent(&targetImage->gameObject().transform(), false);
    platform::Stretch(tray);
  }
}

// "LEVEL n" under the bar; the basic campaign shows a pile of coins beside it.
void BuildLevelLabel(GameObject* topBar, const scene_parts::Hud& hud) {
  // Label and pile are laid out as a pair: if either is missing, neither is touched.
  if (hud.levelPlaying == nullptr || hud.levelPile == nullptr) return;
  GameObject* label = &hud.levelPlaying->gameObject();
  label->transform().SetParent(&topBar->transform(), false);
  platform::Place(label, {0.5f, 1}, {420, 80}, {0, -kBarTop - 160});
  hud.levelPlaying->SetFontSize(Theme::kTitle);
  GameObject* pile = hud.levelPile;
  platform::Place(pile, {0.5f, 1}, {90, 90}, {-230, -kBarTop - 155});
  // Stacks black, white, black at heights 0, 12 and 24. Later coins are drawn over earlier ones,
  // so the pile reads from the bottom up.
  for (int i = 0; i < 3; ++i) {
    Picture(pile, "pileCoin" + std::to_string(i + 1),
            i % 2 == 0 ? looks::BlackCoinPicture(0) : looks::WhiteCoinPicture(0), {0.5f, 0},
            {70, 70}, {0, static_cast<float>(i) * 12}, Color::White());
  }
}

// Fills the card of the revive offer and gives the referee the ring and the seconds label. Both
// exist only after this has run.
void BuildReviveView(GameManager& referee, GameObject* view) {
  // The card is looked up by name, so the view must have a direct child called "Bg". Without it
  // the view stays as it was and the referee's two timer fields are left unset.
  platform::Transform* found = view->transform().Find("Bg");
  if (found == nullptr) return;
  GameObject* card = &found->gameObject();
  platform::RectOf(card).SetSizeDelta({860, 720});
  platform::Text* hint = platform::MakeText(card, "ReviveHint", "Watch a video for 2 more strikes",
                                            Theme::kBody, Theme::kTextMuted);
  platform::Place(&hint->gameObject(), {0.5f, 1}, {780, 60}, {0, -135});
  // The track has the ring's size and place and is made first, so it shows through wherever the
  // ring has run down.
  platform::Image* track = Picture(card, "timerTrack", platform::Sprite::Ring(16), {0.5f, 0.5f},
                                   {220, 220}, {0, 20}, Theme::kSurfaceAlt);
  platform::Image* ring = Picture(card, "timerRunningProgress", platform::Sprite::Ring(16),
                                  {0.5f, 0.5f}, {220, 220}, {0, 20}, Theme::kAccent);
  // A radial fill from the top lets the ring show the time left as a share of the circle: 1 is the
  // full ring, 0.5 half of it.
  ring->SetType(platform::Image::Type::Filled);
  ring->SetFillMethod(platform::Image::FillMethod::Radial360);
  ring->SetFillOrigin(platform::Image::Origin360::Top);
  ring->SetFillAmount(1);
  (void)track;
  // The label is a child of the ring and so stays centred in it. Its "6" is only a starting text
  // until the referee writes the seconds.
  platform::Text* seconds =
      BoldText(&ring->gameObject(), "reviveTimerValue", "6", Theme::kHeadline, Theme::kText);
  referee.timerRunningProgress = ring;
  referee.reviveTimerValue = seconds;
  platform::Button* revive = platform::MakeButton(
      card, "ReviveButton", "Revive", platform::WeakCall(&referee, &GameManager::clickedRevive));
  platform::Place(&revive->gameObject(), {0.5f, 0}, {620, 130}, {0, 60});
  // The back key lets the offer go, as its running out does.
  auto* back = view->AddComponent<platform::BackAction>();
  back->action = platform::WeakCall(&referee, &GameManager::reviveFailedGameover);
}

}  // namespace

// A maker of one obstacle kind: a fixed body on the board at the obstacles' height, hidden
// until the layout places it.
std::function<GameObject*()> ObstacleMaker(const level_geometry::ObstacleShape& shape) {
  // The shape is captured by value, because the returned function is kept by the referee and runs
  // long after the caller's reference may be gone.
  return [shape]() {
    GameObject* obstacle = platform::CreateGameObject("Obstacle" + std::to_string(shape.type));
    obstacle->SetTag("Obstacle");
    obstacle->SetLayer(layers::kObstacle);
    // Only the height matters here; x and z stay at the middle until a layout sets them.
    obstacle->transform().SetPosition({0, level_geometry::kObstacleHeight, 0});
    const float side = 2 * shape.size;
    if (shape.round) {
      auto* collider = obstacle->AddComponent<platform::CapsuleCollider>();
      collider->SetDirection(platform::CapsuleCollider::Direction::Y);
      collider->SetRadius(shape.size);
      // Taking the two caps of radius shape.size off this height leaves a straight part 2 *
      // board::kCoinRadius tall, as high as the box below. Pieces sliding on the board thus meet
      // an upright side and not the curve of a cap.
      collider->SetHeight(2 * shape.size + 2 * board::kCoinRadius);
    } else {
      auto* collider = obstacle->AddComponent<platform::BoxCollider>();
      collider->SetSize({side, 2 * board::kCoinRadius, side});
    }
    GameObject* art = platform::MakeWorldCanvas("ObstacleArt", obstacle, {side, side});
    // The box reaches one coin radius above its middle, so the art lies level with its top face.
    art->transform().SetLocalPosition({0, board::kCoinRadius, 0});
    const platform::Sprite sprite =
        shape.round ? platform::Sprite::Circle() : platform::Sprite::RoundedRect(8);
    // Steel, not wood or ivory: nothing on the board to pocket.
    platform::Image* rim = platform::MakePanel(art, "ObstacleRim", Color::FromBytes(38, 44, 56));
    rim->SetSprite(sprite);
    rim->SetRaycastTarget(false);
    platform::Image* face =
        platform::MakePanel(art, "ObstacleFace", Color::FromBytes(104, 118, 140));
    face->SetSprite(sprite);
    face->SetRaycastTarget(false);
    // The inset of 5 on all sides lets the darker rim show as a border around the face.
    platform::Stretch(&face->gameObject(), 5, 5, 5, 5);
    platform::Image* bolt =
        platform::MakePanel(&face->gameObject(), "ObstacleBolt", Color::FromBytes(38, 44, 56));
    bolt->SetSprite(platform::Sprite::Ring(4));
    bolt->SetRaycastTarget(false);
    // The bolt grows with the obstacle, while the rim's width stays the same for all sizes.
    platform::Place(&bolt->gameObject(), {0.5f, 0.5f}, {side * 40, side * 40});
    // Switched off last, once collider and art are complete, so a new obstacle neither blocks nor
    // shows before it is placed.
    obstacle->SetActive(false);
    return obstacle;
  };
}

// Runs once the Hud is built, since it moves and fills views that the Hud owns. The obstacle
// makers are set whatever views are present.
void BuildChallengeParts(GameManager& referee, const scene_parts::Hud& hud) {
  if (hud.topBarChallenges != nullptr) {
    BuildTopBar(hud.topBarChallenges, hud);
    BuildLevelLabel(hud.topBarChallenges, hud);
  }
  if (hud.loseReviveBg != nullptr) BuildReviveView(referee, hud.loseReviveBg);
  // The back key over the play-online question or the revive offer may open the leave popup:
  // it shows above them.
  if (hud.leavePopup != nullptr) {
    for (GameObject* below : {hud.playOnlinePopup, hud.loseReviveBg}) {
      if (below == nullptr) continue;
      // The popup's index is read afresh for each view, since inserting one in front pushes the
      // popup up. With the popup at 3 and both views after it among the same siblings, the first
      // takes 3, the popup moves to 4, the second takes 4 and the popup ends at 5, drawn over
      // both.
      below->transform().SetSiblingIndex(hud.leavePopup->transform().GetSiblingIndex());
    }
  }
  // Entry n takes the shape at index n of kObstacles, so this order must match that table, and the
  // table may not hold more than these six.
  std::function<GameObject*()>* makers[] = {&referee.osp1_prefab, &referee.osp2_prefab,
                                            &referee.osp3_prefab, &referee.osq1_prefab,
                                            &referee.osq2_prefab, &referee.osq3_prefab};
  for (std::size_t kind = 0; kind < level_geometry::kObstacles.size(); ++kind)
    *makers[kind] = ObstacleMaker(level_geometry::kObstacles[kind]);
}

}  // namespace carrom
