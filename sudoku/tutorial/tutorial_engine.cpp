/*
 * Runs a queue of steps one at a time: NextStep takes the front step, RunStep presents it, and a
 * timer, the popup's button or a tap on the target leads back to NextStep. The call that finds the
 * queue empty ends the run and sets the done preference.
 */
#include "sudoku/tutorial/tutorial_engine.h"

#include "app/ui_services/popup_message.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/tutorial/tutorial_overlay.h"

namespace hub {

void TutorialEngine::StartTutorial(const std::vector<TutorialStep>& list) {
  // A new list replaces the one running, whose pending wait must not move it on.
  StopCoroutine(auto_next_);
  steps.clear();
  for (const TutorialStep& step : list)
    steps.push_back(step);
  isRunning = true;
  NextStep();
}

void TutorialEngine::NextStep() {
  if (steps.empty()) {
    // With no current step, a late tap on a target is ignored by OnUserClickedTarget.
    currentStep.reset();
    EndTutorial();
    return;
  }
  // Copied before the pop, which destroys the queue's own element.
  currentStep = steps.front();
  steps.pop_front();
  RunStep(*currentStep);
}

void TutorialEngine::RunStep(const TutorialStep& step) {
  if (step.onStart) step.onStart();
  switch (step.stepType) {
    case StepType::Highlight:
      TutorialOverlay::Instance()->Show(step.target, step.message);
      if (!step.waitForClick) auto_next_ = StartCoroutine(AutoNext(step.autoDelay));
      break;
    case StepType::Popup: {
      // The popup may be confirmed after this engine is gone, so the callback holds a handle
      // instead of this.
      platform::Handle<TutorialEngine> self(this);
      Popup_Message::Instance()->ShowSimple(
          "Hint", step.message, "OK",
          [self] {
            if (TutorialEngine* engine = self.Get()) engine->NextStep();
          },
          "");
      break;
    }
    case StepType::Auto:
      auto_next_ = StartCoroutine(AutoNext(step.autoDelay));
      break;
  }
}

platform::Routine TutorialEngine::AutoNext(float delay) {
  co_await platform::WaitForSeconds(delay);
  NextStep();
}

void TutorialEngine::OnUserClickedTarget() {
  if (!currentStep || !currentStep->waitForClick) return;
  TutorialOverlay::Instance()->Hide();
  // Called through a copy, because the callback may start another tutorial and so replace
  // currentStep while it is still running.
  const std::function<void()> done = currentStep->onComplete;
  if (done) done();
  NextStep();
}

void TutorialEngine::EndTutorial() {
  isRunning = false;
  TutorialOverlay::Instance()->Hide();
  platform::PlayerPrefs::SetInt(kDoneKey, 1);
}

}  // namespace hub
