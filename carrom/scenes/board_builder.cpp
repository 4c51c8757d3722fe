/*
 * Builds the carrom table as scene objects: camera, walls, catch zones, four pockets, nineteen
 * coins and up to two strikers. Play happens in the x-z plane with y pointing up; colliders carry
 * the physics, and flat canvases at small heights carry the pictures. BuildBoard runs the steps in
 * order and gathers pointers to the parts in a Board. Pockets must come before the strikers and
 * the final linking of coins, because both refer to them. An Empty board ends after the pockets, a
 * Tutorial board gets one striker, and a Match board adds the controllers that play needs.
 */
#include "carrom/scenes/board_builder.h"

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "carrom/coins/coin_controller.h"
#include "carrom/coins/coin_kinds.h"
#include "carrom/coins/object_deleter.h"
#include "carrom/coins/pocket_controller.h"
#include "carrom/common/board_geometry.h"
#include "carrom/common/physics_materials.h"
#include "carrom/feedback/camera_bound.h"
#include "carrom/guide/guide_system.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/scenes/computer_parts_builder.h"
#include "carrom/striker/friction_audio_system.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "carrom/striker/striker_trigger_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_raycaster.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_burst.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;
using scene_parts::Board;
namespace b = board;

// The camera frames the board and the HUD bands above and below it on a portrait screen.
constexpr float kViewHalfWidth = 3.9f;
// 3.9 * 1920 / 1080 gives about 6.93, so the view keeps the shape of a portrait screen.
constexpr float kViewHalfHeight = kViewHalfWidth * 1920.0f / 1080.0f;
// Off the board behind each baseline: where a striker waits before it glides in.
constexpr float kWaitingZ = 4.4f;
// Far beyond the walls, out of reach of play.
constexpr float kCatchZone = 7.5f;

using Materials = PhysicsMaterials;

// The centre is a world position. Without a material the collider keeps its default one, which
// suits the catch zones, as nothing bounces off them.
GameObject* Box(const std::string& name, GameObject* parent, Vector3 center, Vector3 size,
                int layer, const std::string& tag,
                std::shared_ptr<platform::PhysicMaterial> material = nullptr) {
  GameObject* object = platform::CreateGameObject(name, parent);
  object->SetTag(tag);
  object->SetLayer(layer);
  object->transform().SetPosition(center);
  auto* box = object->AddComponent<platform::BoxCollider>();
  box->SetSize(size);
  if (material != nullptr) box->SetSharedMaterial(std::move(material));
  return object;
}

// Art lying flat at a height above an object's origin.
GameObject* FlatArt(const std::string& name, GameObject* parent, float size, float height) {
  GameObject* art = platform::MakeWorldCanvas(name, parent, {size, size});
  // The height is local, so the art follows its parent. Seen from the camera above, heights decide
  // what covers what: background at -1, board picture at 0.001, then the rings and pieces.
  art->transform().SetLocalPosition({0, height, 0});
  return art;
}

platform::Image* Picture(GameObject* canvas, const std::string& name, platform::Sprite sprite,
                         Color color = Color::White()) {
  platform::Image* image = platform::MakePanel(canvas, name, color);
  image->SetSprite(std::move(sprite));
  // Pictures ignore touches, so they do not get in the way of the colliders that are meant to be
  // touched.
  image->SetRaycastTarget(false);
  return image;
}

platform::SpriteBurst* Burst(GameObject* canvas, const std::string& name, Color color, int count,
                             float speed) {
  GameObject* holder = platform::MakeRect(canvas, name);
  auto* burst = holder->AddComponent<platform::SpriteBurst>();
  burst->SetSprite(platform::Sprite::Circle());
  burst->SetStartColor(color);
  burst->SetCount(count);
  burst->SetSpeed(speed);
  burst->SetParticleSize(8);
  return burst;
}

