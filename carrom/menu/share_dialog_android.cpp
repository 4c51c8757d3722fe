/*
 * Shares the invitation in a coroutine, with one flag refusing a second share and the focus
 * callback signalling the end of the first.
 */
#include "carrom/menu/share_dialog_android.h"

#include "app/ui_services/info_master.h"
#include "platform/device/application.h"

namespace carrom {

void ShareDialogAndroid::OnApplicationFocus(bool focused) {
  isFocus = focused;
}

std::string ShareDialogAndroid::SharedText() {
  return std::string(kSubject) + "Play FREE Now! \nEnjoy\n\n" +
         hub::InfoMaster::Instance()->appAndroidUrl;
}

void ShareDialogAndroid::ShareText() {
  if (isProcessing) return;
  StartCoroutine(ShareRoutine());
}

platform::Routine ShareDialogAndroid::ShareRoutine() {
  isProcessing = true;
  platform::Application::ShareText(SharedText());
  // isFocus may still be true right after the request; a frame's pause gives the focus loss time
  // to arrive.
  co_await platform::NextFrame{};
  co_await platform::WaitUntil([this] { return isFocus; });
  isProcessing = false;
}

}  // namespace carrom
