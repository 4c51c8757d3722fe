/*
 * Fills the home panel from the calendar, the trophies and the saved game, and turns its buttons
 * into popup, scene and share requests. Start settles the daily card and then calls Show, which
 * looks up the saved game anew on each call. So the continue button follows the save at every
 * Show, while the card is not re-evaluated there.
 */
#include "app/hub/yv_home.h"

#include <fmt/format.h>

#include "app/hub/continue_label.h"
#include "app/hub/yv_card_ui.h"
#include "app/hub/yv_mode_button.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/ui_services/tq_toast_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/core/core.h"
#include "sdk/invite/invite_module.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/screens/cl_calender.h"
#include "sudoku/screens/yv_achievements.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub {

void YV_Home::Start() {
  if (YV_CardUI* card = _dailyCard.Get()) {
    CL_Calender* calendar = CL_Calender::Instance();
    if (platform::Text* value = card->valueText.Get()) value->SetText(calendar->FormattedToday());
    // Any trophy stored under today's date key counts as a win.
    const bool wonToday =
        YV_TrophyManager::Instance()->HasAnyTrophy(YV_TrophyManager::DateKey(calendar->today));
    card->gameObject().SetActive(!wonToday);
  }
  Show();
}

void YV_Home::Show() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
  platform::Button* button = _btnContinue.Get();
  if (button == nullptr) return;
  // One lookup decides both visibility and text, so the button is never shown here without a label
  // to put on it.
  const std::optional<std::string> label = SavedGameContinueLabel();
  button->gameObject().SetActive(label.has_value());
  if (!label) return;
  if (platform::Text* value = _txtContinueValue.Get()) value->SetText(*label);
}

void YV_Home::Hide() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

void YV_Home::Click_Play() {
  if (YV_Popup_Modes* popup = Popup_Modes.Get()) popup->Show();
}

void YV_Home::Click_Continue() {
  YV_SceneManager* navigator = YV_SceneManager::Instance();
  // A request the navigator drops must not leave the resume flag raised for a later game.
  if (navigator->IsBusy()) return;
  // Raised before the load is requested, so the flag is already up by the time the Game scene can
  // read it.
  YV_BackResume::Instance()->isResuming = true;
  navigator->LoadCoreScene(CoreScene::Game);
}

void YV_Home::Click_Achievement() {
  YV_Achievements::Instance()->ViewPage();
}

void YV_Home::Click_NativeShare() {
  PlovanSDK::InviteModule& invites = PlovanSDK::Core::Invite();
  // The callback captures nothing from the panel and finds the toast manager only when the reply
  // comes. A code of AB12 with a total of 3 reads "AB12 3  friends joined".
  invites.GetCode([](const PlovanSDK::InviteModule::CodeResult& result) {
    if (TQ_ToastManager* toasts = TQ_ToastManager::instance.Get()) {
      toasts->ShowToast(fmt::format("{} {}  friends joined", result.code, result.total_converted),
                        TOAST_COLOR::GREEN);
    }
  });
  invites.ShareViaWhatsApp(kShareTitle);
}

}  // namespace hub
