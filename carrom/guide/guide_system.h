#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/collision.h"

namespace platform {
class GameObject;
class Image;
class Transform;
}  // namespace platform

namespace carrom {

// The full aim guide of one striker: the line to the first thing the striker would touch, the
// contact ring where the striker would be at contact, the marker of the way the touched coin
// travels and the marker of the way the striker deflects. Its parts are children of its own
// object, found by name when it starts, so switching the object off (the plain arrow's turn)
// hides them all. A person's drag shows and updates it every frame; the room bot sets it to
// follow its striker (auto mode) while it aims.
class GuideSystem : public platform::Component {
 public:
  platform::Handle<platform::Transform> guideMainLineTransform;
  platform::Handle<platform::Image> guideMainLineRenderer;
  platform::Handle<platform::Transform> guideColRingTransform;
  platform::Handle<platform::Image> guideColRingRenderer;
  platform::Handle<platform::Transform> guideDirCueBallTrans;
  platform::Handle<platform::Transform> guideDirCueBallScalerTrans;
  platform::Handle<platform::Image> guideDirCueBallRenderer;
  platform::Handle<platform::Transform> guideDirTargetTrans;
  platform::Handle<platform::Transform> guideDirTargetScalerTrans;
  platform::Handle<platform::GameObject> guideDirTargetMesh;
  platform::Handle<platform::Image> guideDirTargetRenderer;
  platform::Handle<platform::Transform> guideDirectionSmall;
  // The last cast's result.
  platform::RaycastHit lineHit;
  platform::Vector3 guideColRingPosVec;
  platform::Vector3 guideReflectDirVec;
  bool guideLineIsRed = false;
  // The cut angle, in degrees.
  float guideTempAngle = 0;
  platform::Color guideRedColor{1, 0, 0, 0.50980395f};
  platform::Color guideWhiteColor{1, 1, 1, 0.47058824f};
  bool showGuideForAI = false;  // not used
  // The layers the guide's cast sees: coins, walls and obstacles.
  int ballLineLayerMask = 0;
  float ballRadius = 0;
  platform::Handle<platform::GameObject> coinToBe;  // not read
  platform::Vector3 lastTargetVector;               // not read
  bool isGuideAuto = false;
  platform::Handle<platform::GameObject> guideFromLocal;
  // Where the markers lie above the board, over the pieces' pictures.
  float guideHeight = 0.45f;

  void Start() override;
  void Update() override;

  // Shows the line, both markers, the ring and the small mark, placed for the striker body.
  void showGuideLines(platform::GameObject& striker);
  void hideGuideLines();
  // Places every part for the striker body's position and facing.
  void updateGuide(platform::GameObject& striker);
  void setGudieAuto(platform::GameObject& striker);
  void setGuideManual();
  void setGuideColorRed();
  void setGuideColorWhite();

 private:
  void FindParts();
  void SetPartsShown(bool shown);
  void SetColor(platform::Color color);
};

}  // namespace carrom
