#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/routine.h"
#include "sudoku/tutorial/tutorial_step.h"

namespace hub {

// The step tutorial: a queue of designer-made steps (highlight a target with a message, show a
// hint popup, or wait), run one after another; when the queue is empty it records
// "tutorial_done". Nothing in the game starts it yet.
class TutorialEngine : public Singleton<TutorialEngine> {
 public:
  static constexpr const char* kDoneKey = "tutorial_done";

  std::deque<TutorialStep> steps;
  std::optional<TutorialStep> currentStep;
  bool isRunning = false;

  void StartTutorial(const std::vector<TutorialStep>& list);
  void NextStep();
  void RunStep(const TutorialStep& step);
  // The highlighted target's tap: only a current step that waits for it moves on.
  void OnUserClickedTarget();
  void EndTutorial();

  platform::Routine AutoNext(float delay);

 private:
  platform::Coroutine auto_next_;
};

}  // namespace hub
