#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Shows a short notice over the game. Every scene has one, on the object "ToastMessage".
class ToastMessage final : public Behaviour {
 public:
  void showToastOnUiThread(std::string text);

  std::string toastString;
};

/// Through this scene's "ToastMessage".
void ShowToast(std::string text);

}  // namespace glimtor