GameObject* BuildCamera(Board& parts) {
  GameObject* object = platform::CreateGameObject("Main Camera");
  object->SetTag(std::string(platform::Camera::kMainCameraTag));
  // Twenty units up and turned 90 degrees about x, the camera looks straight down, with +z towards
  // the top of the screen and +x to the right.
  object->transform().SetPosition({0, 20, 0});
  object->transform().SetEulerAngles({90, 0, 0});
  parts.camera = object->AddComponent<platform::Camera>();
  parts.camera->SetBackgroundColor(Color::FromBytes(30, 40, 60));
  // Lets touches reach colliders in the scene, such as the striker's touch sphere.
  object->AddComponent<platform::PhysicsRaycaster>();
  auto* bound = object->AddComponent<CameraBound>();
  bound->targetBounds = {{0, 0}, {kViewHalfWidth, kViewHalfHeight}};
  return object;
}

void BuildFrame(Board& parts, const Materials& materials) {
  // About 15.87 units wide: the full view height of 13.87 plus a margin of 1 on each side, so the
  // camera does not see past its edge.
  GameObject* background = FlatArt("Background", nullptr, 2 * kViewHalfHeight + 2, -1);
  parts.background = platform::MakePanel(
      background, "bg", Color::White(),
      platform::Sprite::Gradient(Color::White(), Color::FromBytes(170, 170, 170)));
  parts.background->SetRaycastTarget(false);

  parts.boardRender = FlatArt("BoardRender", nullptr, 2 * b::kFrame, 0.001f);
  parts.boardPicture =
      Picture(parts.boardRender, "BoardImg", looks::BoardPicture(looks::BoardSet1().front()));

  // One unit thick and centred at -0.5, so its upper face lies exactly at height 0, the level the
  // other heights start from. It reaches 1 unit past the frame on each side.
  GameObject* floor =
      Box("Floor", nullptr, {0, -0.5f, 0}, {2 * b::kFrame + 2, 1, 2 * b::kFrame + 2},
          platform::Physics::kNoCastLayer, "Board", materials.ground);
  (void)floor;
  // Half a thickness beyond the field puts the inner face of each wall exactly on the field's
  // edge. The span includes both thicknesses, so the walls overlap at the corners and leave no gap
  // for a coin.
  const float wallCenter = b::kField + b::kWallThickness / 2;
  const float span = 2 * (b::kField + b::kWallThickness);
  const float height = b::kWallHeight;
  Box("BoundaryEast", nullptr, {wallCenter, height / 2, 0}, {b::kWallThickness, height, span},
      layers::kBoundary, "Boundary", materials.boundary);
  Box("BoundaryWest", nullptr, {-wallCenter, height / 2, 0}, {b::kWallThickness, height, span},
      layers::kBoundary, "Boundary", materials.boundary);
  Box("BoundaryNorth", nullptr, {0, height / 2, wallCenter}, {span, height, b::kWallThickness},
      layers::kBoundary, "Boundary", materials.boundary);
  Box("BoundarySouth", nullptr, {0, height / 2, -wallCenter}, {span, height, b::kWallThickness},
      layers::kBoundary, "Boundary", materials.boundary);
  // Each strip is 17 long and reaches 8.5 either way, while the strips crossing it fill 7 to 8.
  // They overlap at the corners and close the ring, so a piece that slides out in any direction
  // meets one.
  const float zoneSpan = 2 * kCatchZone + 2;
  const Vector3 across{zoneSpan, 2, 1};
  const Vector3 along{1, 2, zoneSpan};
  for (const auto& [name, center, size] :
       {std::tuple{"CatchNorth", Vector3{0, 0.5f, kCatchZone}, across},
        std::tuple{"CatchSouth", Vector3{0, 0.5f, -kCatchZone}, across},
        std::tuple{"CatchEast", Vector3{kCatchZone, 0.5f, 0}, along},
        std::tuple{"CatchWest", Vector3{-kCatchZone, 0.5f, 0}, along}}) {
    GameObject* zone =
        Box(name, nullptr, center, size, platform::Physics::kNoCastLayer, "Untagged");
    // As triggers the zones let a piece enter and report it, where a solid box would throw it
    // back.
    zone->GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<ObjectDeleter>();
  }
}

