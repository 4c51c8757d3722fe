#pragma once

namespace platform {
class GameObject;
}

namespace carrom {

class GuideSystem;
class PowerAimManager;

// The match scene's parts for the computer players and the aim guide: the room bot's spots
// along player 2's baseline, the full guide's parts of one striker and the aim booster's
// button.
namespace computer_parts {

// Seven spots of the striker's size along the baseline at z, each a trigger on the NoCast layer
// (so casts without a mask pass through them) tagged "AI_List2" with its "AI_target" child,
// under the holder.
void BuildBotSpots(platform::GameObject& holder, float baselineZ, float strikerRadius);
// The guide's parts under its object, by the names it looks them up by, hidden until shown.
void BuildGuideParts(GuideSystem& guide);
// The booster's round button and its uses, in the top left corner of the match screen.
void BuildBooster(platform::GameObject& panel, PowerAimManager& booster);

}  // namespace computer_parts
}  // namespace carrom
