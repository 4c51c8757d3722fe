#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace carrom {

// The level-won panel's share button: the game's invitation text through the system's share,
// one share at a time, done when the app has its focus back.
class ShareDialogAndroid : public platform::Component {
 public:
  static constexpr const char* kSubject =
      "Check out this amazing Carrom Board Game, made in India. Tambrel!!";

  bool isFocus = true;
  bool isProcessing = false;

  void OnApplicationFocus(bool focused) override;
  void ShareText();
  // The subject, the invitation and the store link.
  static std::string SharedText();

 private:
  platform::Routine ShareRoutine();
};

}  // namespace carrom
