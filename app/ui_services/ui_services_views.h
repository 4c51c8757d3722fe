#pragma once

// The designer's visuals of the UI services, one builder per service. Each makes its canvas
// under the persistent managers object and wires the service component to its parts.

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hub {

class TQ_ToastManager;

// Above the screens: popups, then the reward, then toasts, then the loading overlays; the
// navigator's fade (30000) stays above them all.
inline constexpr int kPopupSortingOrder = 20000;
inline constexpr int kRewardSortingOrder = 20500;
inline constexpr int kToastSortingOrder = 21000;
inline constexpr int kScreenLoadingSortingOrder = 22000;
inline constexpr int kJustLoadingSortingOrder = 22500;

void BuildToastManager(platform::GameObject* managers);
void AddToastTemplates(TQ_ToastManager& manager);
void BuildPopupMessage(platform::GameObject* managers);
void BuildPopupReward(platform::GameObject* managers);
void BuildLoadingOverlays(platform::GameObject* managers);

// A canvas that lives under the managers object.
platform::GameObject* MakeServiceCanvas(platform::GameObject* managers, const std::string& name,
                                        int sortingOrder);
// A spinning loading mark: three quarters of a ring.
platform::GameObject* MakeSpinner(platform::GameObject* parent, float size);

// A full-screen surface of an overlay: it takes every tap (so nothing behind it does) and hands
// it, and the back key while the overlay shows, to the handler's Click_Action.
template <typename T>
platform::Image* AddTapSurface(platform::GameObject* view, platform::Color color, T* handler) {
  platform::Image* surface = platform::MakePanel(view, "Background", color);
  auto* button = surface->gameObject().AddComponent<platform::Button>();
  button->SetTransition(platform::Selectable::Transition::None);
  BindClick(button, handler, &T::Click_Action);
  platform::AddBackButton(*button);
  return surface;
}

}  // namespace hub
