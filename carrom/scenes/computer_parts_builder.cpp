/*
 * Builds the match scene's helpers for the bot and for aiming, in three builders that don't call
 * one another. BuildBotSpots lays tagged trigger markers along a baseline, BuildGuideParts hangs
 * hidden flat pictures under the guide's own object, and BuildBooster stores its button and label
 * directly in the manager. The spots' tag and the guide parts' names are how other code reaches
 * them, so they must not be changed here alone.
 */
#include "carrom/scenes/computer_parts_builder.h"

#include <string>

#include "carrom/ai/ai_controller.h"
#include "carrom/common/board_geometry.h"
#include "carrom/guide/guide_system.h"
#include "carrom/guide/power_aim_manager.h"
#include "carrom/looks/look_catalogue.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom::computer_parts {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

// With seven spots 0.4 apart the row is 2.4 units long. An odd count puts one spot exactly in the
// middle.
constexpr int kBotSpots = 7;
constexpr float kSpotSpacing = 0.4f;
// The booster sits level with player 2's card, in the free corner.
constexpr float kBoosterBand = 190;
constexpr float kBoosterSize = 104;

// A flat picture of size (width, depth) world units whose middle lies `ahead` along the
// holder's forward direction.
platform::Image* FlatPicture(GameObject* holder, const std::string& name, float width, float depth,
                             float ahead, platform::Sprite sprite, Color color) {
  // The canvas is named `name` and the image inside it name + "Img", so a lookup of "mesh" finds
  // the canvas. An empty sprite leaves a plain rectangle of the given colour.
  GameObject* canvas = platform::MakeWorldCanvas(name, holder, {width, depth});
  canvas->transform().SetLocalPosition({0, 0, ahead});
  platform::Image* image = platform::MakePanel(canvas, name + "Img", color);
  if (sprite) image->SetSprite(std::move(sprite));
  image->SetRaycastTarget(false);
  return image;
}

GameObject* Part(const std::string& name, GameObject* parent) {
  return platform::CreateGameObject(name, parent);
}

}  // namespace

void BuildBotSpots(GameObject& holder, float baselineZ, float strikerRadius) {
  // Centres the row on x = 0: -0.4 * 6 / 2 is -1.2, so the spots run from -1.2 through 0 for the
  // fourth to 1.2.
  const float first = -kSpotSpacing * static_cast<float>(kBotSpots - 1) / 2;
  for (int i = 0; i < kBotSpots; ++i) {
    GameObject* spot = platform::CreateGameObject("AI_Spot" + std::to_string(i + 1), &holder);
    spot->SetTag("AI_List2");
    spot->SetLayer(platform::Physics::kNoCastLayer);
    spot->transform().SetPosition(
        {first + kSpotSpacing * static_cast<float>(i), strikerRadius, baselineZ});
    auto* capsule = spot->AddComponent<platform::CapsuleCollider>();
    capsule->SetRadius(strikerRadius);
    capsule->SetHeight(2 * strikerRadius);
    // A trigger reports overlaps without pushing, so strikers and coins move through the spots
    // unhindered.
    capsule->SetIsTrigger(true);
    auto* marker = spot->AddComponent<Ai_Controller>();
    GameObject* target = platform::CreateGameObject("AI_target", spot);
    target->SetLayer(platform::Physics::kNoCastLayer);
    marker->targetObj = target;
    // A faint ring shows where the bot may stand while it thinks.
    GameObject* art = Part("AI_SpotArt", spot);
    // The spot's middle is one striker radius up, so this offset brings the ring down to 0.004
    // above height zero, just clear of a surface there.
    art->transform().SetLocalPosition({0, -strikerRadius + 0.004f, 0});
    FlatPicture(art, "AI_SpotRing", 2 * strikerRadius, 2 * strikerRadius, 0,
                platform::Sprite::Ring(0.06f), Color::White().WithAlpha(0.25f));
  }
}