void BuildPockets(Board& parts) {
  const float spot = b::kPocketSpot;
  // Starting at the top left as the camera sees it, the pockets go clockwise: top right, bottom
  // right, bottom left. Pocket numbers, the parts.pockets array and the pt1Pos to pt4Pos fields
  // all rely on this order. The height puts each trigger's centre level with the coins' centres.
  const Vector3 spots[4] = {{-spot, b::kCoinRadius, spot},
                            {spot, b::kCoinRadius, spot},
                            {spot, b::kCoinRadius, -spot},
                            {-spot, b::kCoinRadius, -spot}};
  for (int i = 0; i < 4; ++i) {
    GameObject* pocket = platform::CreateGameObject("PT" + std::to_string(i + 1));
    pocket->SetTag("PocketTrigger");
    pocket->SetLayer(layers::kPocket);
    pocket->transform().SetPosition(spots[i]);
    auto* trigger = pocket->AddComponent<platform::SphereCollider>();
    trigger->SetRadius(b::kPocketTriggerRadius);
    trigger->SetIsTrigger(true);
    auto* controller = pocket->AddComponent<PocketController>();
    // Numbers start at 1 while the array starts at 0, so pocket 3 is parts.pockets[2].
    controller->pocketNumber = i + 1;
    GameObject* effects = FlatArt("PocketEffects", pocket, 1.2f, 0.2f);
    controller->pStars = Burst(effects, "pStars", Color::White(), 18, 60);
    controller->pQ = Burst(effects, "pQ", Color::FromBytes(255, 90, 90), 30, 80);
    controller->pStriker = Burst(effects, "pStriker", Color::FromBytes(255, 215, 64), 12, 30);
    controller->pGlove = Burst(effects, "pGlove", Color::FromBytes(120, 200, 255), 12, 30);
    // These two mark a pocket for as long as they are shown, so they loop and start hidden. The
    // other two are left without a loop for single events.
    for (platform::SpriteBurst* marker : {controller->pStriker.Get(), controller->pGlove.Get()}) {
      marker->SetLoop(true);
      marker->gameObject().SetActive(false);
    }
    parts.pockets[static_cast<std::size_t>(i)] = controller;
  }
}

// The rosette's places: the ring of six alternates white and black, as does the ring of
// twelve, which gives nine of each.
struct Spot {
  // The place on the board plane; the height is added when the coin is built.
  float x, z;
  int kind;
};

std::vector<Spot> Rosette() {
  std::vector<Spot> spots;
  for (int ring = 1; ring <= 2; ++ring) {
    const int count = 6 * ring;
    for (int k = 0; k < count; ++k) {
      // Starts at a quarter turn, so the first coin of each ring lies straight towards +z. The
      // ring of six then steps by 60 degrees and the ring of twelve by 30.
      const float angle =
          static_cast<float>(k) * 2 * platform::kPi / static_cast<float>(count) + platform::kPi / 2;
      // The second ring lies at twice the distance of the first. The nearest neighbours anywhere
      // are one step apart, so a step smaller than a coin's diameter would start coins inside each
      // other.
      const float reach = b::kRosetteStep * static_cast<float>(ring);
      spots.push_back({std::cos(angle) * reach, std::sin(angle) * reach,
                       k % 2 == 0 ? CoinKind::COIN_WHITE : CoinKind::COIN_BLACK});
    }
  }
  return spots;
}

