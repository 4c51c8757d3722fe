/*
 * Shows and hides the two loading overlays by switching their view objects. Delayed hides are
 * scheduled under the name "Hide", and CancelInvoke finds them by that same string, so the two
 * must change together.
 */
#include "app/ui_services/loading_views.h"

#include "platform/ui/text.h"

namespace hub {

void View_JustLoading::Show(const std::string& text) {
  if (platform::Text* label = _text.Get()) label->SetText(text);
  if (platform::GameObject* view = _view.Get()) view->SetActive(true);
}

void View_JustLoading::Hide() {
  CancelInvoke("Hide");
  // Switching off a view that is already off is harmless, so Hide may be called at any time.
  if (platform::GameObject* view = _view.Get()) view->SetActive(false);
}

void View_JustLoading::ShowCollapsing(const std::string& text) {
  Show(text);
  Invoke("Hide", kCollapseSeconds, [this] { Hide(); });
}

void View_ScreenLoading::Show(const std::string& text) {
  if (platform::Text* label = _text.Get()) label->SetText(text);
  if (platform::GameObject* view = _view.Get(); view != nullptr && !view->activeSelf()) {
    view->SetActive(true);
  }
  CancelInvoke("Hide");
}

void View_ScreenLoading::HideDelayed(float delay) {
  // Only the latest delay counts: a call with 1 followed at once by a call with 3 hides after 3
  // seconds.
  CancelInvoke("Hide");
  Invoke("Hide", delay, [this] { Hide(); });
}

void View_ScreenLoading::Hide() {
  if (platform::GameObject* view = _view.Get(); view != nullptr && view->activeSelf()) {
    view->SetActive(false);
  }
}

void View_ScreenLoading::Click_Action() {
  CancelInvoke("Hide");
  Hide();
}

}  // namespace hub
