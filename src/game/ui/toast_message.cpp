/*
 * Passes a notice's text to the device's own toast, through the "ToastMessage" object of the
 * current scene.
 */
#include "game/ui/toast_message.h"

#include "services/services.h"

namespace glimtor {

void ToastMessage::showToastOnUiThread(std::string text) {
  toastString = std::move(text);
  services::Device().ShowToast(toastString);
}

void ShowToast(std::string text) {
  Require("ToastMessage")->Get<ToastMessage>()->showToastOnUiThread(std::move(text));
}

}  // namespace glimtor