CoinController* BuildCoin(Board& parts, const Materials& materials, int index, const Spot& spot) {
  // Indexed by the coin's kind, so the order here must match the CoinKind values. The resulting
  // name joins number and kind, as in "Coin19Queen".
  const char* kinds[] = {"Black", "White", "Queen"};
  GameObject* coin = platform::CreateGameObject("Coin" + std::to_string(index) + kinds[spot.kind]);
  coin->SetTag("Coin");
  coin->SetLayer(layers::kCoin);
  coin->transform().SetPosition({spot.x, b::kCoinRadius, spot.z});
  auto* body = coin->AddComponent<platform::Rigidbody>();
  body->SetMass(b::kCoinMass);
  body->SetDrag(b::kCoinDrag);
  // The coin may slide over the board and spin about the vertical, but it cannot rise, sink or tip
  // over, which keeps its flat picture facing the camera.
  body->SetConstraints(platform::RigidbodyConstraints::FreezePositionY |
                       platform::RigidbodyConstraints::FreezeRotationX |
                       platform::RigidbodyConstraints::FreezeRotationZ);
  auto* collider = coin->AddComponent<platform::CapsuleCollider>();
  collider->SetRadius(b::kCoinRadius);
  // A capsule as high as it is wide is a ball, so contacts are round from every side. The frozen
  // axes above keep it from rolling.
  collider->SetHeight(2 * b::kCoinRadius);
  collider->SetSharedMaterial(materials.coin);
  auto* controller = coin->AddComponent<CoinController>();
  controller->coinIndex = index;
  controller->coinType = spot.kind;
  const float size = 2 * b::kCoinRadius;
  GameObject* art = FlatArt("CoinArt", coin, size, b::kCoinRadius);
  platform::Image* picture = nullptr;
  // Pictures are also collected by colour in parts, so a later change of look can reach them
  // without searching the scene. Look 0 is the one they start with.
  if (spot.kind == CoinKind::COIN_BLACK) {
    picture = Picture(art, "BlackCoinImg", looks::BlackCoinPicture(0));
    parts.blackPictures.push_back(picture);
  } else if (spot.kind == CoinKind::COIN_WHITE) {
    picture = Picture(art, "WhiteCoinImg", looks::WhiteCoinPicture(0));
    parts.whitePictures.push_back(picture);
  } else {
    picture = Picture(art, "QueenCoinImg", looks::QueenPicture(0));
    parts.queenPicture = picture;
  }
  // The glow is 2.2 times as wide as the coin, so it shows around the rim. It lies 0.01 over the
  // coin art, since two pictures in the same plane could flicker.
  GameObject* highlight = FlatArt("CoinHighLight", coin, 2.2f * size, b::kCoinRadius + 0.01f);
  Picture(highlight, "Glow", looks::Glow(), Color::FromBytes(255, 214, 64));
  return controller;
}

// Sorts the rosette by kind before building, which gives black coins the numbers 1 to 9, white 10
// to 18 and the queen 19. A coin's place in parts.coins is therefore its coinIndex less one.
void BuildCoins(Board& parts, const Materials& materials) {
  std::vector<Spot> spots = Rosette();
  std::vector<Spot> ordered;
  for (int kind : {CoinKind::COIN_BLACK, CoinKind::COIN_WHITE}) {
    for (const Spot& spot : spots) {
      if (spot.kind == kind) ordered.push_back(spot);
    }
  }
  // The centre is free for the queen, because the rings begin one step out.
  ordered.push_back({0, 0, CoinKind::COIN_QUEEN});
  int index = 1;
  for (const Spot& spot : ordered)
    parts.coins.push_back(BuildCoin(parts, materials, index++, spot));
}

// A plain holder with one flat picture: scaling or turning the holder leaves the canvas flat.
GameObject* Marker(const std::string& name, GameObject* parent, float size, float height,
                   platform::Sprite sprite, Color color, platform::Image** image = nullptr) {
  // The optional last argument hands back the picture, for callers that need to recolour or refill
  // it and not just move the holder.
  GameObject* holder = platform::CreateGameObject(name, parent);
  holder->transform().SetLocalPosition({0, height, 0});
  GameObject* art = FlatArt(name + "Art", holder, size, 0);
  platform::Image* picture = Picture(art, name + "Img", std::move(sprite), color);
  if (image != nullptr) *image = picture;
  return holder;
}

