/*
 * Bundles of raw pointers that carry the pieces of a built match scene from the code that makes
 * them to the code that connects them. The structs own nothing: dropping one destroys none of its
 * objects, and no pointer here is reset when its object goes. Single pointers start null and lists
 * start empty, so a part not yet built can be told from a built one.
 */
#pragma once

#include <array>
#include <vector>

namespace platform {
class Button;
class Camera;
class CapsuleCollider;
class GameObject;
class Image;
class RectTransform;
class Slider;
class SpriteBurst;
class Text;
}  // namespace platform

namespace carrom {

class CoinController;
class ColorManager;
class GameManager;
class GuideSystem;
class LifeHandler;
class PlayerManager;
class PocketController;
class StrikerBaseMover;
class StrikerController;
class ToastController;

// What the match scene's builders make, for the one that wires it together.
namespace scene_parts {

// The striker's body and controllerObject are separate fields, so code must not assume that they
// name the same object.
struct StrikerParts {
  StrikerController* controller = nullptr;
  StrikerBaseMover* mover = nullptr;
  platform::GameObject* body = nullptr;
  platform::Image* picture = nullptr;
  GuideSystem* guide = nullptr;
  platform::CapsuleCollider* collider = nullptr;
  platform::GameObject* controllerObject = nullptr;
  platform::GameObject* powerCircle = nullptr;
  platform::Image* powerCircleImg = nullptr;
  platform::GameObject* guideArrow = nullptr;
  platform::GameObject* glow = nullptr;
  platform::GameObject* blockedGlow = nullptr;
};

// The fixed arrays have their full length from the start, so a loop over pockets or strikers also
// visits entries that are still null; the vectors hold just what was pushed.
struct Board {
  platform::Camera* camera = nullptr;
  platform::Image* background = nullptr;
  platform::GameObject* boardRender = nullptr;
  platform::Image* boardPicture = nullptr;
  // The braces matter: std::array does not initialise its elements, so without them a default-made
  // Board would hold four indeterminate pointers.
  std::array<PocketController*, 4> pockets{};
  std::vector<CoinController*> coins;  // 9 black, 9 white, the queen
  std::vector<platform::Image*> blackPictures;
  std::vector<platform::Image*> whitePictures;
  platform::Image* queenPicture = nullptr;
  // No braces are needed here, as the member initialisers of StrikerParts null each pointer.
  std::array<StrikerParts, 2> strikers;
};

// Both colours have their own tally, count and icon, so the struct ties neither colour to a card.
struct PlayerCard {
  platform::GameObject* holder = nullptr;
  platform::Image* avatar = nullptr;
  platform::Image* ring = nullptr;
  platform::Text* name = nullptr;
  platform::GameObject* blackTally = nullptr;
  platform::GameObject* whiteTally = nullptr;
  platform::Text* blackCount = nullptr;
  platform::Text* whiteCount = nullptr;
  platform::Image* blackIcon = nullptr;
  platform::Image* whiteIcon = nullptr;
  platform::Image* queenIcon = nullptr;
  platform::GameObject* turnMarker = nullptr;
  LifeHandler* lives = nullptr;
};

struct SliderParts {
  platform::GameObject* parent = nullptr;
  platform::GameObject* group = nullptr;
  platform::Slider* slider = nullptr;
  platform::Image* track = nullptr;
  platform::Image* glow = nullptr;
};

// Cards and sliders come in twos like the strikers of Board. No type links the indices, so builder
// and reader must agree on their order.
struct Hud {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* mainPanel = nullptr;
  platform::GameObject* topBarLocal = nullptr;
  platform::GameObject* topBarChallenges = nullptr;
  std::array<PlayerCard, 2> cards;
  std::array<SliderParts, 2> sliders;
  platform::GameObject* whichSidePopup = nullptr;
  platform::GameObject* leavePopup = nullptr;
  platform::GameObject* pausePanel = nullptr;
  platform::GameObject* playOnlinePopup = nullptr;
  platform::GameObject* loseReviveBg = nullptr;
  platform::GameObject* rewardPile = nullptr;
  platform::Text* rewardPileValue = nullptr;
  platform::GameObject* levelPile = nullptr;
  platform::Text* levelPlaying = nullptr;
  platform::RectTransform* challengeTray = nullptr;
};

}  // namespace scene_parts
}  // namespace carrom
