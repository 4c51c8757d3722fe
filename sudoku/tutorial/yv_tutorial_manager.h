#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace hub {

class YV_ItemSlotPicker;
class YV_ItemSubGrid;

// The guided first puzzle, run in every Starter game: over a dimmed board a hand pointer arcs to
// the next empty cell, taps it, arcs to the digit button holding that cell's solution and taps
// it, until no empty cell is left. A first launch shows a welcome popup first. The guide stops
// when the game ends, whether won or lost. Its waits and moves count game time.
//
// Positions are those of the guide layer that holds the hand (canvas units from its centre).
// A scene that leaves the dimmer, the hand, the cells or the digit buttons unset gets them made
// from the board and the digit row when the guide launches.
class YV_TutorialManager : public InstanceOF<YV_TutorialManager> {
 public:
  static constexpr float kDimAlpha = 0.72f;
  static constexpr float kDimFadeSeconds = 0.35f;
  static constexpr float kAutoTapPause = 0.15f;
  static inline const platform::Vector2 kHandStartOffset{80, 100};

  bool tutorialMode = false;
  bool autoStart = true;
  bool autoPlay = false;
  platform::Handle<platform::CanvasGroup> dimOverlay;
  platform::Handle<platform::RectTransform> hand;
  std::vector<platform::Handle<YV_ItemSubGrid>> cells;
  std::vector<platform::Handle<YV_ItemSlotPicker>> pickers;
  float introDelay = 0.8f;
  float moveDuration = 0.9f;
  float tapPause = 0.25f;
  float thinkPause = 0.45f;
  float betweenLoops = 1.0f;
  platform::Handle<YV_ItemSubGrid> currentCell;

  // Run by the board at the end of each game's set-up: the guide is off until launched, at once
  // or, on the first launch, once the player confirms the welcome popup.
  void StartCustom();
  // Turns the guide on for a Starter game and starts it; any other game gets none.
  void LaunchTutorial();

  platform::Routine PlayTutorial();
  platform::Routine ShowGuide(platform::Handle<YV_ItemSubGrid> cell,
                              platform::Handle<YV_ItemSlotPicker> picker);
  // The hand's moves of one guide step; it stops early when the game ends.
  platform::Routine GuideMoves(platform::Handle<YV_ItemSubGrid> cell,
                               platform::Handle<YV_ItemSlotPicker> picker);
  // Moves target along the arc to end (in the guide layer) in duration seconds of game time,
  // landing exactly on end. It stops where it is when the game ends.
  platform::Routine MoveArc(platform::Handle<platform::RectTransform> target, platform::Vector2 end,
                            float duration);
  platform::Routine Tap();

  // The first listed cell that exists, is neither a given nor an accepted digit, and is empty.
  YV_ItemSubGrid* GetNextEmpty() const;
  YV_ItemSlotPicker* GetPicker(int number) const;
  void EndTutorial();

  bool IsGuideRunning() const { return guide_.IsRunning(); }
  // Where an element's centre lies in the guide layer.
  platform::Vector2 GuidePosition(const platform::RectTransform& element) const;
  platform::Vector2 HandPosition() const;

 private:
  // Fills whatever the scene did not set: the cells, the digit buttons, the dimmer and the hand.
  void EnsureGuideParts();
  void BuildGuideLayer();
  // True once the guide must do nothing more: switched off, or the game has ended (which ends
  // the guide).
  bool GuideStopped();
  static bool GameEnded();
  void SetHandPosition(platform::Vector2 position);

  platform::Coroutine guide_;
};

}  // namespace hub