// What both kinds of striker carry: the controller object with its touch collider, the slider
// follower, the power ring with the aim arrow, the glows and the aim guide.
GameObject* BuildStrikerControls(scene_parts::StrikerParts& striker, const std::string& number,
                                 float z) {
  // The striker's body must be set before this runs, because the mover takes it as the thing to
  // move. The controller is an object beside the body, not its child, and starts at the same
  // place.
  const float r = b::kStrikerRadius;
  GameObject* controllerObject = platform::CreateGameObject("Striker" + number + "Controller");
  controllerObject->SetLayer(platform::Physics::kNoCastLayer);
  controllerObject->transform().SetPosition({0, r, z});
  auto* touch = controllerObject->AddComponent<platform::SphereCollider>();
  touch->SetRadius(0.45f);
  // A trigger senses touches without pushing coins. Its radius is fixed and does not follow the
  // striker's size.
  touch->SetIsTrigger(true);
  striker.mover = controllerObject->AddComponent<StrikerBaseMover>();
  striker.mover->strikerVisual = striker.body;
  striker.mover->frictionAudioSystem = controllerObject->AddComponent<FrictionAudioSystem>();

  // The controller stands at height r, so a local height of 0.01 - r puts the ring at 0.01 above
  // the board. The glows come out at 0.008, just under the ring and over the board picture.
  GameObject* power = Marker("PowerCircle", controllerObject, 2 * r, 0.01f - r, looks::PowerRing(),
                             Color::White(), &striker.powerCircleImg);
  // At scale zero the ring cannot be seen, and the arrow, being its child, vanishes and grows with
  // it.
  power->transform().SetLocalScale({0, 0, 0});
  striker.powerCircle = power;
  striker.guideArrow = Marker("GuideArrow", power, 4 * r, 0.005f, looks::AimArrow(),
                              Color::White().WithAlpha(0.85f));
  striker.glow =
      Marker("GlowCircle", controllerObject, 2.6f * r, 0.008f - r, looks::Glow(), Color::White());
  striker.blockedGlow = Marker("StrikerBlockedGlow", controllerObject, 2.6f * r, 0.008f - r,
                               looks::Glow(), Color::FromBytes(229, 72, 77));
  // It has the same size and height as the normal glow, so it starts hidden and the two are meant
  // to take turns.
  striker.blockedGlow->SetActive(false);

  // The guide gets an object of its own at the root, so moving the controller does not drag the
  // guide along.
  GameObject* guideObject = platform::CreateGameObject("GuideSystem" + number);
  striker.guide = guideObject->AddComponent<GuideSystem>();
  computer_parts::BuildGuideParts(*striker.guide);
  return controllerObject;
}

