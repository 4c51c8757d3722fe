#pragma once

#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_types.h"

namespace platform {

class Transform;
class RectTransform;

// Shortcuts on transforms. Each tween's target is the transform (so DOKill and Tweens::Kill
// find it) and it is linked to the transform's game object (killed when that is destroyed).
// Single-axis tweens read the other axes afresh every frame, so tweens of different axes of
// one transform can run together.

Tween DOMove(Transform& transform, Vector3 endValue, float duration);
Tween DOMoveX(Transform& transform, float endValue, float duration);
Tween DOMoveY(Transform& transform, float endValue, float duration);
Tween DOMoveZ(Transform& transform, float endValue, float duration);
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration);

// Local scale.
Tween DOScale(Transform& transform, float endValue, float duration);
Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Tween DOScaleX(Transform& transform, float endValue, float duration);
Tween DOScaleY(Transform& transform, float endValue, float duration);
Tween DOScaleZ(Transform& transform, float endValue, float duration);

// Euler angles in degrees, world or local; see RotateMode.
Tween DORotate(Transform& transform, Vector3 endValue, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
// The short way round to a rotation (relative: start x endValue).
Tween DORotateQuaternion(Transform& transform, Quaternion endValue, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration);

// Punches from the local value and back to it (see PunchOffset in effects.h); vibrato is
// swings per second, elasticity (0..1) how far each swing back goes past the start.
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// Shakes around the local value and back to it (see ShakePath in effects.h); vibrato is
// shakes per second, randomness (0..180 degrees) how far each shake may turn from straight
// back. The path is drawn from the engine's random source when the tween is made.
Tween DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// Moves to endValue (world or local) in a straight line while hopping numJumps times up to
// jumpPower above it (y). A sequence holding one tween, for joining and callbacks.
Sequence DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                float duration);
Sequence DOLocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                     float duration);

// UI rectangles.
Tween DOAnchorPos(RectTransform& transform, Vector2 endValue, float duration);
Tween DOAnchorPosX(RectTransform& transform, float endValue, float duration);
Tween DOAnchorPosY(RectTransform& transform, float endValue, float duration);
Tween DOSizeDelta(RectTransform& transform, Vector2 endValue, float duration);
Tween DOPunchAnchorPos(RectTransform& transform, Vector2 punch, float duration, int vibrato = 10,
                       float elasticity = 1);
Tween DOShakeAnchorPos(RectTransform& transform, float duration, float strength = 100,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeAnchorPos(RectTransform& transform, float duration, Vector2 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
Sequence DOJumpAnchorPos(RectTransform& transform, Vector2 endValue, float jumpPower, int numJumps,
                         float duration);

// Kills the transform's tweens (those it is the target of); returns how many.
int DOKill(Transform& transform, bool complete = false);

}  // namespace platform
