/*
 * Drives small menu effects. The animated components compute a value from a clock or a spring on
 * each Update and write it to an alpha, a scale or an angle, while the other two open a link on
 * request or fill in a text once at start.
 */
#include "carrom/shop/menu_widgets.h"

#include "app/ui_services/info_master.h"
#include "carrom/feedback/extension_methods.h"
#include "carrom/shop/widget_motion.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace carrom {

void blinkingText::Update() {
  if (platform::CanvasGroup* group = canvasGroupComponent.Get()) {
    group->SetAlpha(widgets::BlinkAlpha(platform::Time::realtimeSinceStartup()));
  }
}

void blinkingText::OnDisable() {
  if (platform::CanvasGroup* group = canvasGroupComponent.Get()) group->SetAlpha(1);
}

void uiBobAnim::Update() {
  platform::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) return;
  const double t = platform::Time::time();
  if (animScale) {
    const float scale = widgets::BobScale(t);
    rect->SetLocalScale({scale, scale, 1});
  }
  if (animRotate) ExtensionMethods::SetLocalEulerAnglesZ(*rect, widgets::BobAngle(t));
}

// Restarts the spring from rest at 0. Writing at once keeps the value of the last showing from
// staying on screen until the first Update.
void uiTabAnimate::OnEnable() {
  comingAnimValue = 0;
  comingAnimVel = 0;
  comingAnimTarget = 1;
  comingAnimTime = forGroup ? 0.3f : 0.1f;
  Write();
}

void uiTabAnimate::Update() {
  // comingAnimVel carries the spring's speed from frame to frame, which is why OnEnable resets it
  // together with the value.
  comingAnimValue = widgets::SmoothDamp(comingAnimValue, comingAnimTarget, comingAnimVel,
                                        comingAnimTime, platform::Time::deltaTime());
  Write();
}

void uiTabAnimate::Write() {
  if (forGroup) {
    if (platform::CanvasGroup* group = canvasGroupComponent.Get()) group->SetAlpha(comingAnimValue);
    return;
  }
  if (platform::Transform* transform = thisTransform.Get()) {
    platform::Vector3 scale = transform->localScale();
    // Y and z keep their present scale, so the background opens sideways.
    scale.x = comingAnimValue;
    transform->SetLocalScale(scale);
  }
}

void Btn_PrivacyAction::openPrivacyPolicy() {
  platform::Application::OpenURL(hub::InfoMaster::Instance()->privacyUrl);
}

void Txt_VersionSync::Start() {
  if (platform::Text* text = gameObject().GetComponent<platform::Text>()) {
    text->SetText("Version: " + platform::Application::version());
  }
}

}  // namespace carrom
