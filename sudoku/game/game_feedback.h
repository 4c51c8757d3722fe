#pragma once

#include <string>

#include "app/ui_services/tq_toast_manager.h"
#include "app/ui_services/yv_audio_manager.h"

namespace hub {

// A game sound; a scene without the sound player stays silent.
inline void PlayGameSound(CLIP_NAME name) {
  if (YV_AudioManager* audio = YV_AudioManager::instance.Get()) audio->Play(name);
}

// A toast to the player; without a toast manager the message is dropped.
inline void ShowGameToast(const std::string& message, TOAST_COLOR color = TOAST_COLOR::BLACK) {
  if (TQ_ToastManager* toasts = TQ_ToastManager::instance.Get()) toasts->ShowToast(message, color);
}

}  // namespace hub