// Makes the body and the controls for one side. Any kind but Match returns early with no
// StrikerController and no contact handling, so callers must expect striker.controller to be
// unset. The pockets in parts must already exist for a match.
scene_parts::StrikerParts BuildStriker(const Materials& materials, TURN player, const Board& parts,
                                       BoardStrikers kind) {
  const bool match = kind == BoardStrikers::Match;
  const bool second = player == TURN::PLAYER_2;
  const std::string number = second ? "2" : "1";
  // Player 1 sits at -z, the bottom of the screen, and player 2 at +z.
  const float z = second ? b::kBaseline : -b::kBaseline;
  const float r = b::kStrikerRadius;
  scene_parts::StrikerParts striker;

  GameObject* body = platform::CreateGameObject("Striker" + number);
  body->SetTag("Striker");
  body->SetLayer(layers::kStriker);
  body->transform().SetPosition({0, r, z});
  // Each striker faces the board from its baseline.
  if (second) body->transform().SetEulerAngles({0, 180, 0});
  auto* rigidbody = body->AddComponent<platform::Rigidbody>();
  rigidbody->SetMass(b::kStrikerMass);
  rigidbody->SetDrag(b::kStrikerDrag);
  rigidbody->SetConstraints(platform::RigidbodyConstraints::FreezePositionY |
                            platform::RigidbodyConstraints::FreezeRotationX |
                            platform::RigidbodyConstraints::FreezeRotationZ);
  auto* collider = body->AddComponent<platform::CapsuleCollider>();
  collider->SetRadius(r);
  collider->SetHeight(2 * r);
  // Unlike a coin, the striker starts as a trigger: it can be placed over coins without pushing
  // them, and it strikes nothing until this flag is cleared.
  collider->SetIsTrigger(true);
  collider->SetSharedMaterial(materials.striker);
  GameObject* art = FlatArt("StrikerArt", body, 2 * r, r);
  striker.picture = Picture(art, "StrikerImg", looks::StrikerPicture(0));
  // Has to come before BuildStrikerControls, which reads it for the mover.
  striker.body = body;
  striker.collider = collider;
  striker.controllerObject = BuildStrikerControls(striker, number, z);
  if (!match) return striker;

  auto* contacts = body->AddComponent<StrikerTriggerController>();
  // The contact handler gets the collider itself, so it can act on the trigger flag set above.
  contacts->capsuleCollider = collider;
  contacts->pt1Pos = &parts.pockets[0]->transform();
  contacts->pt2Pos = &parts.pockets[1]->transform();
  contacts->pt3Pos = &parts.pockets[2]->transform();
  contacts->pt4Pos = &parts.pockets[3]->transform();
  GameObject* blocked =
      Marker("StrikerBlocked", body, 0.26f, r + 0.02f,
             platform::Sprite::Icon(platform::IconKind::Close), Color::FromBytes(229, 72, 77));
  blocked->SetActive(false);
  contacts->strikerBlocked = blocked;

  GameObject* controllerObject = striker.controllerObject;
  auto* controller = controllerObject->AddComponent<StrikerController>();
  controller->thisPlayer = player;
  controller->visualObject = body;
  controller->strikerNormalColor = Color::White();
  controller->strikerPoweredColor = Color::FromBytes(255, 120, 60);
  // The next lines tie the parts together: contacts and mover point to the controller, and the
  // controller points back to the mover. A new part that reports to the controller needs its link
  // here as well.
  contacts->strikerController = controller;
  striker.mover->strikerController = controller;
  controller->strikerBaseMover = striker.mover;
  controller->powerCircleObject = striker.powerCircle;
  controller->powerCircleImg = striker.powerCircleImg;
  controller->guideArrow = striker.guideArrow;
  controller->glowCircleObject = striker.glow;
  controller->strikerBlockedGlowObject = striker.blockedGlow;

  GameObject* waiting = platform::CreateGameObject("Striker" + number + "Waiting");
  waiting->SetLayer(platform::Physics::kNoCastLayer);
  waiting->transform().SetPosition({0, r, second ? kWaitingZ : -kWaitingZ});
  controller->spawnOuterRef = waiting;
  GameObject* aiHolder = platform::CreateGameObject("AI_Striker_Holder" + number);
  controller->AI_Striker_Holder = aiHolder;
  // Both sides get a holder, so the controller's field is set either way, but only player 2's is
  // filled with bot spots.
  if (second) computer_parts::BuildBotSpots(*aiHolder, z, r);

  controller->guideSystem = striker.guide;
  striker.controller = controller;
  return striker;
}

}  // namespace

Board BuildBoard(BoardStrikers strikers) {
  Board parts;
  // All pieces share these material instances, so changing one alters each collider that uses it.
  const Materials& materials = SharedPhysicsMaterials();
  BuildCamera(parts);
  BuildFrame(parts, materials);
  BuildPockets(parts);
  // An Empty board leaves the coin list and both striker entries as Board creates them.
  if (strikers == BoardStrikers::Empty) return parts;
  BuildCoins(parts, materials);
  // Index 0 is player 1 and index 1 is player 2. In a Tutorial the second entry stays untouched,
  // so code that walks both has to allow for that.
  parts.strikers[0] = BuildStriker(materials, TURN::PLAYER_1, parts, strikers);
  if (strikers != BoardStrikers::Tutorial)
    parts.strikers[1] = BuildStriker(materials, TURN::PLAYER_2, parts, strikers);
  // Coins take the pocket controllers, while the strikers took the pockets' transforms, but pt1Pos
  // means the same pocket in both.
  for (CoinController* coin : parts.coins) {
    coin->pt1Pos = parts.pockets[0];
    coin->pt2Pos = parts.pockets[1];
    coin->pt3Pos = parts.pockets[2];
    coin->pt4Pos = parts.pockets[3];
  }
  return parts;
}

}  // namespace carrom