// Reads guideWhiteColor and guideHeight once, so both must be set on the guide before this call.
void BuildGuideParts(GuideSystem& guide) {
  GameObject* root = &guide.gameObject();
  const float radius = board::kStrikerRadius;
  const Color white = guide.guideWhiteColor;
  // One bit per layer: casts with this mask stop at coins, walls and obstacles and pass everything
  // else, the bot's spots included.
  guide.ballLineLayerMask =
      (1 << layers::kCoin) | (1 << layers::kBoundary) | (1 << layers::kObstacle);

  // The line: its depth is one world unit from the striker on, so its Z scale is its length.
  GameObject* line = Part("guideMainLine", root);
  line->transform().SetPosition({0, guide.guideHeight - 0.01f, 0});
  // Depth 1 with its middle 0.5 ahead spans 0 to 1 along the forward direction, so scaling grows
  // it away from the origin only: a Z scale of 2.5 ends it 2.5 units out.
  FlatPicture(line, "mesh", 0.06f, 1, 0.5f, {}, white);

  // As wide as the striker, so it outlines the place the striker would take.
  GameObject* ring = Part("guideColRing", root);
  FlatPicture(ring, "mesh", 2 * radius, 2 * radius, 0, platform::Sprite::Ring(0.16f), white);

  GameObject* cue = Part("guideDirCueBall", root);
  // The scaler sits between the part and its picture, so the arrow can be stretched without
  // touching the part's own position and turn.
  GameObject* cueScaler = Part("scaler", cue);
  FlatPicture(cueScaler, "mesh", 0.4f, 1.0f, 0, looks::AimArrow(),
              Color::FromBytes(120, 200, 255, 220));

  GameObject* target = Part("guideDirTarget", root);
  GameObject* targetScaler = Part("scaler", target);
  FlatPicture(targetScaler, "mesh", 0.4f, 1.0f, 0, looks::AimArrow(), white);

  // Turned (90, yaw, 0), so its picture lies flat without the canvas's own turn.
  GameObject* small = Part("guideDirectionSmall", root);
  // Lies 0.01 above the main line, so the two don't share a plane where they cross.
  small->transform().SetPosition({0, guide.guideHeight, 0});
  FlatPicture(small, "mesh", 0.6f, 0.6f, 0, looks::AimArrow(), white);
  // FlatPicture gives its canvas a turn of its own; kept under a parent already tilted by 90
  // degrees, it would stand the arrow upright.
  if (platform::Transform* canvas = small->transform().Find("mesh")) {
    canvas->SetLocalEulerAngles({0, 0, 0});
  }

  for (GameObject* part : {line, ring, cue, target, small})
    part->SetActive(false);
}

// Makes the button and a badge with the remaining uses, then hands both to the booster along with
// the two colours for its states.
void BuildBooster(GameObject& panel, PowerAimManager& booster) {
  platform::Button* button = platform::MakeIconButton(
      &panel, "PowerAimButton", platform::IconKind::Hint,
      platform::WeakCall(&booster, &PowerAimManager::guideClickAction), kBoosterSize);
  platform::Place(&button->gameObject(), {0, 1}, {kBoosterSize, kBoosterSize}, {24, -kBoosterBand});
  platform::Image* badge = platform::MakePanel(&button->gameObject(), "TurnsBadge", Theme::kAccent,
                                               platform::Sprite::Circle());
  // Anchored to the button's top right corner and pushed 10 units beyond it, so the badge overlaps
  // the icon as little as possible.
  platform::Place(&badge->gameObject(), {1, 1}, {46, 46}, {10, 10});
  badge->SetRaycastTarget(false);
  platform::Text* uses =
      platform::MakeText(&badge->gameObject(), "turnText", "0", Theme::kBody, Theme::kText);
  uses->SetFontStyle(platform::FontStyle::Bold);
  booster.powerAimBtn = button;
  booster.turnText = uses;
  booster.activeColor = Color::FromBytes(255, 200, 60);
  booster.inActiveColor = Theme::kSurface;
}

}  // namespace carrom::computer_parts
