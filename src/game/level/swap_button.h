#pragma once

#include "game/common/common.h"

namespace glimtor::launcher {

/// The swap control, "Main Camera/Change".
class Button final : public Behaviour {
  void OnPressDown() override;
  void changing() { Self()->Show(); }
};

}  // namespace glimtor::launcher
